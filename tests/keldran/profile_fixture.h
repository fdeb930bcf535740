// Histogram profile files (.Pnn) for tests and example data: points in, 512-byte records out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varn::test {

// One point as the file stores it: position in microseconds, centidegrees or keV.
struct ProfilePoint {
  int32_t code = 0;
  float x = 0.0f;
  float observed = 0.0f;
  float calculated = 0.0f;
  float factor = 1.0f;
  float subtracted = 0.0f;
  float weight = 1.0f;
  float spare = 0.0f;
  int32_t pair = 0;
};

// The file's bytes: 14 points of 9 little-endian words per record, the last record padded with zeros.
std::string profileFileBytes(const std::vector<ProfilePoint>& points);

void writeProfileFile(const std::string& path, const std::vector<ProfilePoint>& points);

}  // namespace varn::test
