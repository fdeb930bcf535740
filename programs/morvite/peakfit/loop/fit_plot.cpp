// The peak fit's plot through the profile plot.
#include "peakfit/loop/fit_plot.h"

#include "plot/profile_plot.h"

namespace varn::morvite {
namespace {

// Tick rows: phase 1 for the peaks (code 4), which the Ka2 points (code 5) share.
constexpr int32_t kPeakTickRow = 4;
constexpr int32_t kPeakAndKa2TickRow = 5;

}  // namespace

void plotFit(const FitBank& bank, const PeakFitState& fit) {
  ProfileCurves curves{.count = fit.fitPointCount, .x = fit.fitPositions, .y = fit.fitObserved};
  ProfilePlotOptions options{.xmin = fit.rangeMin,
                             .xmax = fit.rangeMax,
                             .optionBits = fit.plotFlags,
                             .titles = *bank.captions,
                             .xLabel = fit.xLabel,
                             .yLabel = fit.yLabel};
  if (fit.refined == 0) {
    // Nothing fitted yet: the observed data as a line.
    options.optionBits += kFirstCurveAsLine;
  } else {
    curves.secondCount = -fit.fitPointCount;
    curves.x2 = fit.fitPositions;
    curves.y2 = fit.fitCalculated;
    curves.codes = fit.fitCodes;
    options.reflectionRows = bank.hasKa2() ? kPeakAndKa2TickRow : kPeakTickRow;
  }
  PRFPLT(curves, options);
}

}  // namespace varn::morvite
