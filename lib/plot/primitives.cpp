// Move, draw and stroke on the screen and in the scratch file; the recording switch.
#include "plot/primitives.h"

#include <algorithm>

#include "plot/coordinates.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"
#include "util/field_format.h"

namespace varn {

namespace {

// Text, I5, text, I5, text, from literals: built in one buffer, since these lines are most of a
// hardcopy file.
template <std::size_t H, std::size_t M, std::size_t T>
std::string penCommand(const char (&head)[H], int32_t ix, const char (&middle)[M], int32_t iy, const char (&tail)[T]) {
  constexpr int kWidth = 5;
  char line[H + M + T + 2 * kWidth];
  char* p = std::copy_n(head, H - 1, line);
  p = fmt::putI(p, ix, kWidth);
  p = std::copy_n(middle, M - 1, p);
  p = fmt::putI(p, iy, kWidth);
  p = std::copy_n(tail, T - 1, p);
  return std::string(line, p);
}

}  // namespace

std::string moveCommand(const PlotDevice& dev, float x, float y) {
  const int32_t ix = deviceX(dev, x);
  const int32_t iy = deviceY(dev, y);
  return isHpgl(dev) ? penCommand(" PU", ix, ",", iy, ";") : penCommand("n ", ix, "", iy, " m");
}

std::string drawCommand(const PlotDevice& dev, float x, float y) {
  const int32_t ix = deviceX(dev, x);
  const int32_t iy = deviceY(dev, y);
  return isHpgl(dev) ? penCommand(" PD", ix, ",", iy, ";") : penCommand("", ix, "", iy, " l");
}

void PLTMOV(float X, float Y) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) screenDevice().move(X, Y);
  if (isRecording(dev)) writeScratch(moveCommand(dev, X, Y));
}

void PLTDRW(float X, float Y) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) screenDevice().draw(X, Y);
  if (isRecording(dev)) writeScratch(drawCommand(dev, X, Y));
}

// The stroke goes out even while recording is suspended.
void PLTSTK() {
  if (isPostScript(PLTDEV())) writeScratch("st");
}

void PLTSAV() {
  PlotDevice& dev = PLTDEV();
  if (dev.HCOPT != " ") dev.IRECRD = 0;
}

void PLTRST() {
  PlotDevice& dev = PLTDEV();
  if (dev.HCOPT != " ") dev.IRECRD = 1;
}

}  // namespace varn
