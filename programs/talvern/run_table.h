// The table of refined parameters of a sequential series: names, values and sigmas by run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varn::talvern {

inline constexpr int32_t kMaxParameters = 200;
inline constexpr int32_t kMaxRuns = 1000;
inline constexpr std::size_t kParameterNameLength = 8;

struct RunTable {
  std::vector<std::string> names;  // 8-character names, in the order of the first run file
  std::vector<float> valueTable = std::vector<float>(static_cast<std::size_t>(kMaxRuns) * kMaxParameters);
  std::vector<float> sigmaTable = std::vector<float>(static_cast<std::size_t>(kMaxRuns) * kMaxParameters);
  std::vector<float> runX = std::vector<float>(kMaxRuns);  // each run's position on the X axis
  int32_t parameterCount = 0;
  int32_t runCount = 0;

  // Runs and parameters are numbered from 1.
  float& value(int32_t run, int32_t par) { return valueTable[index(run, par)]; }
  float& sigma(int32_t run, int32_t par) { return sigmaTable[index(run, par)]; }
  float value(int32_t run, int32_t par) const { return valueTable[index(run, par)]; }
  float sigma(int32_t run, int32_t par) const { return sigmaTable[index(run, par)]; }

  // Puts the values and sigmas of parameters 1 to parameterCount into a run's row.
  void storeRun(int32_t run, std::span<const float> values, std::span<const float> sigmas) {
    for (int32_t par = 1; par <= parameterCount; ++par) {
      value(run, par) = values[static_cast<std::size_t>(par - 1)];
      sigma(run, par) = sigmas[static_cast<std::size_t>(par - 1)];
    }
  }

 private:
  static std::size_t index(int32_t run, int32_t par) {
    return static_cast<std::size_t>(run - 1) * kMaxParameters + static_cast<std::size_t>(par - 1);
  }
};

}  // namespace varn::talvern
