// KELDRAN's start-up on an experiment.
#include "keldran_startup.h"

#include "expfile/hst_keys.h"
#include "expfile/program_start.h"
#include "plot/graphics_options.h"

namespace varn::keldran {

// Copies the units, stem and title of the started experiment into the session. The histogram table
// is then read through experimentUnit, so these copies must come first.
void startKeldran(KeldranSession& s) {
  const StartedExperiment started = startExperiment({"KELDRAN", "Powder pattern plotting program"});
  s.experimentUnit = started.experimentUnit;
  s.listingUnit = started.listingUnit;
  s.terminalUnit = started.consoleUnit;
  s.stem = started.stem;
  s.experimentTitle = started.title;
  HSTTYP(s.experimentUnit, s.histogramCount, s.histogramTypes);
  GRFOPT(s.stem);
  writeExperimentTitle(s.experimentTitle);
}

}  // namespace varn::keldran
