// The three coordinate systems of a plot: world (data), page (layout) and hardcopy device units.
#pragma once

#include <cstdint>

#include "plot/plot_device.h"

namespace varn {

// Declares the page rectangle; it is also the world window until PLTAXS sets one.
void PLTVPT(float X1, float X2, float Y1, float Y2);

// Puts the frame on the page from (X0, Y0) to (X1, Y1).
void PLTWIN(float X0, float X1, float Y0, float Y1);

// Page point (as the cursor gives it) to world point.
void PLTXFM(float XP, float YP, float& XW, float& YW);

// World value to page value, held inside the frame: values outside the window land on its edge.
float pageX(const PlotDevice& dev, float x);
float pageY(const PlotDevice& dev, float y);

// World lengths to page lengths, not held.
float pageLengthX(const PlotDevice& dev, float length);
float pageLengthY(const PlotDevice& dev, float length);

// Page point to hardcopy device units, cut toward zero and held to what five columns can show
// (for PostScript, with a blank before each number).
int32_t deviceX(const PlotDevice& dev, float x);
int32_t deviceY(const PlotDevice& dev, float y);

}  // namespace varn
