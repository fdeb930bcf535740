// The profile plot as a whole without a screen: range and scaling dialogue, what reaches the
// PostScript file, thinning, pens and the scaling state kept between calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "plot/graphics_options.h"
#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/plot_fixture.h"
#include "plot/plot_range.h"
#include "plot/plot_windows.h"
#include "plot/profile_plot.h"
#include "plot/profile_scaling.h"
#include "support/console_capture.h"

namespace varn {
namespace {

using test::ConsoleCapture;
using Floats = std::vector<float>;

const std::array<std::string, 3> kTitle{"Test profile", "second caption", "third caption"};

// A peak on a flat base over 10..10 + 0.01 (n - 1).
struct Curve {
  Floats x, y;
  explicit Curve(std::size_t n, float height = 100.0f) : x(n), y(n) {
    for (std::size_t i = 0; i < n; ++i) {
      x[i] = 10.0f + 0.01f * static_cast<float>(i);
      const float d = (x[i] - x[n / 2]) * 10.0f;
      y[i] = 5.0f + height / (1.0f + d * d);
    }
  }
};

class ProfilePlotTest : public test::PlotTest {
 protected:
  // Runs the option dialogue (screen Z, the hardcopy form) and one call of PRFPLT with the answers
  // given; returns what the dialogue wrote after the option questions.
  std::string plot(const std::string& form, const std::string& answers, const Curve& c, int32_t iopt, int32_t n2 = 0,
                   const Floats& x2 = {}, const Floats& y2 = {}, int32_t irefl = 0,
                   const std::vector<int32_t>& icode = {}, int32_t ires = 0) {
    ConsoleCapture console("Z\n" + form + "\n" + answers);
    GRFOPT("TEST");
    const std::size_t optionsEnd = console.out().size();
    PRFPLT({.count = static_cast<int32_t>(c.x.size()),
            .x = c.x,
            .y = c.y,
            .secondCount = n2,
            .x2 = x2,
            .y2 = y2,
            .codes = icode},
           {.xmin = c.x.front(),
            .xmax = c.x.back(),
            .optionBits = iopt,
            .titles = kTitle,
            .xLabel = "X label",
            .yLabel = "Y label",
            .reflectionRows = irefl,
            .highResolution = ires != 0});
    PLTCLS();
    return console.out().substr(optionsEnd);
  }

