// COMPRS: groups of neighbouring channels averaged into one plotted point.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace varn::morvite {

// Groups the pointCount prepared points into at most groupCount points of (pointCount - 1)/groupCount + 1
// channels each, only whole groups whose channels all have a next channel; time of flight weights each
// channel by its width. groupCount returns the number of groups made; the compression line is printed.
void COMPRS(std::string_view histogramType, int32_t pointCount, std::span<const float> intensities,
            std::span<const float> positions, int32_t& groupCount, std::span<float> groupIntensities,
            std::span<float> groupPositions);

}  // namespace varn::morvite
