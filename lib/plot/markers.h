// Point markers and error-bar crosses at page points.
#pragma once

#include <cstdint>
#include <span>

namespace varn {

// Marker symbol: 0 dot, 1 vertical bar, 2 plus, 3 cross, 4 square, 5 diamond; size in page units.
void PLTSYM(int32_t symbol, float size);

// One marker of the current symbol and size.
void PLTPNT(float x, float y);

// A marker at each page point in turn: the same as PLTPNT point by point, in one piece.
void drawMarkers(std::span<const float> x, std::span<const float> y);

// One error-bar cross: full bar lengths in page units, never shorter than the marker size.
void PLTERB(float x, float y, float barWidth, float barHeight);

}  // namespace varn
