// The peak fit's plot through the profile plot.
#include "peakfit/loop/fit_plot.h"

#include "plot/profile_plot.h"

namespace varn::morvite {
namespace {

// Tick rows: phase 1 for the peaks (code 4), which the Ka2 points (code 5) share.
constexpr int32_t kPeakTickRow = 4;
constexpr int32_t kPeakAndKa2TickRow = 5;
constexpr int32_t kAtMost5000Points = 0;

}  // namespace

void plotFit(const FitBank& bank, const PeakFitState& fit) {
  if (fit.IREF == 0) {
    // Nothing fitted yet: the observed data as a line.
    PRFPLT(fit.NFPTS, fit.XF, fit.YF, fit.XMIN, fit.XMAX, 0, {}, {}, fit.IOPT + kFirstCurveAsLine, *bank.TITLE,
           fit.XLABEL, fit.YLABEL, 0, {}, kAtMost5000Points);
    return;
  }
  PRFPLT(fit.NFPTS, fit.XF, fit.YF, fit.XMIN, fit.XMAX, -fit.NFPTS, fit.XF, fit.YC, fit.IOPT, *bank.TITLE, fit.XLABEL,
         fit.YLABEL, bank.hasKa2() ? kPeakAndKa2TickRow : kPeakTickRow, fit.ICODE, kAtMost5000Points);
}

}  // namespace varn::morvite
