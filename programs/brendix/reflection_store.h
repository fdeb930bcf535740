// The reflections of one table: packed keys with Fo, Fc and the third value (histogram or sigma).
#pragma once

#include <cstdint>
#include <vector>

namespace varn::brendix {

inline constexpr int32_t kMaxReflections = 25000;

struct ReflectionStore {
  std::vector<int32_t> keys;
  std::vector<float> fo;
  std::vector<float> fc;
  std::vector<float> third;
  float largestFo = 0.0f;
  float largestFc = 0.0f;
  float largestThird = 0.0f;

  int32_t count() const { return static_cast<int32_t>(keys.size()); }
};

// The settled page layout of the tables.
struct TableLayout {
  int32_t margin = 1;
  int32_t scaleExponent = 0;  // N: Fo and Fc printed times 10^N
  int32_t sigmaExponent = 0;
  int32_t digits = 0;  // width of the Fo and Fc fields
  int32_t sigmaWidth = 0;
  int32_t columns = 1;
  int32_t pageLength = 60;
};

}  // namespace varn::brendix
