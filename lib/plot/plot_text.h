// PLTTXT: text at a page point, on the screen and in the hardcopy stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_device.h"

namespace varn {

// Writes TEXT (its whole length) left-justified at the page point, SIZE the character size in page
// units, ANGLE in degrees.
void PLTTXT(float X, float Y, float SIZE, float ANGLE, std::string_view TEXT);

// The hardcopy lines of a text, after the move to its point.
std::vector<std::string> textCommands(const PlotDevice& dev, float size, float angle, std::string_view text);

// A PostScript string body: backslashes doubled; parentheses escaped only when they do not balance.
std::string postScriptStringBody(std::string_view text);

}  // namespace varn
