// PLTPEN: line style, width and colour, on the screen and in the hardcopy stream.
#pragma once

#include <cstdint>

#include "plot/plot_device.h"

namespace varn {

// Style 1-5 and colour 1-7 (larger values wrap around); width 0 thin, anything else wide.
void PLTPEN(int32_t style, int32_t wide, int32_t colour);

// The pen as it is drawn, after the wrap-around.
struct Pen {
  int32_t style;  // 1-5
  bool wide;
  int32_t colour;  // 1-7
};

Pen reducePen(int32_t style, int32_t wide, int32_t colour);

// The screen colour index of pen colour 1-7.
int32_t screenColourIndex(int32_t colour);

}  // namespace varn
