// Axis layout: window margins, tick step, first and last tick, scale exponent and label fields.
#include "plot/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plot/float_to_int.h"
#include "plot/frame.h"
#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/plot_text.h"
#include "plot/primitives.h"
#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn {

namespace {

// The ticks are placed on the frame's size, whatever PLTWIN says.
constexpr float kTickLength = 0.2f;
constexpr float kLabelSize = 0.18f;
constexpr std::size_t kLabelLength = 8;
// More ticks than any sane range gives; only degenerate ranges reach it.
constexpr int32_t kMaxTicks = 50;

// 10.0**n in single precision.
float powerOfTen(int32_t n) {
  float power = 1.0f;
  for (int32_t i = 0; i < std::abs(n); ++i) power *= 10.0f;
  return n < 0 ? 1.0f / power : power;
}

// The whole part of a quotient as an integer would hold it: no negative zero.
float wholePart(float quotient) { return std::trunc(quotient) + 0.0f; }

// The exponent of a tick value, 0 for 0; the small exponents are shown in the labels themselves.
int32_t tickExponent(Axis axis, float value) {
  if (value == 0.0f) return 0;
  const int32_t exponent = truncToInt(std::log10(std::fabs(value)));
  if (exponent == 1 || (axis == Axis::X && exponent == 2)) return 0;
  return exponent;
}

// The window before the margins. An empty range is widened by 1 each way (relatively where 1 is
// lost to precision); a limit that is not finite makes the range empty around the other one.
void dataWindow(float dataMin, float dataMax, float& low, float& high) {
  if (!std::isfinite(dataMin) || !std::isfinite(dataMax)) {
    const float finiteLimit = std::isfinite(dataMin) ? dataMin : (std::isfinite(dataMax) ? dataMax : 0.0f);
    dataMin = dataMax = finiteLimit;
  }
  low = dataMin;
  high = dataMax;
  if (std::fabs(dataMin - dataMax) / std::max(std::fabs(dataMin) + std::fabs(dataMax), 1.0e-7f) <= 1.0e-5f) {
    low = dataMin - 1.0f;
    high = dataMax + 1.0f;
    if (!(high > low)) {
      const float spread = std::fabs(dataMin) * 1.0e-3f;
      low = dataMin - spread;
      high = dataMax + spread;
    }
  }
}

std::string tickLabel(Axis axis, float scaled, int32_t decimals) {
  int32_t width = decimals + 4;
  if (scaled <= -100.0f) {
    width = decimals + 5;
  } else if (axis == Axis::X ? (scaled > -10.0f && scaled < 100.0f) : scaled > -10.0f) {
    width = decimals + 3;
  }
  if (width > static_cast<int32_t>(kLabelLength)) return std::string(kLabelLength, '*');
  std::string label;
  fmt::putF(label, scaled, width, decimals);
  return fixedText(label, kLabelLength);
}

void drawAxis(Axis axis, const AxisLayout& layout) {
  const bool alongX = axis == Axis::X;
  if (!layout.exponentText.empty()) {
    PLTPEN(1, 0, 1);
    if (alongX) {
      PLTTXT(10.5f, -0.75f, kLabelSize, 0.0f, layout.exponentText);
    } else {
      PLTTXT(-0.5f, 5.5f, kLabelSize, 90.0f, layout.exponentText);
    }
  }
  for (const AxisTick& tick : layout.ticks) {
    const float page = tick.page;
    PLTPEN(1, 0, 1);
    if (alongX) {
      PLTMOV(page, 0.0f);
      PLTDRW(page, kTickLength);
      PLTSTK();
      PLTMOV(page, kFrameHeight);
      PLTDRW(page, kFrameHeight - kTickLength);
      PLTSTK();
    } else {
      PLTMOV(0.0f, page);
      PLTDRW(kTickLength, page);
      PLTSTK();
      PLTMOV(kFrameWidth, page);
      PLTDRW(kFrameWidth - kTickLength, page);
      PLTSTK();
    }
    PLTPEN(1, 0, 1);
    if (alongX) {
      PLTTXT(page - 0.35f, -0.35f, kLabelSize, 0.0f, tick.label);
    } else {
      PLTTXT(-0.1f, page - 0.55f, kLabelSize, 90.0f, tick.label);
    }
  }
}

}  // namespace

AxisLayout axisLayout(Axis axis, float dataMin, float dataMax) {
  const bool alongX = axis == Axis::X;
  AxisLayout layout;
  float low, high;
  dataWindow(dataMin, dataMax, low, high);
  float margin = (high - low) * (alongX ? 0.04f : 0.06f);
  float width = std::fabs((high + margin) - (low - margin));
  if (!(std::isfinite(width) && width > 0.0f)) {
    // Only ranges near the limits of single precision get here.
    low = -1.0f;
    high = 1.0f;
    margin = (high - low) * (alongX ? 0.04f : 0.06f);
    width = std::fabs((high + margin) - (low - margin));
  }
  high = high + margin;
  low = low - margin;
  layout.low = low;
  layout.high = high;

  const int32_t widthExponent = roundToInt(std::log10(width));
  float step = powerOfTen(widthExponent - 1);
  const float limit = alongX ? 12.0f : 7.0f;
  if (width / step >= limit) step = 2.0f * step;
  if (width / step >= limit) step = 2.5f * step;
  if (width / step >= limit) step = 2.0f * step;
  layout.step = step;

  const float first = low >= 0.0f ? step * (wholePart((low + 0.6f * margin) / step) + 1.0f)
                                  : step * wholePart((low + 0.6f * margin) / step);
  const float last = high >= 0.0f ? step * wholePart((high - 0.6f * margin) / step)
                                  : -step * (wholePart(std::fabs(high - 0.3f * margin) / step) + 1.0f);

  const int32_t firstExponent = tickExponent(axis, first);
  int32_t labelExponent = firstExponent;
  if (last != 0.0f) {
    const int32_t lastExponent = tickExponent(axis, last);
    labelExponent = std::max(std::abs(firstExponent), std::abs(lastExponent));
    if (lastExponent < 0) labelExponent = -labelExponent;
  }
  if (labelExponent != 0) layout.exponentText = fixedText(fmt::write("('X10E',I3)", {labelExponent}), kLabelLength);
  const int32_t decimals = std::max(labelExponent - widthExponent + 1, 1);

  const int32_t count = std::min(roundToInt((last - first) / step), kMaxTicks - 1) + 1;
  const float scale = powerOfTen(labelExponent);
  const float pageLength = alongX ? kFrameWidth : kFrameHeight;
  for (int32_t k = 0; k < count; ++k) {
    const float value = first + static_cast<float>(k) * step;
    const float page = (value - low) * pageLength / width;
    layout.ticks.push_back(AxisTick{value, page, tickLabel(axis, value / scale, decimals)});
  }
  return layout;
}

void PLTAXS(float xMin, float xMax, float yMin, float yMax) {
  PlotDevice& dev = PLTDEV();
  const AxisLayout xAxis = axisLayout(Axis::X, xMin, xMax);
  dev.worldXMin = xAxis.low;
  dev.worldXMax = xAxis.high;
  drawAxis(Axis::X, xAxis);
  const AxisLayout yAxis = axisLayout(Axis::Y, yMin, yMax);
  dev.worldYMin = yAxis.low;
  dev.worldYMax = yAxis.high;
  drawAxis(Axis::Y, yAxis);
}

}  // namespace varn
