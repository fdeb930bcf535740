// Arithmetic the bin schemes share: checked float-to-integer conversions.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace varn::morvite {

// Towards zero; nothing for a value that is not finite or does not fit a 32-bit integer.
inline std::optional<int32_t> truncatedInt(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Nearest integer, halves away from zero; nothing when it does not fit a 32-bit integer.
inline std::optional<int32_t> nearestInt(double value) { return truncatedInt(std::round(value)); }

}  // namespace varn::morvite
