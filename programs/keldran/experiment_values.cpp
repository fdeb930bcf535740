// Record values of the experiment file read through their layouts.
#include "experiment_values.h"

#include "expfile/expget.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::keldran {

void readValue(std::string_view key, const std::string& value, std::string_view layout,
               std::initializer_list<fmt::Target> targets) {
  // fmt::read returning 0 counts as success; any other result stops the program.
  if (fmt::read(layout, value, targets) == 0) return;
  writeLineOrAbort(kConsoleOut,
                   " *** ERROR *** The value of record \"" + std::string(key) + "\" cannot be read: " + value);
  stop("Damaged experiment file. KELDRAN terminated.", kExitFailure);
}

// The value is read even when the record is missing, so what a missing record holds still goes
// through the layout.
bool readRecordValue(int32_t experimentUnit, std::string_view key, std::string_view layout,
                     std::initializer_list<fmt::Target> targets) {
  std::string value;
  const bool found = recordValue(experimentUnit, key, value);
  // Reads before returning, so a value that fails to read stops the program whether or not the
  // record was found.
  readValue(key, value, layout, targets);
  return found;
}

}  // namespace varn::keldran
