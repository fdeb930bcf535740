// Move, draw and stroke on the screen and in the scratch file; the recording switch.
#include "plot/primitives.h"

#include <vector>

#include "plot/coordinates.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"

namespace varn {

void PLTMOV(float X, float Y) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) screenDevice().move(X, Y);
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->move(out, devicePoint(dev, X, Y)); });
}

void PLTDRW(float X, float Y) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) screenDevice().draw(X, Y);
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->draw(out, devicePoint(dev, X, Y)); });
}

void drawPath(std::span<const float> x, std::span<const float> y) {
  const PlotDevice& dev = PLTDEV();
  const std::size_t n = std::min(x.size(), y.size());
  if (n == 0) return;
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    screen.move(x[0], y[0]);
    for (std::size_t i = 1; i < n; ++i) screen.draw(x[i], y[i]);
  }
  if (!isRecording(dev)) return;
  std::vector<DevicePoint> points(n);
  for (std::size_t i = 0; i < n; ++i) points[i] = devicePoint(dev, x[i], y[i]);
  recordScratch([&](std::string& out) { dev.hardcopy->path(out, points); });
}

// The stroke goes out even while recording is suspended.
void PLTSTK() {
  const PlotDevice& dev = PLTDEV();
  if (dev.hardcopy) recordScratch([&](std::string& out) { dev.hardcopy->stroke(out); });
}

void PLTSAV() {
  PlotDevice& dev = PLTDEV();
  if (dev.hardcopy) dev.recording = false;
}

void PLTRST() {
  PlotDevice& dev = PLTDEV();
  if (dev.hardcopy) dev.recording = true;
}

}  // namespace varn
