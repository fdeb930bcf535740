// ASKLMI: an integer question whose answer must lie within bounds.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::talvern {

// Bits of iflag: the lower bound itself is excluded (1), the upper bound itself is excluded (2).
inline constexpr int32_t kExcludeLow = 1;
inline constexpr int32_t kExcludeHigh = 2;

// Asks with ASKINT (mode for the first question, fresh lines after) until the value lies within
// ilow and ihigh; ivalue holds the default on entry and the answer on return.
void ASKLMI(std::string_view prompt, int32_t mode, int32_t ilow, int32_t ihigh, int32_t iflag, int32_t& ivalue);

}  // namespace varn::talvern
