// ASKLMI: an integer question whose answer must lie within bounds.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::talvern {

// Bits of exclusions: the lower bound itself is excluded (1), the upper bound itself is excluded (2).
inline constexpr int32_t kExcludeLow = 1;
inline constexpr int32_t kExcludeHigh = 2;

// Asks with ASKINT (mode for the first question, fresh lines after) until the value lies within
// low and high; value holds the default on entry and the answer on return.
void ASKLMI(std::string_view prompt, int32_t mode, int32_t low, int32_t high, int32_t exclusions, int32_t& value);

}  // namespace varn::talvern
