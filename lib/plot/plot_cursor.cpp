// Cursor input and the position and height read-outs written at the cursor.
#include "plot/plot_cursor.h"

#include <cmath>

#include "plot/coordinates.h"
#include "plot/markers.h"
#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/plot_text.h"
#include "plot/primitives.h"
#include "plot/profile_scaling.h"
#include "plot/screen_device.h"
#include "util/field_format.h"

namespace varn {

// Without a screen, no cursor can be read. It returns 0, 0 and 'X', which ends cursorReadout's
// loop at once.
void PLTCUR(float& x, float& y, char& pressedKey) {
  if (!hasScreen(PLTDEV())) {
    x = y = 0.0f;
    pressedKey = 'X';
    return;
  }
  ProfilePlotState& state = profilePlotState();
  // The position is kept in the shared profile plot state as well as returned to the caller.
  char key = screenDevice().readCursor(state.cursorX, state.cursorY);
  // Lower case is raised first, then A becomes W and D becomes H, so either letter of a pair gives
  // the same key.
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key == 'A') key = 'W';
  if (key == 'D') key = 'H';
  x = state.cursorX;
  y = state.cursorY;
  pressedKey = key;
}

std::string readoutText(float value) {
  const float size = std::fabs(value);
  // Very large or very small magnitudes take exponent form; others are fixed with four decimals.
  // 0.05 is written with an exponent, and 12.5 as "    12.5000".
  return fmt::write(size > 100000.0f || size < 0.1f ? "(1PE11.4)" : "(F11.4)", {value});
}

void cursorReadout() {
  PLTPEN(1, 0, 1);
  PLTSAV();
  PLTTXT(-0.5f, -1.0f, 0.15f, 0.0f, "Mouse (keyboard): Left(H) - Height, Right(W) - Location Both(X) - exit");
  PLTRST();
  // Keys other than W, H and X are ignored, and the cursor is read again.
  for (;;) {
    float pageX = 0.0f, pageY = 0.0f;
    char key = ' ';
    PLTCUR(pageX, pageY, key);
    if (key == 'X') return;
    if (key != 'W' && key != 'H') continue;
    float worldX = 0.0f, worldY = 0.0f;
    PLTXFM(pageX, pageY, worldX, worldY);
    if (key == 'W') {
      // The x read-out runs upward just right of the cursor. Above page y 6 it starts 2 units
      // lower.
      PLTTXT(pageX + 0.075f, pageY > 6.0f ? pageY - 2.0f : pageY, 0.13f, 90.0f, readoutText(worldX));
    } else {
      PLTTXT(pageX > 10.0f ? pageX - 2.0f : pageX, pageY - 0.075f, 0.13f, 0.0f, readoutText(worldY));
    }
    // Marks each read point with a plus of size 0.2. This also leaves that symbol and size as the
    // current marker for later plotting.
    PLTSYM(2, 0.2f);
    PLTPNT(pageX, pageY);
  }
}

}  // namespace varn
