// Curves in world coordinates: polylines, marker rows and error bars, mapped into the frame.
#pragma once

#include <cstdint>
#include <span>

namespace varn {

// N points: ISTEP 0 a stroked line through them, above 0 a line through every ISTEP-th point after
// the first, below 0 a marker at every |ISTEP|-th point after the first.
void PLTLIN(std::span<const float> X, std::span<const float> Y, int32_t N, int32_t ISTEP);

// As PLTLIN with an error-bar cross at each point; EX, EY are full bar lengths in world units.
// ISTEP below 0 draws the bars alone.
void PLTEBL(std::span<const float> X, std::span<const float> Y, std::span<const float> EX,
            std::span<const float> EY, int32_t N, int32_t ISTEP);

}  // namespace varn
