// Curves in world coordinates: polylines, marker rows and error bars, mapped into the frame.
#pragma once

#include <cstdint>
#include <span>

namespace varn {

// count points: step 0 a stroked line through them, above 0 a line through every step-th point after
// the first, below 0 a marker at every |step|-th point after the first.
void PLTLIN(std::span<const float> worldX, std::span<const float> worldY, int32_t count, int32_t step);

// As PLTLIN with an error-bar cross at each point; errorX, errorY are full bar lengths in world units.
// step below 0 draws the bars alone.
void PLTEBL(std::span<const float> worldX, std::span<const float> worldY, std::span<const float> errorX,
            std::span<const float> errorY, int32_t count, int32_t step);

}  // namespace varn
