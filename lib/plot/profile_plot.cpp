// The profile plot: scaling, curves, difference, reflection rows, cursor and the redraw loop.
#include "plot/profile_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "input/dialogue.h"
#include "plot/axes.h"
#include "plot/frame.h"
#include "plot/markers.h"
#include "plot/pen.h"
#include "plot/plot_cursor.h"
#include "plot/plot_finish.h"
#include "plot/plot_range.h"
#include "plot/plot_windows.h"
#include "plot/polylines.h"
#include "plot/profile_scaling.h"
#include "plot/profile_thinning.h"

namespace varn {

namespace {

constexpr int32_t kPhases = 9;
// PRFPLT's redraw loop ends as soon as PLTRNG leaves the mode at this value.
constexpr char kNoFurtherPlot = ' ';  // the scaling PLTRNG returns for an empty range answer

// The arguments of one call, cut to what the arrays hold.
struct Profile {
  std::span<const float> x, y;    // first curve
  std::span<const float> x2, y2;  // second curve, or the error values
  int32_t givenSecondCount = 0;   // the second count as given: its sign asks for the difference
  int32_t optionBits = 0;
  // Phase bits of the tick rows to draw; 0 draws none and also turns off the flattening of
  // excluded points in the difference curve.
  int32_t reflectionRows = 0;
  // May be shorter than the first curve; code() treats the missing entries as 0.
  std::span<const int32_t> codes;
  int32_t maxPoints = kLowResolutionPoints;
  bool errorBars = false;
  // Decided in PRFPLT from the two end points only.
  bool descending = false;

