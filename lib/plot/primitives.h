// The pen movements every drawing is made of: move, draw, stroke, and the recording switch.
#pragma once

#include <string>

#include "plot/plot_device.h"

namespace varn {

void PLTMOV(float X, float Y);  // move the pen to a page point
void PLTDRW(float X, float Y);  // draw a line from the pen to a page point
void PLTSTK();                  // end a PostScript path
void PLTSAV();                  // suspend recording into the scratch file
void PLTRST();                  // resume it

// The hardcopy lines of a move and a draw to a page point, in the device's hardcopy form.
std::string moveCommand(const PlotDevice& dev, float x, float y);
std::string drawCommand(const PlotDevice& dev, float x, float y);

}  // namespace varn
