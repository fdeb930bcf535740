// Reading the per-run parameter files of a sequential series.
#include "run_file_reader.h"

#include <algorithm>

#include "run_table.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::talvern {

namespace {

// The first run's records carry the name after three columns; later runs skip the first 12 columns
// and take value and sigma by position, not by name.
constexpr const char* kFirstRunRecord = "(3X,A,1X,2G16.6)";
constexpr const char* kLaterRunRecord = "(12X,2G16.6)";

// The title's text is read and thrown away; a result of 0 means a record was read.
bool skipTitleRecord(int32_t unit) {
  std::string line;
  return units().readLine(unit, line) == 0;
}

}  // namespace

RunParameters readFirstRunFile(int32_t unit) {
  RunParameters run;
  // Without a title the lists stay empty, and readFirstRun treats that as no run files.
  if (!skipTitleRecord(unit)) return run;
  std::string line;
  while (static_cast<int32_t>(run.names.size()) < kMaxParameters && units().readLine(unit, line) == 0) {
    std::string name(kParameterNameLength, ' ');
    float value = 0.0f;
    float sigma = 0.0f;
    // The first record that does not read ends the list; the parameters before it are kept.
    if (fmt::read(kFirstRunRecord, line, {&name, &value, &sigma}) != 0) break;
    // Blanks in the name field, trailing padding included, become underscores.
    std::replace(name.begin(), name.end(), ' ', '_');
    run.names.push_back(std::move(name));
    run.values.push_back(value);
    run.sigmas.push_back(sigma);
  }
  return run;
}

bool readLaterRunFile(int32_t unit, int32_t parameterCount, RunParameters& run) {
  // Sizing and zeroing first means that even a false return leaves parameterCount entries in each
  // list.
  run.values.assign(static_cast<std::size_t>(parameterCount), 0.0f);
  run.sigmas.assign(static_cast<std::size_t>(parameterCount), 0.0f);
  if (!skipTitleRecord(unit)) return false;
  std::string line;
  for (std::size_t i = 0; i < run.values.size(); ++i) {
    // A file that ends before parameterCount records is reported as incomplete.
    if (units().readLine(unit, line) != 0) return false;
    if (fmt::read(kLaterRunRecord, line, {&run.values[i], &run.sigmas[i]}) != 0) return false;
  }
  return true;
}

}  // namespace varn::talvern
