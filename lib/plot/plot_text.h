// PLTTXT: text at a page point, on the screen and in the hardcopy stream.
#pragma once

#include <string_view>

namespace varn {

// Writes text (its whole length) left-justified at the page point, size the character size in page
// units, angle in degrees.
void PLTTXT(float x, float y, float size, float angle, std::string_view text);

}  // namespace varn
