// U: loading the run files that the refinement added since the last scan.
#include <string>

#include "expfile/experiment_files.h"
#include "run_file_reader.h"
#include "talvern_commands.h"
#include "util/field_format.h"
#include "util/freeun.h"
#include "util/units.h"

namespace varn::talvern {

namespace {

enum class RunFile { Loaded, Missing, Unreadable };

// Reads the next run's file into temporaries first, so a file still being written leaves the table as it was.
RunFile loadNextRun(TalvernSession& session, int32_t& unit) {
  RunTable& table = session.table;
  std::string name = runFileName(session.stem, table.runCount + 1);
  FREEUN(unit);
  if (units().open(unit, {name, FileStatus::Old, FileAction::Read}) != 0) return RunFile::Missing;
  RunParameters run;
  bool complete = readLaterRunFile(unit, table.parameterCount, run);
  units().close(unit);
  if (!complete) {
    writeLineOrAbort(kConsoleOut, " **** WARNING - " + name + " is incomplete or unreadable - not loaded");
    return RunFile::Unreadable;
  }
  table.runCount += 1;
  table.storeRun(table.runCount, run.values, run.sigmas);
  return RunFile::Loaded;
}

}  // namespace

void updateRuns(TalvernSession& session) {
  RunTable& table = session.table;
  int32_t unit = 0;
  while (table.runCount < kMaxRuns && loadNextRun(session, unit) == RunFile::Loaded) {
  }
  writeLineOrAbort(kConsoleOut, fmt::write("(I5,A)", {table.runCount, " .PVE files found"}));
  for (int32_t run = 1; run <= table.runCount; ++run)
    table.runX[static_cast<std::size_t>(run - 1)] = static_cast<float>(run);
}

}  // namespace varn::talvern
