// The three coordinate systems of a plot: world (data), page (layout) and hardcopy device units.
#pragma once

#include <algorithm>
#include <cstdint>

#include "plot/plot_device.h"

namespace varn {

// Declares the page rectangle; it is also the world window until PLTAXS sets one.
void PLTVPT(float xMin, float xMax, float yMin, float yMax);

// Puts the frame on the page from (left, bottom) to (right, top).
void PLTWIN(float left, float right, float bottom, float top);

// Page point (as the cursor gives it) to world point.
void PLTXFM(float xPage, float yPage, float& xWorld, float& yWorld);

// Offset into the window held between 0 and its width; a value that is not a number goes to 0.
inline float heldOffset(float value, float low, float high) {
  const float offset = value - low;
  const float width = high - low;
  if (!(offset > 0.0f)) return 0.0f;
  return std::min(offset, width);
}

// World value to page value, held inside the frame: values outside the window land on its edge.
// Inline: every point of a curve comes here.
inline float pageX(const PlotDevice& dev, float x) {
  return heldOffset(x, dev.worldXMin, dev.worldXMax) * (dev.frameWidth / (dev.worldXMax - dev.worldXMin)) +
         dev.frameLeft;
}
inline float pageY(const PlotDevice& dev, float y) {
  return heldOffset(y, dev.worldYMin, dev.worldYMax) * (dev.frameHeight / (dev.worldYMax - dev.worldYMin)) +
         dev.frameBottom;
}

// World lengths to page lengths, not held.
float pageLengthX(const PlotDevice& dev, float length);
float pageLengthY(const PlotDevice& dev, float length);

// Page value to hardcopy device units of the chosen form, cut toward zero and held to what its
// commands can show; a value that is not a number goes to the lowest. Inline: every recorded pen
// movement comes here.
inline int32_t deviceUnits(const PlotDevice& dev, float page, float origin, int32_t units, float length) {
  const HardcopyWriter::Page& form = dev.hardcopy->page();
  float deviceValue = (page - origin) * static_cast<float>(units) / length;
  if (!(deviceValue >= form.lowest)) deviceValue = form.lowest;
  if (deviceValue > form.highest) deviceValue = form.highest;
  return static_cast<int32_t>(deviceValue);
}
inline int32_t deviceX(const PlotDevice& dev, float x) {
  return deviceUnits(dev, x, dev.hardcopyLeft, dev.deviceWidth, dev.hardcopyWidth);
}
inline int32_t deviceY(const PlotDevice& dev, float y) {
  return deviceUnits(dev, y, dev.hardcopyBottom, dev.deviceHeight, dev.hardcopyHeight);
}
inline DevicePoint devicePoint(const PlotDevice& dev, float x, float y) { return {deviceX(dev, x), deviceY(dev, y)}; }

}  // namespace varn
