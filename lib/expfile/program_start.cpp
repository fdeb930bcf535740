// The one start-up call of a program that works on an experiment, and what it hands back.
#include "expfile/program_start.h"

#include "expfile/banner.h"
#include "expfile/exp_record.h"
#include "expfile/experiment_files.h"
#include "expfile/expget.h"
#include "expfile/startup.h"
#include "util/units.h"

namespace varn {

namespace {
// The title is read from index 2 for 66 characters. STRTRN writes a new title as two blanks
// followed by 66 characters.
constexpr std::size_t kTitleColumn = 2;
constexpr std::size_t kTitleLength = 66;
}  // namespace

// STRTRN must run first, because the banner, the history lookup, the title read and the stem all
// use the units it fills. The stem comes from the name the experiment unit was opened with.
StartedExperiment startExperiment(const ProgramStart& start) {
  StartedExperiment started;
  STRTRN(start.program, start.openMode, start.listingMode, started.experimentUnit, started.listingUnit,
         started.consoleUnit);
  BANNER(started.consoleUnit, start.program, start.description);
  if (start.showLastHistory) HSTRYN(started.experimentUnit, started.consoleUnit, started.nextHistory);
  std::string value;
  recordValue(started.experimentUnit, kTitleKey, value);
  started.title = value.substr(kTitleColumn, kTitleLength);
  started.stem = experimentStem(units().fileName(started.experimentUnit));
  return started;
}

void writeExperimentTitle(std::string_view title) {
  writeLineOrAbort(kConsoleOut, " Experiment title:");
  // The title goes on a line of its own, indented by ten blanks, under the label line.
  writeLineOrAbort(kConsoleOut, std::string(10, ' ') + std::string(title));
}

}  // namespace varn
