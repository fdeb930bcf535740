// TALVERN's start-up: the experiment, its title, the graphics options and the first run's parameters.
#include "talvern_startup.h"

#include <string>

#include "expfile/experiment_files.h"
#include "expfile/program_start.h"
#include "plot/graphics_options.h"
#include "run_file_reader.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::talvern {

namespace {

[[noreturn]] void stopWithoutRunFiles() {
  writeLineOrAbort(kConsoleOut, " **** ERROR - No .PVE files");
  stop("TALVERN Aborted", kExitFailure);
}

void readFirstRun(TalvernSession& session) {
  int32_t unit = 0;
  FREEUN(unit);
  // FileStatus::Old needs the first run file to exist already; a nonzero result stops the program.
  if (units().open(unit, {runFileName(session.stem, 1), FileStatus::Old, FileAction::Read}) != 0) stopWithoutRunFiles();
  RunParameters run = readFirstRunFile(unit);
  units().close(unit);
  // An empty list means there was no title or no readable parameter record.
  if (run.names.empty()) stopWithoutRunFiles();

  RunTable& table = session.table;
  // The first run fixes the parameter count; every later run is read as this many records.
  table.parameterCount = static_cast<int32_t>(run.names.size());
  table.names = std::move(run.names);
  // storeRun copies parameterCount values, so the count must be set before this call; run.values
  // survives the move of run.names.
  table.storeRun(1, run.values, run.sigmas);
  // With one run loaded, U starts at run 2, the file <stem>_1.PVE.
  table.runCount = 1;
  writeLineOrAbort(kConsoleOut, fmt::write("(I5,A)", {table.parameterCount, " parameters found"}));
}

}  // namespace

void startTalvern(TalvernSession& session) {
  const StartedExperiment started = startExperiment({"TALVERN", "Plot results from SeqVARN runs"});
  const std::string& title = started.title;
  session.stem = started.stem;
  GRFOPT(session.stem);
  writeExperimentTitle(title);

  // The label matches the X values that U sets to the run numbers.
  assignFixed(session.xLabel, "Rawdata_no.");
  assignFixed(session.captions[0], title);
  // Left blank here; P fills it with the parameter's name.
  assignFixed(session.captions[1], "");
  assignFixed(session.captions[2], "Error bars are 1 sigma from Rietveld refinements");

  readFirstRun(session);
  session.currentParameter = 1;
}

}  // namespace varn::talvern
