// Page rectangle, frame, and the mappings between world, page and hardcopy device coordinates.
#include "plot/coordinates.h"

#include <algorithm>

#include "plot/screen_device.h"

namespace varn {

namespace {

// Offset into the window held between 0 and its width; a value that is not a number goes to 0.
float heldOffset(float value, float low, float high) {
  const float offset = value - low;
  const float width = high - low;
  if (!(offset > 0.0f)) return 0.0f;
  return std::min(offset, width);
}

}  // namespace

void PLTVPT(float X1, float X2, float Y1, float Y2) {
  PlotDevice& dev = PLTDEV();
  dev.worldXMin = X1;
  dev.worldXMax = X2;
  dev.worldYMin = Y1;
  dev.worldYMax = Y2;
  dev.frameWidth = X2 - X1;
  dev.frameHeight = Y2 - Y1;
  if (hasScreen(dev)) screenDevice().showPage(X1, X2, Y1, Y2);
  if (dev.hardcopy) {
    dev.hardcopyLeft = X1;
    dev.hardcopyBottom = Y1;
    dev.hardcopyWidth = X2 - X1;
    dev.hardcopyHeight = Y2 - Y1;
  }
}

void PLTWIN(float X0, float X1, float Y0, float Y1) {
  PlotDevice& dev = PLTDEV();
  dev.frameLeft = X0;
  dev.frameWidth = X1 - X0;
  dev.frameBottom = Y0;
  dev.frameHeight = Y1 - Y0;
}

void PLTXFM(float XP, float YP, float& XW, float& YW) {
  const PlotDevice& dev = PLTDEV();
  XW = dev.worldXMin + (XP - dev.frameLeft) * (dev.worldXMax - dev.worldXMin) / dev.frameWidth;
  YW = dev.worldYMin + (YP - dev.frameBottom) * (dev.worldYMax - dev.worldYMin) / dev.frameHeight;
}

float pageX(const PlotDevice& dev, float x) {
  return heldOffset(x, dev.worldXMin, dev.worldXMax) * (dev.frameWidth / (dev.worldXMax - dev.worldXMin)) +
         dev.frameLeft;
}

float pageY(const PlotDevice& dev, float y) {
  return heldOffset(y, dev.worldYMin, dev.worldYMax) * (dev.frameHeight / (dev.worldYMax - dev.worldYMin)) +
         dev.frameBottom;
}

float pageLengthX(const PlotDevice& dev, float length) {
  return length * dev.frameWidth / (dev.worldXMax - dev.worldXMin);
}

float pageLengthY(const PlotDevice& dev, float length) {
  return length * dev.frameHeight / (dev.worldYMax - dev.worldYMin);
}

}  // namespace varn
