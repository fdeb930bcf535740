// The refusals of the peak fit's commands.
#include "peakfit/loop/fit_refusals.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "peakfit/centidegrees.h"
#include "peakfit/coefficient_places.h"
#include "peakfit/loop/fit_positions.h"
#include "peakfit/loop/kind_routines.h"
#include "peakfit/peak_slots.h"
#include "peakfit/prfval.h"
#include "util/console_line.h"
#include "util/degree_trig.h"
#include "util/field_format.h"

namespace varn::morvite {
namespace {

void refuse(std::string_view cause, std::string_view result) {
  say(" " + std::string(cause) + " makes " + std::string(result) + " meaningless - command refused");
}

// A new peak's starting slots and its profile value at its centre are finite.
bool finitePeak(const FitBank& bank, int32_t profileType, const ProfileCoefficients& coefficients, float position,
                float dSpacing) {
  PeakValues peak{};
  peak[0] = position;
  peak[1] = 1.0f;
  int32_t slotCount = 0;
  startingSlots(bank, profileType, coefficients, slotCount, peak, dSpacing);
  if (!std::all_of(peak.begin(), peak.end(), [](float v) { return std::isfinite(v); })) return false;
  float centre = 0.0f;
  PeakValues derivatives{};
  PRFVAL<float>(bank.histogramType, position * kCentidegrees, profileType, peak, 0.0f, centre, derivatives);
  return std::isfinite(centre);
}

}  // namespace

bool profileTypeInstalled(const FitBank& bank, const PeakFitState& fit) {
  const HistogramKind kind = fittedKind(bank.histogramType);
  // The profile dispatch computes nothing for a kind it has no profiles for.
  if (kind == HistogramKind::Unknown || slotLayout(kind, fit.profileType)) return true;
  if (fit.profileType == 0) {
    say(" Instrument parameter file has no profile set for this bank - command refused");
  } else {
    say(fmt::write("(A,I3,A)",
                   {" Profile type", fit.profileType, " is not installed for this bank - command refused"}));
  }
  return false;
}

bool constantsGiveDSpacings(const FitBank& bank) {
  switch (histogramKind(bank.histogramType)) {
    case HistogramKind::EnergyDispersive: {
      const float sine = SIND(bank.wave / 2.0f);
      if (std::isfinite(sine) && sine != 0.0f) return true;
      refuse("Instrument constant 2-theta", "the d-spacings");
      return false;
    }
    case HistogramKind::TimeOfFlight:
      if (bank.difc > 0.0f || bank.difa != 0.0f) return true;
      refuse("Instrument constant DIFC", "the d-spacings");
      return false;
    default: return true;
  }
}

bool positionHasDSpacing(const FitBank& bank, const PeakFitState& fit, float position) {
  float dSpacingSlope = 0.0f;
  const float d = dSpacingOf(bank, fit, position, dSpacingSlope);
  if (std::isfinite(d) && std::isfinite(dSpacingSlope)) return true;
  // Constants that give d-spacings leave only these: a time-of-flight DIFA that takes the root below 0,
  // an angle or energy at the zero point.
  const bool timeOfFlight = histogramKind(bank.histogramType) == HistogramKind::TimeOfFlight;
  refuse(timeOfFlight ? "Instrument constant DIFA" : "A position at the zero point", "the d-spacing");
  return false;
}

bool fitHasDSpacings(const FitBank& bank, const PeakFitState& fit) {
  if (!positionHasDSpacing(bank, fit, fit.rangeMin) || !positionHasDSpacing(bank, fit, fit.rangeMax)) return false;
  for (int32_t p = 0; p < fit.peakCount; ++p) {
    if (!positionHasDSpacing(bank, fit, fit.peaks[static_cast<std::size_t>(p)][0])) return false;
  }
  return true;
}

bool profileSetFitsPeak(const FitBank& bank, int32_t profileType, const ProfileCoefficients& coefficients,
                        float position, float dSpacing) {
  const HistogramKind kind = fittedKind(bank.histogramType);
  if (!slotLayout(kind, profileType) || finitePeak(bank, profileType, coefficients, position, dSpacing)) return true;
  // The coefficient to name is the first of the type whose value alone keeps the peak from finite values:
  // with it one larger (1 in place of a value that is not finite) they are finite. With none, the
  // position (at the zero point, or at an angle the formulas divide by) is to blame.
  const CoefficientNames names = coefficientNames(kind, profileType).value();
  for (std::size_t k = 0; k < names.size(); ++k) {
    ProfileCoefficients changed = coefficients;
    changed[k] = std::isfinite(changed[k]) ? changed[k] + 1.0f : 1.0f;
    if (finitePeak(bank, profileType, changed, position, dSpacing)) {
      refuse("Profile coefficient " + std::string(names[k]), "the peak profile");
      return false;
    }
  }
  refuse("The peak position", "the peak profile");
  return false;
}

}  // namespace varn::morvite
