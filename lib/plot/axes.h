// PLTAXS: the world window with margins, round tick steps, ticks and their labels on all four sides.
#pragma once

#include <string>
#include <vector>

namespace varn {

enum class Axis { X, Y };

struct AxisTick {
  float value;        // world value
  float page;         // page position along the axis, from the frame's edge
  std::string label;  // 8 characters
};

// One axis laid out for a data range.
struct AxisLayout {
  float low = 0.0f, high = 0.0f;  // world window with its margins
  float step = 0.0f;
  std::string exponentText;  // "X10E" and the power of ten the labels are scaled by; empty for none
  std::vector<AxisTick> ticks;
};

AxisLayout axisLayout(Axis axis, float dataMin, float dataMax);

// Sets the world window from the data ranges and draws ticks, labels and scale exponents.
void PLTAXS(float xMin, float xMax, float yMin, float yMax);

}  // namespace varn
