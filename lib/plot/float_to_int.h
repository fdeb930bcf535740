// Real-to-integer conversions that stay defined for any value: out-of-range values saturate and
// a value that is not a number gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace varn {

// Cut toward zero.
inline int32_t truncToInt(float value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(static_cast<double>(value));
  if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

// Nearest integer, halves away from zero.
inline int32_t roundToInt(float value) { return truncToInt(std::round(value)); }

}  // namespace varn
