// Run parameter files and experiment files of a sequential series, for tests and the benchmark.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

struct Parameter {
  std::string name;
  float value = 0.0f;
  float sigma = 0.0f;
};

// A run file's text: a title record, then one record per parameter in the first run's layout.
std::string runFileText(int run, const std::vector<Parameter>& parameters);

// Writes <dir>/<stem>.EXP with the title and one run file per entry of runs.
void writeSeries(const std::string& dir, const std::string& stem, const std::string& title,
                 const std::vector<std::vector<Parameter>>& runs);

// A series whose parameter p of run r has the value r + p / 100 and the sigma p / 1000.
std::vector<std::vector<Parameter>> steadySeries(int runs, int parameters);

}  // namespace varn::test
