// PLTPEN: line style, width and colour, on the screen and in the hardcopy stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/plot_device.h"

namespace varn {

// Style 1-5 and colour 1-7 (larger values wrap around); width 0 thin, anything else wide.
void PLTPEN(int32_t ISTYLE, int32_t IWIDE, int32_t ICOLOR);

// The pen as it is drawn, after the wrap-around.
struct Pen {
  int32_t style;   // 1-5
  bool wide;
  int32_t colour;  // 1-7
};

Pen reducePen(int32_t ISTYLE, int32_t IWIDE, int32_t ICOLOR);

// The hardcopy lines for a pen in the given hardcopy option: colour, width and style, each only
// when it differs from what memory says was written last; memory is updated.
std::vector<std::string> penCommands(PenMemory& memory, const std::string& hcopt, const Pen& pen);

// The screen colour index of pen colour 1-7.
int32_t screenColourIndex(int32_t colour);

}  // namespace varn
