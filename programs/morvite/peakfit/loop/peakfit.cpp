// The peak fit's entry: units and labels, the profile set, a fresh start or the continuation of the
// last fit, then the command loop.
#include "peakfit/loop/peakfit.h"

#include "console_line.h"
#include "input/dialogue.h"
#include "peakfit/loop/fit_range.h"
#include "peakfit/loop/peak_fit_commands.h"
#include "peakfit/loop/peak_list_commands.h"
#include "peakfit/loop/profile_sets.h"
#include "util/fixed_text.h"

namespace varn::morvite {
namespace {

void setUnitsAndLabels(const FitBank& bank, PeakFitState& fit) {
  fit.YLABEL = fixedText("Counts", kFitLabelLength);
  switch (bank.scanLetter()) {
    case 'T':
      fit.UFAC = 1000.0f;  // milliseconds to microseconds
      fit.XLABEL = fixedText("TOF, msec", kFitLabelLength);
      fit.YLABEL = fixedText("Norm. counts/musec.", kFitLabelLength);
      break;
    case 'C':
      fit.UFAC = 100.0f;  // degrees to centidegrees
      fit.XLABEL = fixedText("2-Theta, deg", kFitLabelLength);
      break;
    case 'E':
      fit.UFAC = 1.0f;
      fit.XLABEL = fixedText("Energy, keV", kFitLabelLength);
      break;
    default:
      break;
  }
}

void startAfresh(const FitBank& bank, PeakFitState& fit) {
  fit.ICH1 = 1;
  fit.ICH2 = bank.NPTS;
  fit.XMIN = bank.X.front();
  fit.XMAX = bank.X[static_cast<std::size_t>(bank.NPTS - 1)];
  setDSpacingRange(bank, fit);
  fit.NBKG = 1;
  fit.BKGCOF[0] = 0.0f;
  fit.NFPTS = bank.NPTS;
  fit.NPEAK = 0;
  fit.RFNAME.assign(kResultsFileNameLength, ' ');
}

void continueLastFit(const FitBank& bank, PeakFitState& fit) {
  for (int32_t p = 0; p < fit.NPEAK; ++p) resetPeakFlags(fit.PFLAG[static_cast<std::size_t>(p)]);
  say(" Scan range & peak fit coefficients from previous fit");
  std::string pause = " ";
  ASKSTR("Enter <CR> to continue", 0, pause);
  keepRangeWithinBank(bank, fit);
}

}  // namespace

void PEAKFIT(PeakFitState& fit, int32_t INSUNT, std::string_view HTYPE, int32_t IBANK, float DIFC, float DIFA,
             float ZERO, float WAVE1, float WAVE2, float RATIO, float SINTH, int32_t NPTS, std::span<const float> X,
             std::span<const float> Y, std::span<const float> RNORM, std::span<const float> VAR,
             const std::array<std::string, 3>& TITLE) {
  if (NPTS < 1) {
    say(" No histogram selected for peak fitting - ERROR");
    return;
  }
  const FitBank bank{INSUNT, HTYPE, IBANK, DIFC, DIFA, ZERO,  WAVE1, WAVE2,
                     RATIO,  SINTH, NPTS,  X,    Y,    RNORM, VAR,   &TITLE};
  setUnitsAndLabels(bank, fit);
  readFirstProfileSet(bank, fit);
  // A fit without a range (the first of the run) starts afresh over the whole bank.
  if (fit.ICH1 == 0)
    startAfresh(bank, fit);
  else
    continueLastFit(bank, fit);
  fit.IOPT = kCursorOnOption;
  fit.IREF = 0;
  copyFitPoints(bank, fit);
  runPeakFitCommands(bank, fit);
}

}  // namespace varn::morvite
