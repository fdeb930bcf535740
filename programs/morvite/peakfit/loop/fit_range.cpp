// The fit range and its points.
#include "peakfit/loop/fit_range.h"

#include <algorithm>

#include "peakfit/getrlim.h"
#include "peakfit/loop/fit_positions.h"
#include "peakfit/loop/fit_refusals.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::morvite {

// Every array is reassigned at fitPointCount and zeroed on each call, so all of them always match
// the range. Bank channels count from 1, hence firstChannel - 1 as the first index.
void copyFitPoints(const FitBank& bank, PeakFitState& fit) {
  const auto n = static_cast<std::size_t>(fit.fitPointCount);
  fit.fitPositions.assign(n, 0.0f);
  fit.fitObserved.assign(n, 0.0f);
  fit.fitWeights.assign(n, 0.0f);
  fit.fitCalculated.assign(n, 0.0f);
  fit.fitCodes.assign(n, 0);
  const bool timeOfFlight = bank.type().kind == HistogramKind::TimeOfFlight;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(fit.firstChannel - 1) + i;
    fit.fitPositions[i] = bank.positions[k];
    fit.fitObserved[i] = bank.counts[k];
    // A variance that is 0 or negative gives weight 1 rather than a division by zero.
    fit.fitWeights[i] = bank.variances[k] > 0.0f ? 1.0f / bank.variances[k] : 1.0f;
    if (!timeOfFlight) continue;
    const float factor = bank.inverseSpectrum[k];
    if (factor > 0.0f) {
      // Scaling the value by the factor scales its variance by the factor squared. For example, a
      // count of 50 with variance 50 and factor 2 becomes 100 with weight (1/50)/4 = 0.005, which
      // is variance 200.
      fit.fitObserved[i] *= factor;
      fit.fitWeights[i] /= factor * factor;
    } else {
      fit.fitObserved[i] = 0.0f;
      fit.fitWeights[i] = 0.0f;
    }
  }
}

void setDSpacingRange(const FitBank& bank, PeakFitState& fit) {
  const float atMin = dSpacingOf(bank, fit, fit.rangeMin);
  const float atMax = dSpacingOf(bank, fit, fit.rangeMax);
  const HistogramType type = bank.type();
  // Only neutron time of flight and X-ray energy-dispersive data take dMin from rangeMin. Every
  // other type, including these radiations with the other kind, swaps the ends.
  const bool rising = (type.neutron() && type.kind == HistogramKind::TimeOfFlight) ||
                      (type.xray() && type.kind == HistogramKind::EnergyDispersive);
  fit.dMin = rising ? atMin : atMax;
  fit.dMax = rising ? atMax : atMin;
}

void printFitRange(const PeakFitState& fit) {
  say(fmt::write("(2(A,F10.6))", {" Selected d-spacing range is from", fit.dMin, " to", fit.dMax}));
  say(fmt::write("(2(A,F10.4))", {" Selected scan range is from", fit.rangeMin, " to", fit.rangeMax}));
}

// The ends are read into locals, so a refusal at any step leaves the kept range, channels and
// points as they were.
void chooseFitRange(const FitBank& bank, PeakFitState& fit) {
  const float first = bank.positions[0];
  const float last = bank.positions[static_cast<std::size_t>(bank.pointCount - 1)];
  float rangeMin = fit.rangeMin;
  float rangeMax = fit.rangeMax;
  // The minimum stays below the last position, so that a maximum can be given above it.
  if (!GETRLIM("Enter minimum and maximum of scan for peak fit", 1, first, last,
               kExcludeLowerBound | kExcludeUpperBound, rangeMin)) {
    say(" The positions of this bank span nothing - no fit range can be chosen");
    fit.commandMode = 0;  // the range typed after M is dropped, not read as commands
    return;
  }
  // The maximum's lower bound is the minimum just typed. The result of this call is not checked.
  GETRLIM("Enter maximum of scan for peak fit", 1, rangeMin, last, kExcludeLowerBound, rangeMax);
  // An end at the zero point would be listed with an infinite d-spacing: the range stays as it was.
  if (!positionHasDSpacing(bank, fit, rangeMin) || !positionHasDSpacing(bank, fit, rangeMax)) return;
  fit.rangeMin = rangeMin;
  fit.rangeMax = rangeMax;
  // For an Unknown kind there is no channel scheme, so firstChannel and lastChannel stay as they
  // were.
  if (bank.type().kind != HistogramKind::Unknown) {
    // The scheme may place a position just off the bank: the range stays within its channels.
    fit.firstChannel = std::clamp(bankChannelOf(fit, fit.rangeMin), 1, bank.pointCount);
    // Clamping the last channel to at least firstChannel keeps fitPointCount at 1 or more. For
    // example, a minimum mapped to channel 0 becomes channel 1.
    fit.lastChannel = std::clamp(bankChannelOf(fit, fit.rangeMax), fit.firstChannel, bank.pointCount);
  }
  setDSpacingRange(bank, fit);
  printFitRange(fit);
  // The count must be set before copyFitPoints, which sizes every array from it.
  fit.fitPointCount = fit.lastChannel - fit.firstChannel + 1;
  copyFitPoints(bank, fit);
}

void keepRangeWithinBank(const FitBank& bank, PeakFitState& fit) {
  // The last channel of the kept range is firstChannel + fitPointCount - 1. For example,
  // firstChannel 900 with 200 points on a 1000-point bank reaches 1099, so the range is cut to
  // channels 900 to 1000, which is 101 points.
  if (fit.firstChannel + fit.fitPointCount - 1 <= bank.pointCount) return;
  // A range that starts past the bank starts again at channel 1, so it then covers the whole bank.
  if (fit.firstChannel > bank.pointCount) fit.firstChannel = 1;
  fit.lastChannel = bank.pointCount;
  fit.fitPointCount = fit.lastChannel - fit.firstChannel + 1;
  // The new ends are the positions of the end channels themselves, so the d-spacing range matches
  // the channels exactly.
  fit.rangeMin = bank.positions[static_cast<std::size_t>(fit.firstChannel - 1)];
  fit.rangeMax = bank.positions[static_cast<std::size_t>(fit.lastChannel - 1)];
  setDSpacingRange(bank, fit);
  say(" Fit range reached past the end of this bank - range shortened");
}

}  // namespace varn::morvite
