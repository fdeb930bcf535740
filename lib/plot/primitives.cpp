// Move, draw and stroke on the screen and in the scratch file; the recording switch.
#include "plot/primitives.h"

#include "plot/coordinates.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"
#include "util/field_format.h"

namespace varn {

std::string moveCommand(const PlotDevice& dev, float x, float y) {
  const int32_t ix = deviceX(dev, x);
  const int32_t iy = deviceY(dev, y);
  return isHpgl(dev) ? fmt::write("(' PU',I5,',',I5,';')", {ix, iy}) : fmt::write("('n ',2I5,' m')", {ix, iy});
}

std::string drawCommand(const PlotDevice& dev, float x, float y) {
  const int32_t ix = deviceX(dev, x);
  const int32_t iy = deviceY(dev, y);
  return isHpgl(dev) ? fmt::write("(' PD',I5,',',I5,';')", {ix, iy}) : fmt::write("(2I5,' l')", {ix, iy});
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
