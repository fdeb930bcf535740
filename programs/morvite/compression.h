// COMPRS: groups of neighbouring channels averaged into one plotted point.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace varn::morvite {

// Groups the NPTS prepared points X, Y into at most NC points XC, YC of (NPTS - 1)/NC + 1 channels
// each, only whole groups whose channels all have a next channel; time of flight weights each
// channel by its width. NC returns the number of groups made; the compression line is printed.
void COMPRS(std::string_view HTYPE, int32_t NPTS, std::span<const float> Y, std::span<const float> X, int32_t& NC,
            std::span<float> YC, std::span<float> XC);

}  // namespace varn::morvite
