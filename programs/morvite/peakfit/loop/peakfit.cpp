// The peak fit's entry: units and labels, the profile set, a fresh start or the continuation of the
// last fit, then the command loop.
#include "peakfit/loop/peakfit.h"

#include "input/dialogue.h"
#include "peakfit/loop/fit_range.h"
#include "peakfit/loop/fit_refusals.h"
#include "peakfit/loop/peak_fit_commands.h"
#include "peakfit/loop/peak_list_commands.h"
#include "peakfit/loop/profile_sets.h"
#include "util/console_line.h"
#include "util/fixed_text.h"

namespace varn::morvite {
namespace {

void setUnitsAndLabels(const FitBank& bank, PeakFitState& fit) {
  fit.yLabel = fixedText("Counts", kAxisLabelLength);
  switch (bank.type().kind) {
    case HistogramKind::TimeOfFlight:
      fit.unitFactor = 1000.0f;  // milliseconds to microseconds
      fit.xLabel = fixedText("TOF, msec", kAxisLabelLength);
      fit.yLabel = fixedText("Norm. counts/musec.", kAxisLabelLength);
      break;
    case HistogramKind::ConstantWavelength:
      fit.unitFactor = 100.0f;  // degrees to centidegrees
      fit.xLabel = fixedText("2-Theta, deg", kAxisLabelLength);
      break;
    case HistogramKind::EnergyDispersive:
      fit.unitFactor = 1.0f;
      fit.xLabel = fixedText("Energy, keV", kAxisLabelLength);
      break;
    default: break;
  }
}

void startAfresh(const FitBank& bank, PeakFitState& fit) {
  fit.firstChannel = 1;
  fit.lastChannel = bank.pointCount;
  fit.rangeMin = bank.positions.front();
  fit.rangeMax = bank.positions[static_cast<std::size_t>(bank.pointCount - 1)];
  setDSpacingRange(bank, fit);
  fit.backgroundTermCount = 1;
  fit.backgroundCoefficients[0] = 0.0f;
  fit.fitPointCount = bank.pointCount;
  fit.peakCount = 0;
  fit.resultsFileName.assign(kResultsFileNameLength, ' ');
}

void continueLastFit(const FitBank& bank, PeakFitState& fit) {
  for (int32_t p = 0; p < fit.peakCount; ++p) resetPeakFlags(fit.peakFlags[static_cast<std::size_t>(p)]);
  say(" Scan range & peak fit coefficients from previous fit");
  std::string pause = " ";
  ASKSTR("Enter <CR> to continue", 0, pause);
  keepRangeWithinBank(bank, fit);
}

}  // namespace

void PEAKFIT(PeakFitState& fit, int32_t instrumentUnit, std::string_view histogramType, int32_t bankNumber, float difc,
             float difa, float zero, float wave, float secondWavelength, float secondToFirstRatio, float sinTheta,
             int32_t pointCount, std::span<const float> positions, std::span<const float> counts,
             std::span<const float> inverseSpectrum, std::span<const float> variances,
             const std::array<std::string, 3>& captions, std::span<const FileRead> filesRead) {
  if (pointCount < 1) {
    say(" No histogram selected for peak fitting - ERROR");
    return;
  }
  const FitBank bank{instrumentUnit, histogramType,    bankNumber,         difc,      difa,       zero,
                     wave,           secondWavelength, secondToFirstRatio, sinTheta,  pointCount, positions,
                     counts,         inverseSpectrum,  variances,          &captions, filesRead};
  if (!constantsGiveDSpacings(bank)) return;
  setUnitsAndLabels(bank, fit);
  // A refused entry leaves the fit as the last call left it, to be continued on another bank.
  const PeakFitState lastFit = fit;
  readFirstProfileSet(bank, fit);
  // A fit without a range (the first of the run) starts afresh over the whole bank.
  if (fit.firstChannel == 0)
    startAfresh(bank, fit);
  else
    continueLastFit(bank, fit);
  // The range and the peaks are listed with their d-spacings on this bank's constants.
  if (!fitHasDSpacings(bank, fit)) {
    fit = lastFit;
    return;
  }
  fit.plotFlags = kCursorOnOption;
  fit.refined = 0;
  copyFitPoints(bank, fit);
  runPeakFitCommands(bank, fit);
}

}  // namespace varn::morvite
