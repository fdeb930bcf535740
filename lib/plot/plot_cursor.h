// PLTCUR and the cursor read-out of the profile plot: positions and heights written onto the plot.
#pragma once

#include <string>

namespace varn {

// The page point the user picks and the key pressed, upper-cased, the screen's mouse buttons "A" and
// "D" given as "W" and "H". Without a screen: (0, 0) and "X".
void PLTCUR(float& x, float& y, char& pressedKey);

// Reads cursor points until the key "X": "W" writes the world X of the point beside it, "H" its world
// Y, each marked with a "+". The help line goes to the screen only.
void cursorReadout();

// A world value as the read-out writes it: 11 characters, in exponent form when very large or small.
std::string readoutText(float value);

}  // namespace varn