  std::vector<std::string> lines(const std::string& file) {
    std::istringstream in(dir.read(file));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  // Lines of the file that draw to a point ("x y l").
  long draws(const std::string& file) {
    const auto all = lines(file);
    return std::count_if(all.begin(), all.end(),
                         [](const std::string& l) { return l.size() == 12 && l.substr(10) == " l"; });
  }
};

const std::string kRangePrompt = " Give X-min and X-max for next plot\n  (default plot=\"0 0\" & <CR> for no plot) >";
const std::string kXmaxPrompt = " Give X-max for new plot >";
const std::string kScalingPrompt = " Type of scaling desired (<?>,A,R,S) >";

long pages(const std::string& text) {
  long n = 0;
  for (std::size_t at = 0; (at = text.find("%%Page: ", at)) != std::string::npos; ++at) ++n;
  return n;
}

TEST_F(ProfilePlotTest, EmptyFirstRangeAnswerPlotsNothing) {
  const std::string out = plot("B", "\n", Curve(50), kAskRangeFirst);
  EXPECT_EQ(out, kRangePrompt);
  EXPECT_FALSE(std::filesystem::exists(dir.file("TEST.PS")));
}

TEST_F(ProfilePlotTest, RangeAndScalingDialogue) {
  // Not increasing, not a number, "/" keeps the range, a wrong scaling letter, then "S" (as "A" the
  // first time); a new range with revised limits; "0 0" with automatic scaling; an empty answer ends.
  const std::string out = plot("B", "5\n2\nabc\n/\nx\nS\n10.1 10.3\nR\n1 2\n0 0\nA\n\n", Curve(50), kAskRangeFirst);
  const std::string expected = kRangePrompt + kXmaxPrompt + " TMIN must be smaller than TMAX. Try again\n" +
                               kRangePrompt + " *** Uninterpretable string abc          - ERROR - ***\n" +
                               kRangePrompt + kScalingPrompt + " A = automatic, R = revise, S = same Y-axis scaling\n" +
                               kScalingPrompt + kRangePrompt + kScalingPrompt + " Enter new YMIN and YMAX >" +
                               kRangePrompt + kScalingPrompt + kRangePrompt;
  EXPECT_EQ(out, expected);
  EXPECT_EQ(pages(dir.read("TEST.PS")), 3);
  // The revised limits are kept for the next call, and saved for "S".
  const ProfilePlotState& state = profilePlotState();
  EXPECT_FLOAT_EQ(state.revisedYLow, 1.0f);
  EXPECT_FLOAT_EQ(state.revisedYHigh, 2.0f);
  EXPECT_GT(state.current.yHigh, 100.0f);  // the last plot was scaled automatically again
  EXPECT_FLOAT_EQ(state.saved.yHigh, state.current.yHigh);
}

TEST_F(ProfilePlotTest, ScalingStateCarriesToTheNextCall) {
  // First call: revised limits 1 to 2. Second call: "R" offers them as defaults, "S" repeats them.
  plot("B", "/\nR\n1 2\n\n", Curve(50), kAskRangeFirst);
  ConsoleCapture console("/\nR\n/\n/\nS\n\n");
  const Curve c(50);
  PRFPLT({.count = 50, .x = c.x, .y = c.y},
         {.optionBits = kAskRangeFirst, .titles = kTitle, .xLabel = "X", .yLabel = "Y"});
  EXPECT_FLOAT_EQ(profilePlotState().current.yLow, 1.0f);
  EXPECT_FLOAT_EQ(profilePlotState().current.yHigh, 2.0f);
}

TEST_F(ProfilePlotTest, ARangeOfOneXIsDrawnAgainUntilTheEmptyAnswer) {
  struct Case {
    const char* name;
    std::size_t points;
    float xmin, xmax;
    std::string answers;
  };
  for (const Case& c : {Case{"one point, range kept", 1, 10.0f, 10.0f, "/\nA\n\n"},
                        Case{"default range of zero width", 50, 0.0f, 0.0f, "0 0\nS\n\n"}}) {
    SCOPED_TRACE(c.name);
    freshRun();
    std::filesystem::remove(dir.file("TEST.PS"));
    ConsoleCapture console("Z\nB\n" + c.answers);
    GRFOPT("TEST");
    const std::size_t optionsEnd = console.out().size();
    const Curve curve(c.points);
    PRFPLT({.count = static_cast<int32_t>(c.points), .x = curve.x, .y = curve.y},
           {.xmin = c.xmin, .xmax = c.xmax, .titles = kTitle, .xLabel = "X", .yLabel = "Y"});
    PLTCLS();
    EXPECT_EQ(console.out().substr(optionsEnd), kRangePrompt + kScalingPrompt + kRangePrompt);
    EXPECT_EQ(pages(dir.read("TEST.PS")), 2);
  }
}

TEST_F(ProfilePlotTest, DefaultRangeRestoredByZeroZero) {
  float xlo = 3.0f, xhi = 4.0f, ynlo = 0.0f, ynhi = 0.0f;
  char scale = '?';
  ConsoleCapture console("0 0\nA\n");
  PLTRNG(-1.0f, 7.0f, scale, xlo, xhi, 0.0f, 1.0f, ynlo, ynhi);
  EXPECT_EQ(scale, 'A');
  EXPECT_EQ(xlo, -1.0f);
  EXPECT_EQ(xhi, 7.0f);
}

TEST_F(ProfilePlotTest, RevisedLimitsMustIncrease) {
  float xlo = 3.0f, xhi = 4.0f, ynlo = 0.0f, ynhi = 0.0f;
  char scale = ' ';
  ConsoleCapture console("/\nr\n5 2\n2 5\n");
  PLTRNG(0.0f, 0.0f, scale, xlo, xhi, 0.0f, 1.0f, ynlo, ynhi);
  EXPECT_EQ(scale, 'R');
  EXPECT_EQ(ynlo, 2.0f);
  EXPECT_EQ(ynhi, 5.0f);
  EXPECT_EQ(console.out(), kRangePrompt + kScalingPrompt + " Enter new YMIN and YMAX >" +
                               " YMIN must be less than YMAX, try again\n Enter new YMIN and YMAX >");
}

TEST_F(ProfilePlotTest, ThinnedToNmaxUnlessHighResolution) {
  const Curve c(20000);
  plot("B", "\n", c, kFirstCurveAsLine);
  const long low = draws("TEST.PS");
  std::filesystem::remove(dir.file("TEST.PS"));
  freshRun();
  plot("B", "\n", c, kFirstCurveAsLine, 0, {}, {}, 0, {}, 1);
  const long high = draws("TEST.PS");
  // The frame, ticks and the rest are the same in both; the curve has about 5000 or all 20000 points.
  EXPECT_GE(high - low, 14999);
  EXPECT_LE(high - low, 15009);
}

TEST_F(ProfilePlotTest, PensOfCurvesDifferenceBaseLineAndTickRows) {
  const Curve c(60);
  Floats y2 = c.y;
  for (float& v : y2) v *= 0.9f;
  std::vector<int32_t> icode(60, 0);
  icode[20] = 4 | 16;  // a reflection of phases 1 and 3
  plot("D", "\n", c, kFirstCurveAsLine, -60, c.x, y2, 4 | 16, icode);
  std::vector<std::string> pens;
  for (const std::string& line : lines("TEST.PS")) {
    if (line.ends_with(" srgb") || line.ends_with(" sd")) pens.push_back(line);
  }
  const auto colour = [](int32_t c) {
    PenMemory fresh;
    std::string out;
    hardcopyWriter("D")->pen(out, fresh, Pen{1, false, c});
    return test::linesOf(out).front();
  };
  // First curve 2, second 4, difference 6, dashed base line in 1, then the rows of phases 1 and 3.
  const std::vector<std::string> expected{colour(2),          colour(4), colour(6), colour(1),
                                          "[32 8 8 8] 16 sd", "[] 0 sd", colour(3)};
  ASSERT_GE(pens.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(pens.end() - static_cast<long>(expected.size()), pens.end()), expected);
}

TEST_F(ProfilePlotTest, CursorEndsAtOnceWithoutScreen) {
  const std::string out = plot("B", "\n", Curve(50), kCursorReadout);
  EXPECT_EQ(out, kRangePrompt);
  // The help line stays off paper.
  EXPECT_EQ(dir.read("TEST.PS").find("Mouse (keyboard)"), std::string::npos);
}

TEST_F(ProfilePlotTest, NoPointsNoPlot) {
  ConsoleCapture console("Z\nB\n");
  GRFOPT("TEST");
  PRFPLT({}, {.optionBits = kAskRangeFirst, .titles = kTitle, .xLabel = "X", .yLabel = "Y"});
  EXPECT_EQ(console.out().find("Give X-min"), std::string::npos);
}

}  // namespace
}  // namespace varn
