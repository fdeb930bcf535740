// The profile plot's pure pieces: the index range shown, thinning and the automatic Y scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plot/profile_plot.h"
#include "plot/profile_scaling.h"
#include "plot/profile_thinning.h"

namespace varn {
namespace {

using Floats = std::vector<float>;
using Indices = std::vector<int32_t>;

// Tests the profile plot's helpers that need no device. shownIndices picks the first and last
// index shown for an X range in either data direction. thinningStep derives a step from the data,
// the range and a point cap, and thinnedIndices uses that step, the cap and a mark rule to choose
// the points kept. automaticScaling turns the curves, their index ranges and the previous scaling
// into Y limits, a tick spacing, a tick-row height and a difference base. highestPhase maps
// reflection bits to a phase number.
TEST(ProfilePoints, ShownIndexRange) {
  struct Case {
    const char* name;
    Floats x;
    float xl, xu;
    int32_t first, last;
  };
  const Floats up{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Floats down{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  // Ascending data reach back two points before the first one inside, even when the lower limit
  // falls exactly on a point: a limit of 3.0 gives index 0. A range past the data keeps the last
  // two points. Descending data do not reach back: 4.5 to 7.5 gives indices 3 to 5, which are x =
  // 7, 6, 5.
  for (const Case& c :
       {Case{"two points before the first inside", up, 4.5f, 7.5f, 2, 6},
        Case{"range on data points", up, 3.0f, 7.0f, 0, 6}, Case{"whole curve", up, 1.0f, 10.0f, 0, 9},
        Case{"cut at the first point", up, 1.5f, 10.0f, 0, 9}, Case{"range beyond the data", up, 20.0f, 30.0f, 8, 9},
        Case{"descending: first not above XU, last not below XL", down, 4.5f, 7.5f, 3, 5},
        Case{"descending whole curve", down, 1.0f, 10.0f, 0, 9}}) {
    SCOPED_TRACE(c.name);
    // Data are treated as descending when the last x is below the first.
    const IndexRange r = shownIndices(c.x, c.xl, c.xu, c.x.back() < c.x.front());
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.last, c.last);
  }
}

TEST(ProfilePoints, ThinningMarks) {
  struct Case {
    const char* name;
    Floats x;
    float step;
    int32_t nmax;
    MarkRule rule;
    Indices expected;
  };
  const Floats jump{0, 5, 5.5f, 6.5f, 7};
  // clang-format off
  for (const Case& c : {
           // FromFirstPoint places marks at 1, 5.5 and 10. The first points at or past these marks
           // are x = 1, 6 and 10, which are indices 0, 5 and 9.
           Case{"marks spread by steps from the first point", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4.5f, 3,
                MarkRule::FromFirstPoint, {0, 5, 9}},
           Case{"descending data", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, -3.0f, 4, MarkRule::FromFirstPoint, {0, 3, 6, 9}},
           Case{"mark never behind a taken point", jump, 2.0f, 10, MarkRule::FromFirstPoint, {0, 1, 2, 3}},
           Case{"difference marks advance from the last mark", jump, 2.0f, 10, MarkRule::FromLastMark, {0, 1, 2, 4}},
           Case{"points beyond nmax replace the last", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.0f, 3, MarkRule::FromLastMark,
                {0, 1, 9}},
       }) {
    // clang-format on
    SCOPED_TRACE(c.name);
    // Every case thins over the whole vector.
    const IndexRange all{0, static_cast<int32_t>(c.x.size()) - 1};
    EXPECT_EQ(thinnedIndices(c.x, all, c.step, c.nmax, c.x.back() < c.x.front(), c.rule), c.expected);
  }
}

TEST(ProfilePoints, DenseCurveThinsToAboutNmaxAndSparseStaysWhole) {
  struct Case {
    int32_t points, nmax;
    std::size_t atLeast, atMost;
  };
  // 20000 points at the low cap come out at 4990 to 5000 points, the high cap keeps all 20000, and
  // 3000 points under the low cap stay whole.
  for (const Case& c : {Case{20000, kLowResolutionPoints, 4990, 5000}, Case{20000, kHighResolutionPoints, 20000, 20000},
                        Case{3000, kLowResolutionPoints, 3000, 3000}}) {
    SCOPED_TRACE(c.points);
    Floats x(static_cast<std::size_t>(c.points));
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = 10.0f + 0.01f * static_cast<float>(i);
    const IndexRange all{0, c.points - 1};
    // The step comes from thinningStep, so this checks that the two functions work together to
    // reach the cap.
    const Indices taken = thinnedIndices(x, all, thinningStep(x, all, c.nmax), c.nmax, false, MarkRule::FromFirstPoint);
    EXPECT_GE(taken.size(), c.atLeast);
    EXPECT_LE(taken.size(), c.atMost);
    EXPECT_EQ(taken.front(), 0);
  }
}

TEST(ProfilePoints, AutomaticScaling) {
  struct Case {
    const char* name;
    Floats y, y2;
    bool difference;
    int32_t phases;
    float yl, yu, tickh, yref, ydif;
  };
  // Infinite and NaN values check that values which are not finite are skipped.
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // previous tick row height 70 and difference base 80 stay where the plot needs no tick rows or difference.
  // clang-format off
  for (const Case& c : {
           Case{"first curve alone", {1, 5, 3}, {}, false, 0, 1.0f, 5.0f, 0.1f, 70.0f, 80.0f},
           Case{"three tick rows below the curves", {1, 5, 3}, {}, false, 3, 0.6f, 5.0f, 0.1f, 0.7f, 80.0f},
           Case{"difference below", {10, 20, 30}, {8, 25, 30}, true, 0, -0.1f, 30.0f, 0.55f, 70.0f, 6.0f},
           Case{"a zero first difference does not set the range", {10, 20}, {10, 15}, true, 0, 9.5f, 20.0f, 0.25f,
                70.0f, 5.0f},
           Case{"second curve only where positive", {1, 2}, {-100, 3}, false, 0, 1.0f, 3.0f, 0.05f, 70.0f, 80.0f},
           Case{"difference only where the second curve is positive", {10, 20}, {8, 0}, true, 0, 7.4f, 20.0f, 0.3f,
                70.0f, 6.0f},
           Case{"values that are not finite are skipped", {1, inf, nan, 3}, {}, false, 0, 1.0f, 3.0f, 0.05f, 70.0f,
                80.0f},
           Case{"flat curve", {5, 5}, {}, false, 0, 5.0f, 6.0f, 0.0f, 70.0f, 80.0f},
       }) {
    // clang-format on
    SCOPED_TRACE(c.name);
    const int32_t n = static_cast<int32_t>(c.y.size());
    const int32_t n2 = static_cast<int32_t>(c.y2.size());
    ProfileScaling previous;
    previous.tickRowHeight = 70.0f;
    previous.differenceBase = 80.0f;
    // The third range covers the points the two curves share and feeds the difference; {0, -1}
    // leaves it empty.
    const ScalingInput in{c.y,          c.y2,     {0, n - 1},  {0, n2 - 1}, {0, std::min(n, n2) - 1},
                          c.difference, c.phases, c.phases > 0};
    const ProfileScaling s = automaticScaling(in, previous);
    EXPECT_FLOAT_EQ(s.yLow, c.yl);
    EXPECT_FLOAT_EQ(s.yHigh, c.yu);
    EXPECT_FLOAT_EQ(s.tickSpacing, c.tickh);
    EXPECT_FLOAT_EQ(s.tickRowHeight, c.yref);
    EXPECT_FLOAT_EQ(s.differenceBase, c.ydif);
  }
}

TEST(ProfilePoints, SecondCurveScaledOverItsOwnRange) {
  // A short second curve on its own grid: only its points in range count.
  const Floats y{1, 2, 3, 4};
  const Floats y2{50, 9, 100};
  // Only index 1 of the second curve is in range, so its 9 sets the top limit and the values 50
  // and 100 are ignored.
  const ScalingInput in{y, y2, {0, 3}, {1, 1}, {0, -1}, false, 0, false};
  const ProfileScaling s = automaticScaling(in, ProfileScaling{});
  EXPECT_FLOAT_EQ(s.yLow, 1.0f);
  EXPECT_FLOAT_EQ(s.yHigh, 9.0f);
}

TEST(ProfilePoints, HighestPhase) {
  EXPECT_EQ(highestPhase(0), 0);
  EXPECT_EQ(highestPhase(16), 3);
  EXPECT_EQ(highestPhase(4 | 1024), 9);
  // Bit k gives phase k − 1 for bits from 4 upward (16 gives 3, 1024 gives 9). Bits 1 and 2 alone
  // give 0.
  EXPECT_EQ(highestPhase(2 | 1), 0);
}

}  // namespace
}  // namespace varn
