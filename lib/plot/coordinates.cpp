// Page rectangle, frame, and the mappings between world, page and hardcopy device coordinates.
#include "plot/coordinates.h"

#include "plot/screen_device.h"

namespace varn {

// Makes the world window equal to the page rectangle and sets the frame's width and height to
// match, so the page-per-world scale in pageX and pageY is 1 (frameWidth / (xMax - xMin)). The
// frame's left and bottom are left as they were.
void PLTVPT(float xMin, float xMax, float yMin, float yMax) {
  PlotDevice& dev = PLTDEV();
  dev.worldXMin = xMin;
  dev.worldXMax = xMax;
  dev.worldYMin = yMin;
  dev.worldYMax = yMax;
  dev.frameWidth = xMax - xMin;
  dev.frameHeight = yMax - yMin;
  if (hasScreen(dev)) screenDevice().showPage(xMin, xMax, yMin, yMax);
  // With a hardcopy form chosen, the page rectangle is what deviceX and deviceY measure from: page
  // xMin goes to device unit 0 and xMax to deviceWidth.
  if (dev.hardcopy) {
    dev.hardcopyLeft = xMin;
    dev.hardcopyBottom = yMin;
    dev.hardcopyWidth = xMax - xMin;
    dev.hardcopyHeight = yMax - yMin;
  }
}

// Moves and sizes the frame only. The world window stays, so the page-per-world scale changes with
// the frame.
void PLTWIN(float left, float right, float bottom, float top) {
  PlotDevice& dev = PLTDEV();
  dev.frameLeft = left;
  dev.frameWidth = right - left;
  dev.frameBottom = bottom;
  dev.frameHeight = top - bottom;
}

// The inverse of pageX and pageY, without holding. For example, frameLeft 0, frameWidth 12.5 and
// world 0..100 take page x 6.25 to world 50.
void PLTXFM(float xPage, float yPage, float& xWorld, float& yWorld) {
  const PlotDevice& dev = PLTDEV();
  xWorld = dev.worldXMin + (xPage - dev.frameLeft) * (dev.worldXMax - dev.worldXMin) / dev.frameWidth;
  yWorld = dev.worldYMin + (yPage - dev.frameBottom) * (dev.worldYMax - dev.worldYMin) / dev.frameHeight;
}

// Scale only, with no offset and no holding, so negative lengths and lengths wider than the window
// pass through.
float pageLengthX(const PlotDevice& dev, float length) {
  return length * dev.frameWidth / (dev.worldXMax - dev.worldXMin);
}

float pageLengthY(const PlotDevice& dev, float length) {
  return length * dev.frameHeight / (dev.worldYMax - dev.worldYMin);
}

}  // namespace varn
