// The fit range and its points.
#include "peakfit/loop/fit_range.h"

#include <algorithm>

#include "console_line.h"
#include "peakfit/getrlim.h"
#include "peakfit/loop/fit_positions.h"
#include "util/field_format.h"

namespace varn::morvite {

void copyFitPoints(const FitBank& bank, PeakFitState& fit) {
  const auto n = static_cast<std::size_t>(fit.NFPTS);
  fit.XF.assign(n, 0.0f);
  fit.YF.assign(n, 0.0f);
  fit.WF.assign(n, 0.0f);
  fit.YC.assign(n, 0.0f);
  fit.ICODE.assign(n, 0);
  const bool timeOfFlight = bank.scanLetter() == 'T';
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(fit.ICH1 - 1) + i;
    fit.XF[i] = bank.X[k];
    fit.YF[i] = bank.Y[k];
    fit.WF[i] = bank.VAR[k] > 0.0f ? 1.0f / bank.VAR[k] : 1.0f;
    if (!timeOfFlight) continue;
    const float factor = bank.RNORM[k];
    if (factor > 0.0f) {
      fit.YF[i] *= factor;
      fit.WF[i] /= factor * factor;
    } else {
      fit.YF[i] = 0.0f;
      fit.WF[i] = 0.0f;
    }
  }
}

void setDSpacingRange(const FitBank& bank, PeakFitState& fit) {
  const float atMin = dSpacingOf(bank, fit, fit.XMIN);
  const float atMax = dSpacingOf(bank, fit, fit.XMAX);
  const std::string_view letters = bank.kindLetters();
  const bool rising = letters == "NT" || letters == "XE";
  fit.DMIN = rising ? atMin : atMax;
  fit.DMAX = rising ? atMax : atMin;
}

void printFitRange(const PeakFitState& fit) {
  say(fmt::write("(2(A,F10.6))", {" Selected d-spacing range is from", fit.DMIN, " to", fit.DMAX}));
  say(fmt::write("(2(A,F10.4))", {" Selected scan range is from", fit.XMIN, " to", fit.XMAX}));
}

void chooseFitRange(const FitBank& bank, PeakFitState& fit) {
  const float first = bank.X[0];
  const float last = bank.X[static_cast<std::size_t>(bank.NPTS - 1)];
  GETRLIM("Enter minimum and maximum of scan for peak fit", 1, first, last, kExcludeLowerBound, fit.XMIN);
  GETRLIM("Enter maximum of scan for peak fit", 1, fit.XMIN, last, kExcludeLowerBound, fit.XMAX);
  const char scan = bank.scanLetter();
  if (scan == 'T' || scan == 'C' || scan == 'E') {
    // The scheme may place a position just off the bank: the range stays within its channels.
    fit.ICH1 = std::clamp(bankChannelOf(fit, fit.XMIN), 1, bank.NPTS);
    fit.ICH2 = std::clamp(bankChannelOf(fit, fit.XMAX), fit.ICH1, bank.NPTS);
  }
  setDSpacingRange(bank, fit);
  printFitRange(fit);
  fit.NFPTS = fit.ICH2 - fit.ICH1 + 1;
  copyFitPoints(bank, fit);
}

void keepRangeWithinBank(const FitBank& bank, PeakFitState& fit) {
  if (fit.ICH1 + fit.NFPTS - 1 <= bank.NPTS) return;
  if (fit.ICH1 > bank.NPTS) fit.ICH1 = 1;
  fit.ICH2 = bank.NPTS;
  fit.NFPTS = fit.ICH2 - fit.ICH1 + 1;
  fit.XMIN = bank.X[static_cast<std::size_t>(fit.ICH1 - 1)];
  fit.XMAX = bank.X[static_cast<std::size_t>(fit.ICH2 - 1)];
  setDSpacingRange(bank, fit);
  say(" Fit range reached past the end of this bank - range shortened");
}

}  // namespace varn::morvite
