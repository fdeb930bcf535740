// Dispatch of the coefficient listing, peak dialogue and starting slots by histogram kind.
#include "peakfit/loop/kind_routines.h"

#include <optional>

#include "peakfit/coefficient_listings.h"
#include "peakfit/peak_dialogues.h"
#include "peakfit/starting_widths.h"

namespace varn::morvite {
namespace {

// The kinds with routines of their own; the neutron and X-ray constant-wavelength kinds share the
// dialogue and starting slots but not the listing.
enum class FitKind { NeutronTimeOfFlight, NeutronWavelength, XrayWavelength, XrayEnergy };

// Maps radiation and kind to one routine family. Any other pair, such as X-ray time of flight or
// an Unknown kind, gives nothing, and each dispatcher below then returns without changing
// anything.
std::optional<FitKind> fitKind(const FitBank& bank) {
  const HistogramType type = bank.type();
  if (type.neutron() && type.kind == HistogramKind::TimeOfFlight) return FitKind::NeutronTimeOfFlight;
  if (type.neutron() && type.kind == HistogramKind::ConstantWavelength) return FitKind::NeutronWavelength;
  if (type.xray() && type.kind == HistogramKind::ConstantWavelength) return FitKind::XrayWavelength;
  if (type.xray() && type.kind == HistogramKind::EnergyDispersive) return FitKind::XrayEnergy;
  return std::nullopt;
}

}  // namespace

// Each family's listing receives the same four fields: coefficientCount, profileType, coefficients
// and coefficientFlags.
void listProfileCoefficients(const FitBank& bank, PeakFitState& fit) {
  const auto kind = fitKind(bank);
  if (!kind) return;
  switch (*kind) {
    case FitKind::NeutronTimeOfFlight:
      NTPRCF(fit.coefficientCount, fit.profileType, fit.coefficients, fit.coefficientFlags);
      break;
    case FitKind::NeutronWavelength:
      NCPRCF(fit.coefficientCount, fit.profileType, fit.coefficients, fit.coefficientFlags);
      break;
    case FitKind::XrayWavelength:
      XCPRCF(fit.coefficientCount, fit.profileType, fit.coefficients, fit.coefficientFlags);
      break;
    case FitKind::XrayEnergy:
      XEPRCF(fit.coefficientCount, fit.profileType, fit.coefficients, fit.coefficientFlags);
      break;
  }
}

// The slots and flags belong to the caller: they may be a listed peak or a new one still being
// built. The option letter is passed through unchanged, and slotCount and profileType are handed
// over by reference.
void peakDialogue(const FitBank& bank, PeakFitState& fit, char option, PeakValues& slots, PeakFlags& flags) {
  const auto kind = fitKind(bank);
  if (!kind) return;
  switch (*kind) {
    case FitKind::NeutronTimeOfFlight: NTPKPR(option, fit.slotCount, fit.profileType, slots, flags); break;
    case FitKind::NeutronWavelength: NCPKPR(option, fit.slotCount, fit.profileType, slots, flags); break;
    case FitKind::XrayWavelength: XCPKPR(option, fit.slotCount, fit.profileType, slots, flags); break;
    case FitKind::XrayEnergy: XEPKPR(option, fit.slotCount, fit.profileType, slots, flags); break;
  }
}

// Forwards the stored peak and its stored d-spacing at the same index p, so peaks and
// peakDSpacings must stay in step.
void startingSlots(const FitBank& bank, PeakFitState& fit, int32_t p) {
  const auto place = static_cast<std::size_t>(p);
  startingSlots(bank, fit.profileType, fit.coefficients, fit.slotCount, fit.peaks[place], fit.peakDSpacings[place]);
}

// With no matching family, slotCount and peak keep the values they came in with.
void startingSlots(const FitBank& bank, int32_t profileType, const ProfileCoefficients& coefficients,
                   int32_t& slotCount, PeakValues& peak, float dSpacing) {
  const auto kind = fitKind(bank);
  if (!kind) return;
  switch (*kind) {
    case FitKind::NeutronTimeOfFlight:
      // Only time of flight uses the d-spacing argument, together with the bank's sinTheta. The
      // other kinds use the peak's own position peak[0] and ignore dSpacing.
      NTPKIN(profileType, coefficients, slotCount, peak, dSpacing, bank.sinTheta);
      break;
    case FitKind::NeutronWavelength: NCPKIN(profileType, coefficients, slotCount, peak, peak[0]); break;
    case FitKind::XrayWavelength: XCPKIN(profileType, coefficients, slotCount, peak, peak[0]); break;
    case FitKind::XrayEnergy: XEPKIN(profileType, coefficients, slotCount, peak, peak[0]); break;
  }
}

}  // namespace varn::morvite
