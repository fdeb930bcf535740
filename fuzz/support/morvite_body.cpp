// MORVITE's body for in-process runs, from the start of a run.
#include "command_loop.h"
#include "expfile/banner.h"
#include "instrument_file.h"
#include "morvite_session.h"
#include "peakfit/peak_refinement.h"
#include "plot/graphics_options.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/time_map.h"
#include "support/programs.h"
#include "util/units.h"

namespace varn::fuzz {

void morviteBody() {
  morvite::resetRawFileDefault();
  morvite::resetInstrumentFileDefault();
  morvite::resetTimeMap();
  morvite::resetPeakRefinement();
  BANNER(kConsoleOut, "MORVITE", "Powder pattern plotting program");
  GRFOPT("MORVITE");
  morvite::MorviteSession session;
  morvite::commandLoop(session);
}

}  // namespace varn::fuzz
