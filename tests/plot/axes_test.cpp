// Axis layout: window with margins, tick step, tick labels and the scale exponent.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/axes.h"

namespace varn {
namespace {

// One case's data range and its expected window, tick step, scale text and tick labels.
struct AxisCase {
  const char* name;
  Axis axis;
  float dataMin, dataMax;
  float low, high, step;
  std::string exponentText;
  std::vector<std::string> labels;
};

TEST(AxisLayout, WindowStepTicksAndLabels) {
  // clang-format off
  const std::vector<AxisCase> cases{
      {"x 0 to 100: exponent 2 shown in the labels", Axis::X, 0.0f, 100.0f, -4.0f, 104.0f, 10.0f, "",
       {" 0.0    ", "10.0    ", "20.0    ", "30.0    ", "40.0    ", "50.0    ", "60.0    ", "70.0    ",
        "80.0    ", "90.0    ", "100.0   "}},
      {"y 0 to 100: exponent 2 moved into the scale text", Axis::Y, 0.0f, 100.0f, -6.0f, 106.0f, 20.0f,
       "X10E  2 ", {" 0.0    ", " 0.2    ", " 0.4    ", " 0.6    ", " 0.8    ", " 1.0    "}},
      {"x -100 to -50: negative maximum", Axis::X, -100.0f, -50.0f, -102.0f, -48.0f, 10.0f, "",
       {"-100.0  ", "-90.0   ", "-80.0   ", "-70.0   ", "-60.0   ", "-50.0   "}},
      {"x constant 5: widened by 1 each way", Axis::X, 5.0f, 5.0f, 3.92f, 6.08f, 0.2f, "",
       {" 4.0    ", " 4.2    ", " 4.4    ", " 4.6    ", " 4.8    ", " 5.0    ", " 5.2    ", " 5.4    ",
        " 5.6    ", " 5.8    ", " 6.0    "}},
      {"y 0 to 0.01: negative exponent", Axis::Y, 0.0f, 0.01f, -0.0006f, 0.0106f, 0.002f, "X10E -2 ",
       {" 0.0    ", " 0.2    ", " 0.4    ", " 0.6    ", " 0.8    ", " 1.0    "}},
      {"y constant 500000: label wider than 8 columns", Axis::Y, 500000.0f, 500000.0f, 499998.88f, 500001.12f,
       0.5f, "X10E  5 ", {"********", "********", "********", "********", "********"}},
  };
  // clang-format on
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AxisLayout layout = axisLayout(c.axis, c.dataMin, c.dataMax);
    EXPECT_FLOAT_EQ(layout.low, c.low);
    EXPECT_FLOAT_EQ(layout.high, c.high);
    EXPECT_FLOAT_EQ(layout.step, c.step);
    EXPECT_EQ(layout.exponentText, c.exponentText);
    std::vector<std::string> labels;
    for (const AxisTick& tick : layout.ticks) labels.push_back(tick.label);
    EXPECT_EQ(labels, c.labels);
  }
}

TEST(AxisLayout, TicksArePlacedOnTheFixedFrame) {
  const AxisLayout x = axisLayout(Axis::X, 0.0f, 100.0f);
  ASSERT_EQ(x.ticks.size(), 11u);
  EXPECT_FLOAT_EQ(x.ticks.front().value, 0.0f);
  EXPECT_FLOAT_EQ(x.ticks.back().value, 100.0f);
  // A tick's page position is (value - low) / (high - low) × 12.5 on X; 0 sits 4 of the 108 units
  // in.
  EXPECT_FLOAT_EQ(x.ticks.front().page, 4.0f * 12.5f / 108.0f);
  EXPECT_FLOAT_EQ(x.ticks.back().page, 104.0f * 12.5f / 108.0f);
  const AxisLayout y = axisLayout(Axis::Y, 0.0f, 100.0f);
  ASSERT_EQ(y.ticks.size(), 6u);
  // The Y frame is 7.5 high, spread over its 112-unit window.
  EXPECT_FLOAT_EQ(y.ticks.back().page, 106.0f * 7.5f / 112.0f);
}

TEST(AxisLayout, RangesThatAreNotFiniteGiveAUsableAxis) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Range {
    float low, high;
  };
  // NaN, infinite and near-overflow ranges must still give a finite, increasing window with 1 to
  // 50 ticks, each on the page.
  for (const Range r :
       {Range{nan, 10.0f}, Range{-inf, inf}, Range{1.0f, nan}, Range{3.0e38f, 3.0e38f}, Range{-3.0e38f, 3.0e38f}}) {
    SCOPED_TRACE(std::to_string(r.low) + " to " + std::to_string(r.high));
    for (Axis axis : {Axis::X, Axis::Y}) {
      const AxisLayout layout = axisLayout(axis, r.low, r.high);
      EXPECT_TRUE(std::isfinite(layout.low) && std::isfinite(layout.high));
      EXPECT_LT(layout.low, layout.high);
      EXPECT_FALSE(layout.ticks.empty());
      EXPECT_LE(layout.ticks.size(), 50u);
      for (const AxisTick& tick : layout.ticks) EXPECT_TRUE(std::isfinite(tick.page));
    }
  }
  // A NaN low leaves 10 alone, widened to 9 to 11, with X margins of 0.08.
  EXPECT_FLOAT_EQ(axisLayout(Axis::X, nan, 10.0f).low, 9.0f - 0.08f);
}

}  // namespace
}  // namespace varn