  // A nonzero count with error bars means x2 and y2 hold error values, so there is no second curve
  // to draw.
  bool secondCurve() const { return givenSecondCount != 0 && !errorBars; }
  bool differenceCurve() const { return givenSecondCount < 0 && !errorBars; }
  int32_t code(int32_t j) const {
    return j < static_cast<int32_t>(codes.size()) ? codes[static_cast<std::size_t>(j)] : 0;
  }
  // An error value of the first curve's point j: 0 beyond the values given.
  static float errorValue(std::span<const float> values, int32_t j) {
    return j < static_cast<int32_t>(values.size()) ? values[static_cast<std::size_t>(j)] : 0.0f;
  }
};

// Points as the primitives take them.
struct Points {
  std::vector<float> x, y, xErrors, yErrors;
  // Room for n points at once: a curve has up to 90000.
  explicit Points(std::size_t n = 0) {
    x.reserve(n);
    y.reserve(n);
  }
  void add(float pointX, float pointY) {
    x.push_back(pointX);
    y.push_back(pointY);
  }
  int32_t size() const { return static_cast<int32_t>(x.size()); }
};

// Turns a 32-bit index from an IndexRange or a thinned list into a span subscript.
std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// Mode 'S' repeats the saved scaling, 'R' takes the limits the range dialogue handed back, and any
// other mode scales from the data. Only 'R' and automatic scaling update saved, so 'S' repeats the
// last of those. For example, 'R' with revised limits 2 and 2 gives yLow 2 and yHigh 3.
void setScaling(char mode, const Profile& p, IndexRange shown, IndexRange shown2, IndexRange difference) {
  ProfilePlotState& state = profilePlotState();
  ProfileScaling& s = state.current;
  if (mode == 'S') {
    // The saved tickSpacing is not kept up to date, so the current spacing survives the restore.
    const float tickh = s.tickSpacing;
    s = state.saved;
    s.tickSpacing = tickh;
    return;
  }
  if (mode == 'R') {
    s.yLow = state.revisedYLow;
    s.yHigh = state.revisedYHigh;
    if (s.yHigh <= s.yLow) s.yHigh = s.yLow + 1.0f;
    // The tick rows and the difference base are asked for only when this plot draws them.
    if (p.reflectionRows != 0) {
      ASKREA("Enter location and spacing for reflection markers", 0, s.tickRowHeight);
      ASKREA("Enter spacing for reflection markers", 1, s.tickSpacing);
    }
    if (p.differenceCurve()) ASKREA("Enter location for difference curve", 0, s.differenceBase);
  } else {
    // With error bars, y2 holds error values, so an empty span keeps them out of the limits.
    ScalingInput in{p.y,
                    p.secondCurve() ? p.y2 : std::span<const float>(),
                    shown,
                    shown2,
                    difference,
                    p.differenceCurve(),
                    highestPhase(p.reflectionRows),
                    p.reflectionRows != 0};
    s = automaticScaling(in, s);
  }
  state.saved = s;
}

// The error arrays are filled only with error bars. An error value of 0.3 is passed as 0.6, a
// point beyond the given error values gets 0, and a direction whose bit is off gets 0 for every
// point.
void drawFirstCurve(const Profile& p, IndexRange shown, float step) {
  const std::vector<int32_t> taken =
      thinnedIndices(p.x, shown, step, p.maxPoints, p.descending, MarkRule::FromFirstPoint);
  Points pts(taken.size());
  for (int32_t j : taken) pts.add(p.x[at(j)], p.y[at(j)]);
  if (p.errorBars) {
    pts.xErrors.reserve(taken.size());
    pts.yErrors.reserve(taken.size());
    for (int32_t j : taken) {
      pts.xErrors.push_back((p.optionBits & kHorizontalErrorBars) != 0 ? 2.0f * Profile::errorValue(p.x2, j) : 0.0f);
      pts.yErrors.push_back((p.optionBits & kVerticalErrorBars) != 0 ? 2.0f * Profile::errorValue(p.y2, j) : 0.0f);
    }
  }
  // The second curve takes the opposite value, so exactly one of the two curves gets this form.
  const int32_t lineStep = (p.optionBits & kFirstCurveAsLine) != 0 ? 0 : -1;
  // The marker is set before the empty check, so it changes even when nothing is drawn.
  PLTSYM((p.optionBits & kPlusMarkers) != 0 ? 2 : 0, 0.1f);
  if (pts.size() == 0) return;
  PLTPEN(1, 0, 2);
  if (p.errorBars) {
    PLTEBL(pts.x, pts.y, pts.xErrors, pts.yErrors, pts.size(), lineStep);
  } else {
    PLTLIN(pts.x, pts.y, pts.size(), lineStep);
  }
}

void drawSecondCurve(const Profile& p, IndexRange shown2, float step2) {
  const std::vector<int32_t> taken =
      thinnedIndices(p.x2, shown2, step2, p.maxPoints, p.descending, MarkRule::FromFirstPoint);
  Points pts(taken.size());
  for (int32_t j : taken) pts.add(p.x2[at(j)], p.y2[at(j)]);
  if (pts.size() == 0) return;
  PLTPEN(1, 0, 4);
  // This is the reverse of the first curve's lineStep.
  PLTLIN(pts.x, pts.y, pts.size(), (p.optionBits & kFirstCurveAsLine) != 0 ? -1 : 0);
}

// Pairs y[j] with y2[j] by index, at the second curve's X, shifted onto the base line. For
// example, with base 0.5, y 3 and y2 2.2, the point is at 1.3. With tick rows, a point coded as
// excluded lies on the base line.
void drawDifference(const Profile& p, IndexRange difference, float step2) {
  const float base = profilePlotState().current.differenceBase;
  const std::vector<int32_t> taken =
      thinnedIndices(p.x2, difference, step2, p.maxPoints, p.descending, MarkRule::FromLastMark);
  Points pts(taken.size());
  for (int32_t j : taken) {
    const bool flattened = p.reflectionRows != 0 && (p.code(j) & kExcludedPoint) != 0;
    pts.add(p.x2[at(j)], flattened ? base : base + p.y[at(j)] - p.y2[at(j)]);
  }
  // With no point of the second curve in range there is neither a curve nor a base line.
  if (pts.size() == 0) return;
  PLTPEN(1, 0, 6);
  PLTLIN(pts.x, pts.y, pts.size(), 0);
  // The base line spans exactly the X of the first and last difference points drawn.
  const std::vector<float> baseX{pts.x.front(), pts.x.back()};
  const std::vector<float> baseY{base, base};
  PLTPEN(5, 0, 1);
  PLTLIN(baseX, baseY, 2, 0);
}

// One row of ticks per phase, no two closer than the first curve's thinning step.
void drawReflectionRows(const Profile& p, IndexRange shown, float step) {
  const ProfileScaling& s = profilePlotState().current;
  // The step is negative for descending data, but the gap between ticks is compared as a distance.
  const float spacing = std::fabs(step);
  for (int32_t phase = 1; phase <= kPhases; ++phase) {
    if ((p.reflectionRows & phaseBit(phase)) == 0) continue;
    Points ticks;
    // With row height -2 and spacing 0.5, phase 3's row lies at -1.
    const float height = s.tickRowHeight + static_cast<float>(phase - 1) * s.tickSpacing;
    for (int32_t j = shown.first; j <= shown.last; ++j) {
      if ((p.code(j) & phaseBit(phase)) == 0) continue;
      // A tick closer than one step to the last kept tick of the same row is dropped.
      if (ticks.size() > 0 && std::fabs(p.x[at(j)] - ticks.x.back()) < spacing) continue;
      ticks.add(p.x[at(j)], height);
    }
    if (ticks.size() == 0) continue;
    PLTPEN(1, 0, phase);
    PLTSYM(1, 0.1f);
    PLTLIN(ticks.x, ticks.y, ticks.size(), -1);
  }
}

// Scaling must come before PLTAXS, which takes its Y limits; the curves, rows and cursor follow,
// and PLTFIN ends the plot.
void drawPlot(const Profile& p, char mode, float xLow, float xHigh, const std::array<std::string, 3>& titles,
              const std::string& xLabel, const std::string& yLabel) {
  const IndexRange shown = shownIndices(p.x, xLow, xHigh, p.descending);
  // {0, -1} has a count of 0, so the thinning and scaling loops skip it.
  IndexRange shown2{0, -1};
  if (p.secondCurve()) shown2 = shownIndices(p.x2, xLow, xHigh, p.descending);
  // The difference pairs the curves point by point, so it ends with the shorter of the two.
  IndexRange difference{0, -1};
  // For example, if shown2 is 10..50 and the first curve has 40 points, the difference covers
  // 10..39.
  if (p.differenceCurve()) difference = {shown2.first, std::min(shown2.last, static_cast<int32_t>(p.x.size()) - 1)};

  setScaling(mode, p, shown, shown2, difference);
  const ProfileScaling& s = profilePlotState().current;
  PLTBEG();
  PLTFRM(titles, xLabel, yLabel);
  PLTAXS(xLow, xHigh, s.yLow, s.yHigh);

  // This step also spaces the ticks of the reflection rows.
  const float step = thinningStep(p.x, shown, p.maxPoints);
  drawFirstCurve(p, shown, step);
  if (p.secondCurve()) {
    // The difference curve is thinned with the second curve's step, since its X values come from
    // that curve.
    const float step2 = thinningStep(p.x2, shown2, p.maxPoints);
    drawSecondCurve(p, shown2, step2);
    if (p.differenceCurve()) drawDifference(p, difference, step2);
  }
  if (p.reflectionRows != 0) drawReflectionRows(p, shown, step);
  if ((p.optionBits & kCursorReadout) != 0) cursorReadout();
  PLTFIN();
}

}  // namespace

// Searches from phase 9 down; rows for phases 2 and 5 give 5.
int32_t highestPhase(int32_t reflectionRows) {
  for (int32_t phase = kPhases; phase >= 1; --phase) {
    if ((reflectionRows & phaseBit(phase)) != 0) return phase;
  }
  return 0;
}

void PRFPLT(const ProfileCurves& curves, const ProfilePlotOptions& options) {
  const std::size_t firstCount =
      std::min({static_cast<std::size_t>(std::max(curves.count, 0)), curves.x.size(), curves.y.size()});
  // A negative count or empty arrays give no first point, and nothing is drawn.
  if (firstCount < 1) return;

  const int32_t optionBits = options.optionBits;
  Profile p;
  p.x = curves.x.first(firstCount);
  p.y = curves.y.first(firstCount);
  p.givenSecondCount = curves.secondCount;
  p.optionBits = optionBits;
  p.reflectionRows = options.reflectionRows;
  p.codes = curves.codes;
  p.maxPoints = options.highResolution ? kHighResolutionPoints : kLowResolutionPoints;
  p.errorBars = (optionBits & (kHorizontalErrorBars | kVerticalErrorBars)) != 0;
  p.descending = p.x[firstCount - 1] < p.x[0];
  // The count is widened before abs, so the most negative 32-bit count cannot overflow.
  const auto magnitude2 = static_cast<std::size_t>(std::abs(static_cast<int64_t>(curves.secondCount)));
  const std::span<const float> x2 = curves.x2, y2 = curves.y2;
  // Error arrays are cut each to its own length, since errorValue gives 0 past either end. Curve
  // arrays are cut to their common length, and an empty second curve clears the count so that
  // neither a second curve nor a difference is drawn.
  if (p.errorBars) {
    p.x2 = x2.first(std::min(magnitude2, x2.size()));
    p.y2 = y2.first(std::min(magnitude2, y2.size()));
  } else {
    const std::size_t secondCount = std::min({magnitude2, x2.size(), y2.size()});
    p.x2 = x2.first(secondCount);
    p.y2 = y2.first(secondCount);
    if (secondCount == 0) p.givenSecondCount = 0;
  }

  ProfilePlotState& state = profilePlotState();
  const float xMin = options.xmin, xMax = options.xmax;
  float xLow = xMin, xHigh = xMax;
  char mode = 'A';
  if ((optionBits & kAskRangeFirst) != 0) {
    PLTRNG(xMin, xMax, mode, xLow, xHigh, state.current.yLow, state.current.yHigh, state.revisedYLow,
           state.revisedYHigh);
    if (mode == 'S') mode = 'A';  // nothing to repeat yet
    if (mode == kNoFurtherPlot) return;
  }
  for (;;) {
    // An empty or inverted range falls back to the whole data range. For example, xmin = xmax = 0
    // on ascending data gives x[0]..x[last].
    if (!p.descending && xLow >= xHigh) {
      xLow = p.x[0];
      xHigh = p.x[firstCount - 1];
    }
    // For descending data, the last point is the low end of the range.
    if (p.descending && xHigh <= xLow) {
      xLow = p.x[firstCount - 1];
      xHigh = p.x[0];
    }
    drawPlot(p, mode, xLow, xHigh, options.titles, options.xLabel, options.yLabel);
    // Each pass redraws with the mode and range the dialogue leaves behind.
    PLTRNG(xMin, xMax, mode, xLow, xHigh, state.current.yLow, state.current.yHigh, state.revisedYLow,
           state.revisedYHigh);
    // Only the empty answer ends the plot: a kept or default range may be a single X (one point, or
    // a caller's default range of zero width) and is drawn again as asked.
    if (mode == kNoFurtherPlot) return;
  }
}

}  // namespace varn
