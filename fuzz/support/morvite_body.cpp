// MORVITE's body for in-process runs, from the start of a run.
#include "command_loop.h"
#include "expfile/banner.h"
#include "morvite_session.h"
#include "plot/graphics_options.h"
#include "support/programs.h"
#include "util/units.h"

namespace varn::fuzz {

void morviteBody() {
  BANNER(kConsoleOut, "MORVITE", "Powder pattern plotting program");
  GRFOPT("MORVITE");
  morvite::MorviteSession session;
  morvite::commandLoop(session);
}

}  // namespace varn::fuzz
