// The starting slots of a new peak from the instrument profile coefficients, one routine per kind.
//
// Coefficients are found by name in the coefficient table and slots by name in the slot table, both
// while compiling, so the formulas read as written and cannot pick a wrong place.
#include "peakfit/starting_widths.h"

#include <cmath>
#include <string_view>

#include "util/degree_trig.h"

namespace varn::morvite {

namespace {

using Coefficients = std::span<const float, kProfileCoefficients>;

consteval std::size_t energy(int32_t type, std::string_view name) {
  return coefficientPlace(PeakKind::EnergyDispersive, type, name);
}
consteval std::size_t energySlot(int32_t type, Slot slot) {
  return slotIndex(PeakKind::EnergyDispersive, type, slot);
}
consteval std::size_t wavelength(int32_t type, std::string_view name) {
  return coefficientPlace(PeakKind::ConstantWavelength, type, name);
}
consteval std::size_t wavelengthSlot(int32_t type, Slot slot) {
  return slotIndex(PeakKind::ConstantWavelength, type, slot);
}
consteval std::size_t flight(int32_t type, std::string_view name) {
  return coefficientPlace(PeakKind::TimeOfFlight, type, name);
}
consteval std::size_t flightSlot(int32_t type, Slot slot) { return slotIndex(PeakKind::TimeOfFlight, type, slot); }

// The angle terms of a constant-wavelength peak at 2-theta pkpos degrees.
struct Angles {
  float tanTheta;
  float cosTheta;
  float cot2Theta;
};

// sig = GU t^2 + GV t + GW + GP / c^2 of the pseudo-Voigt types.
template <int32_t Type>
float pseudoVoigtSig(Coefficients coef, const Angles& a) {
  const float t = a.tanTheta;
  return coef[wavelength(Type, "GU")] * (t * t) + coef[wavelength(Type, "GV")] * t + coef[wavelength(Type, "GW")] +
         coef[wavelength(Type, "GP")] / (a.cosTheta * a.cosTheta);
}

// Types 3 to 5: the axial-divergence slots as they stand, the widths at the angle. Type 4 has no LY.
template <int32_t Type>
void axialSlots(Coefficients coef, PeakValues& pk, const Angles& a) {
  pk[wavelengthSlot(Type, Slot::SL)] = coef[wavelength(Type, "S/L")];
  pk[wavelengthSlot(Type, Slot::HL)] = coef[wavelength(Type, "H/L")];
  pk[wavelengthSlot(Type, Slot::Sig)] = pseudoVoigtSig<Type>(coef, a);
  if constexpr (Type == 4) {
    pk[wavelengthSlot(Type, Slot::Gam)] = coef[wavelength(Type, "LX")] / a.cosTheta;
  } else {
    pk[wavelengthSlot(Type, Slot::Gam)] =
        coef[wavelength(Type, "LX")] / a.cosTheta + coef[wavelength(Type, "LY")] * a.tanTheta;
  }
}

// Types 3 to 5 of time of flight: alp as it stands, bet, sig and gam at the d-spacing. Type 4 keeps only
// the strain-like terms of sig and gam.
template <int32_t Type>
void flightPseudoVoigtSlots(Coefficients coef, PeakValues& pk, float d) {
  const float d2 = d * d;
  const float d4 = d2 * d2;
  pk[flightSlot(Type, Slot::Alp)] = coef[flight(Type, "alp")];
  pk[flightSlot(Type, Slot::Bet)] = coef[flight(Type, "bet-0")] + coef[flight(Type, "bet-1")] / d4;
  if constexpr (Type == 4) {
    pk[flightSlot(Type, Slot::Sig)] = coef[flight(Type, "sig-1")] * d2 + coef[flight(Type, "sig-2")] * d4;
    pk[flightSlot(Type, Slot::Gam)] = coef[flight(Type, "gam-2")] * d2;
  } else {
    pk[flightSlot(Type, Slot::Sig)] =
        coef[flight(Type, "sig-0")] + coef[flight(Type, "sig-1")] * d2 + coef[flight(Type, "sig-2")] * d4;
    pk[flightSlot(Type, Slot::Gam)] =
        coef[flight(Type, "gam-0")] + coef[flight(Type, "gam-1")] * d + coef[flight(Type, "gam-2")] * d2;
  }
}

void setCount(PeakKind kind, int32_t type, int32_t& nslot) {
  nslot = static_cast<int32_t>(slotLayout(kind, type)->count);
}

}  // namespace

void XEPKIN(int32_t ntyp, Coefficients coef, int32_t& nslot, PeakValues& pk, float pkpos) {
  const float e = pkpos;
  switch (ntyp) {
    case 1:
      pk[energySlot(1, Slot::Sig)] = coef[energy(1, "A")] * (e * e) + coef[energy(1, "B")] * e + coef[energy(1, "C")];
      break;
    case 2:
      pk[energySlot(2, Slot::Sig)] = coef[energy(2, "A")] * (e * e) + coef[energy(2, "B")] * e + coef[energy(2, "C")];
      pk[energySlot(2, Slot::Gam)] = coef[energy(2, "LX")] + coef[energy(2, "LY")] * e;
      break;
    default:
      return;
  }
  setCount(PeakKind::EnergyDispersive, ntyp, nslot);
}

void XCPKIN(int32_t ntyp, Coefficients coef, int32_t& nslot, PeakValues& pk, float pkpos) {
  if (!slotLayout(PeakKind::ConstantWavelength, ntyp)) return;
  const float theta = pkpos / 2.0f;
  const Angles a{TAND(theta), COSD(theta), 1.0f / TAND(pkpos)};
  const float t = a.tanTheta;
  switch (ntyp) {
    case 1:
      pk[wavelengthSlot(1, Slot::Asy)] = coef[wavelength(1, "asym")] * a.cot2Theta;
      pk[wavelengthSlot(1, Slot::Sig)] =
          coef[wavelength(1, "U")] * (t * t) + coef[wavelength(1, "V")] * t + coef[wavelength(1, "W")];
      break;
    case 2:
      pk[wavelengthSlot(2, Slot::Asy)] = coef[wavelength(2, "asym")] * a.cot2Theta;
      pk[wavelengthSlot(2, Slot::Sig)] = pseudoVoigtSig<2>(coef, a);
      pk[wavelengthSlot(2, Slot::Gam)] = coef[wavelength(2, "LX")] / a.cosTheta + coef[wavelength(2, "LY")] * t;
      break;
    case 3:
      axialSlots<3>(coef, pk, a);
      break;
    case 4:
      axialSlots<4>(coef, pk, a);
      break;
    case 5:
      axialSlots<5>(coef, pk, a);
      break;
  }
  setCount(PeakKind::ConstantWavelength, ntyp, nslot);
}

void NCPKIN(int32_t ntyp, Coefficients coef, int32_t& nslot, PeakValues& pk, float pkpos) {
  XCPKIN(ntyp, coef, nslot, pk, pkpos);
}

void NTPKIN(int32_t ntyp, Coefficients coef, int32_t& nslot, PeakValues& pk, float dsp, float sinth) {
  const float d = dsp;
  switch (ntyp) {
    case 1: {
      const float d2 = d * d;
      const float d4 = d2 * d2;
      pk[flightSlot(1, Slot::Alp)] = coef[flight(1, "alp-0")] + coef[flight(1, "alp-1")] / d;
      pk[flightSlot(1, Slot::Bet)] = coef[flight(1, "bet-0")] + coef[flight(1, "bet-1")] / d4;
      pk[flightSlot(1, Slot::Sig)] =
          coef[flight(1, "sig-0")] + coef[flight(1, "sig-1")] * d2 + coef[flight(1, "sig-2")] * d4;
      break;
    }
    case 2: {
      const float d2 = d * d;
      const float d4 = d2 * d2;
      // The wavelength at which the peak is seen.
      const float lambda = std::abs(2.0f * d * sinth);
      pk[flightSlot(2, Slot::Alp)] = 1.0f / (coef[flight(2, "alp-0")] + coef[flight(2, "alp-1")] * lambda);
      pk[flightSlot(2, Slot::Bet)] = 1.0f / coef[flight(2, "beta")];
      pk[flightSlot(2, Slot::Rat)] = std::exp(-81.799f / (lambda * lambda * coef[flight(2, "switch")]));
      pk[flightSlot(2, Slot::Sig)] =
          coef[flight(2, "sig-0")] + coef[flight(2, "sig-1")] * d2 + coef[flight(2, "sig-2")] * d4;
      pk[flightSlot(2, Slot::Gam)] =
          coef[flight(2, "gam-0")] + coef[flight(2, "gam-1")] * d + coef[flight(2, "gam-2")] * d2;
      break;
    }
    case 3:
      flightPseudoVoigtSlots<3>(coef, pk, d);
      break;
    case 4:
      flightPseudoVoigtSlots<4>(coef, pk, d);
      break;
    case 5:
      flightPseudoVoigtSlots<5>(coef, pk, d);
      break;
    default:
      return;
  }
  setCount(PeakKind::TimeOfFlight, ntyp, nslot);
}

}  // namespace varn::morvite
