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
  ProfileCurves curves{.count = fit.NFPTS, .x = fit.XF, .y = fit.YF};
  ProfilePlotOptions options{.xmin = fit.XMIN,
                             .xmax = fit.XMAX,
                             .optionBits = fit.IOPT,
                             .titles = *bank.TITLE,
                             .xLabel = fit.XLABEL,
                             .yLabel = fit.YLABEL};
  if (fit.IREF == 0) {
    // Nothing fitted yet: the observed data as a line.
    options.optionBits += kFirstCurveAsLine;
  } else {
    curves.secondCount = -fit.NFPTS;
    curves.x2 = fit.XF;
    curves.y2 = fit.YC;
    curves.codes = fit.ICODE;
    options.reflectionRows = bank.hasKa2() ? kPeakAndKa2TickRow : kPeakTickRow;
  }
  PRFPLT(curves, options);
}

}  // namespace varn::morvite
