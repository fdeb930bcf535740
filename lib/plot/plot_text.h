// PLTTXT: text at a page point, on the screen and in the hardcopy stream.
#pragma once

#include <string_view>

namespace varn {

// Writes TEXT (its whole length) left-justified at the page point, SIZE the character size in page
// units, ANGLE in degrees.
void PLTTXT(float X, float Y, float SIZE, float ANGLE, std::string_view TEXT);

}  // namespace varn
