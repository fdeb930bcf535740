// KELDRAN's start-up on an experiment.
#include "keldran_startup.h"

#include "expfile/hst_keys.h"
#include "expfile/program_start.h"
#include "plot/graphics_options.h"

namespace varn::keldran {

void startKeldran(KeldranSession& s) {
  const StartedExperiment started = startExperiment({"KELDRAN", "Powder pattern plotting program"});
  s.IEXP = started.experimentUnit;
  s.ILST = started.listingUnit;
  s.ITRM = started.consoleUnit;
  s.EXPTTL = started.title;
  HSTTYP(s.IEXP, s.NHST, s.HTYPE);
  GRFOPT(started.stem);
  writeExperimentTitle(s.EXPTTL);
}

}  // namespace varn::keldran
