// R: X values typed for the runs in place of the run numbers, and a new x-axis label.
#include <vector>

#include "input/dialogue.h"
#include "talvern_commands.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::talvern {

namespace {

// Runs go seven to a group: a line of run numbers in parentheses, then a line of their X values
// beneath.
void writeOldXValues(const RunTable& table) {
  constexpr int32_t kPerLine = 7;
  writeLineOrAbort(kConsoleOut, "Old x-axis values:");
  std::vector<fmt::Value> numbers;
  std::vector<fmt::Value> values;
  // With 10 runs the groups hold runs 1 to 7 and 8 to 10.
  for (int32_t first = 1; first <= table.runCount; first += kPerLine) {
    numbers.clear();
    values.clear();
    for (int32_t run = first; run < first + kPerLine && run <= table.runCount; ++run) {
      numbers.emplace_back(run);
      values.emplace_back(table.runX[static_cast<std::size_t>(run - 1)]);
    }
    writeLineOrAbort(kConsoleOut, fmt::write("(7(2X,'(',I5,')',2X))", numbers));
    writeLineOrAbort(kConsoleOut, fmt::write("(7(1X,G10.2))", values));
  }
}

}  // namespace

void replaceXValues(TalvernSession& session) {
  RunTable& table = session.table;
  writeOldXValues(table);
  writeLineOrAbort(kConsoleOut,
                   fmt::write("(A,I5,A)", {"Enter ", table.runCount, " values for X-axis ('/' for no change)"}));
  // Each question has the run's current X value as its default. U later resets all X values to the
  // run numbers.
  for (int32_t run = 1; run <= table.runCount; ++run)
    ASKREA("Enter next X-axis value", 1, table.runX[static_cast<std::size_t>(run - 1)]);
  writeLineOrAbort(kConsoleOut, " Old x-axis label: " + session.xLabel);
  // The typed answer replaces the old label.
  ASKSTR("Enter new X-axis label (<=20 characters, no spaces)", 0, session.xLabel);
  writeLineOrAbort(kConsoleOut, " New x-axis label: " + session.xLabel);
}

}  // namespace varn::talvern
