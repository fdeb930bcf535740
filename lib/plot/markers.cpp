// Markers and error bars, drawn through the pen movements.
#include "plot/markers.h"

#include <algorithm>

#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

constexpr int32_t kLastSymbol = 5;
constexpr float kDefaultMarkerSize = 0.01f;
constexpr int32_t kScreenDotMarker = 1;

void drawDot(float x, float y) {
  const PlotDevice& dev = PLTDEV();
  PLTMOV(x, y);
  if (hasScreen(dev)) screenDevice().point(x, y, kScreenDotMarker);
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->dot(out); });
}

}  // namespace

void PLTSYM(int32_t ISYM, float SIZE) {
  PlotDevice& dev = PLTDEV();
  dev.markerSymbol = (ISYM >= 0 && ISYM <= kLastSymbol) ? ISYM : 0;
  dev.markerSize = SIZE >= 0.0f ? SIZE : kDefaultMarkerSize;
}

void PLTPNT(float X, float Y) {
  const PlotDevice& dev = PLTDEV();
  const float h = dev.markerSize / 2.0f;
  switch (dev.markerSymbol) {
    case 1:
      PLTMOV(X, Y - h);
      PLTDRW(X, Y + h);
      break;
    case 2:
      PLTMOV(X, Y - h);
      PLTDRW(X, Y + h);
      PLTSTK();
      PLTMOV(X - h, Y);
      PLTDRW(X + h, Y);
      break;
    case 3:
      PLTMOV(X - h, Y - h);
      PLTDRW(X + h, Y + h);
      PLTSTK();
      PLTMOV(X + h, Y - h);
      PLTDRW(X - h, Y + h);
      break;
    case 4:
      PLTMOV(X - h, Y - h);
      PLTDRW(X + h, Y - h);
      PLTDRW(X + h, Y + h);
      PLTDRW(X - h, Y + h);
      PLTDRW(X - h, Y - h);
      break;
    case 5:
      PLTMOV(X - h, Y);
      PLTDRW(X, Y - h);
      PLTDRW(X + h, Y);
      PLTDRW(X, Y + h);
      PLTDRW(X - h, Y);
      break;
    default:
      drawDot(X, Y);
      break;
  }
  PLTSTK();
  PLTMOV(X, Y);
}

void PLTERB(float X, float Y, float EX, float EY) {
  const float size = PLTDEV().markerSize;
  const float v = std::max(EY, size) / 2.0f;
  const float h = std::max(EX, size) / 2.0f;
  PLTMOV(X, Y - v);
  PLTDRW(X, Y + v);
  PLTSTK();
  PLTMOV(X - h, Y);
  PLTDRW(X + h, Y);
  PLTSTK();
  PLTMOV(X, Y);
}

}  // namespace varn
