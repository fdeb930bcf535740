// Plot labels and title pieces by options and histogram kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_titles.h"

namespace varn::test {
namespace {

using namespace varn::keldran;  // the routines under test

// Pads with spaces up to n, or cuts the text to n when it is longer, because the routines under
// test return fixed-width fields.
std::string padded(std::string text, std::size_t n) {
  text.resize(n, ' ');
  return text;
}

TEST(PlotTitles, AxisLabels) {
  struct Case {
    int32_t idsp, idiv, iwtd;
    const char* type;
    std::string x, y;
  };
  // The label handed in, padded to 20. The "PXX " case shows that an unrecognised histogram type
  // returns it unchanged for both axes.
  const std::string keep = padded("kept", 20);
  const std::vector<Case> cases{
      {1, 0, 0, "PXC ", "D-spacing, A", "Counts"},
      {0, 1, 1, "PXC ", "2-Theta, deg", "Norm. wt. counts"},
      {0, 1, 0, "PXE ", "Energy, keV", "Norm. Counts"},
      {0, 0, 1, "PXE ", "Energy, keV", "Wt. counts"},
      {0, 1, 0, "PNT ", "TOF, msec", "Norm. count/musec"},
      {0, 1, 1, "PNT ", "TOF, msec", "Norm. wt. cts./musec"},
      {0, 0, 0, "PNT ", "TOF, msec", "Counts/musec."},
      {0, 0, 1, "PNT ", "TOF, msec", "Wt. counts/musec."},
      {0, 0, 0, "PXX ", "kept", "kept"},
  };
  for (const Case& c : cases) {
    const HistogramKind kind = histogramKind(c.type);
    // The X label depends only on idsp and the kind: idsp 1 on "PXC " gives D-spacing. The Y label
    // combines idiv (normalised) and iwtd (weighted), and time-of-flight labels add a
    // per-microsecond unit.
    EXPECT_EQ(xAxisLabel(c.idsp, kind, keep), padded(c.x, 20)) << c.type << c.idsp;
    EXPECT_EQ(yAxisLabel(c.idiv, c.iwtd, kind, keep), padded(c.y, 20)) << c.type << c.idiv << c.iwtd;
  }
}

// With no ranges the title is 66 blanks. Only the first scaleRangeCount of the four start/factor
// pairs are written, each as start then factor with an X, so count 2 stops before 30.0. Count 4
// also prints the zero-start range.
TEST(PlotTitles, ScalingLineStopsAtTheLastRange) {
  PlotOptions o;
  EXPECT_EQ(scalingTitle(o), std::string(66, ' '));
  o.scaleRangeCount = 2;
  o.scaleRangeStarts = {10.0f, 20.0f, 30.0f, 0.0f};
  o.scaleRangeFactors = {2.0f, 4.0f, 8.0f, 1.0f};
  EXPECT_EQ(scalingTitle(o), padded("Scaling: 10.0(  2.0X)  20.0(  4.0X) ", 66));
  o.scaleRangeCount = 4;
  EXPECT_EQ(scalingTitle(o), padded("Scaling: 10.0(  2.0X)  20.0(  4.0X)  30.0(  8.0X)   0.0(  1.0X) ", 66));
}

TEST(PlotTitles, CurveDescription) {
  struct Case {
    int32_t idiff, icalav, iwtd;
    std::string_view text;
  };
  // idiff outranks icalav (1,1,0 gives the difference text). iwtd changes the text only when a
  // calculated or difference curve is shown, so (0,0,1) still reads as the observed profile.
  const std::vector<Case> cases{
      {0, 0, 0, " Observed Profile         "}, {0, 0, 1, " Observed Profile         "},
      {1, 0, 0, " Obsd. and Diff. Profiles "}, {1, 1, 0, " Obsd. and Diff. Profiles "},
      {0, 1, 0, " Obsd. and Calc. Profiles "}, {0, 1, 1, " Obsd. and Diff. Wt. Prf. "},
      {1, 0, 1, " Obsd. and Diff. Wt. Prf. "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(curveDescription(c.idiff, c.icalav, c.iwtd), c.text) << c.idiff << c.icalav << c.iwtd;
}

}  // namespace
}  // namespace varn::test
