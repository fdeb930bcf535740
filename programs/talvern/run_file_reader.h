// Reading the per-run parameter files of a sequential series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varn::talvern {

// One run's parameter values and sigmas, in file order.
struct RunParameters {
  std::vector<std::string> names;  // first run only: 8 characters, blanks made "_"
  std::vector<float> values;
  std::vector<float> sigmas;
};

// The first run's file open on unit: its title record skipped, then named parameter records until
// a record cannot be read or kMaxParameters have been read. No parameter at all leaves the lists empty.
RunParameters readFirstRunFile(int32_t unit);

// A later run's file open on unit: its title record skipped, then the values and sigmas of parameterCount
// parameters, taken by position. False when the file holds fewer records or a field does not read.
bool readLaterRunFile(int32_t unit, int32_t parameterCount, RunParameters& run);

}  // namespace varn::talvern
