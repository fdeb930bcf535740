// The starting slots of a new peak from the instrument profile coefficients, one routine per kind.
//
// Coefficients are found by name in the coefficient table and slots by name in the slot table, both
// while compiling, so the formulas read as written and cannot pick a wrong place.
#include "peakfit/starting_widths.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "util/degree_trig.h"

namespace varn::morvite {

namespace {

using Coefficients = std::span<const float, kProfileCoefficients>;

consteval std::size_t energy(int32_t type, std::string_view name) {
  return coefficientPlace(HistogramKind::EnergyDispersive, type, name);
}
consteval std::size_t energySlot(int32_t type, Slot slot) {
  return slotIndex(HistogramKind::EnergyDispersive, type, slot);
}
consteval std::size_t wavelength(int32_t type, std::string_view name) {
  return coefficientPlace(HistogramKind::ConstantWavelength, type, name);
}
consteval std::size_t wavelengthSlot(int32_t type, Slot slot) {
  return slotIndex(HistogramKind::ConstantWavelength, type, slot);
}
consteval std::size_t flight(int32_t type, std::string_view name) {
  return coefficientPlace(HistogramKind::TimeOfFlight, type, name);
}
consteval std::size_t flightSlot(int32_t type, Slot slot) { return slotIndex(HistogramKind::TimeOfFlight, type, slot); }

// The angle terms of a constant-wavelength peak at 2-theta pkpos degrees.
struct Angles {
  float tanTheta;
  float cosTheta;
  float cot2Theta;
};

// Where a constant-wavelength pseudo-Voigt type keeps its width coefficients (type 2 has no S/L and H/L,
// type 4 no LY) and its shape slots.
struct WavelengthPlaces {
  std::size_t gu, gv, gw, gp, lx;
  std::optional<std::size_t> ly, sl, hl;
  std::size_t sigSlot, gamSlot;
  std::optional<std::size_t> slSlot, hlSlot;
};

// Filled member by member: compilers at hand reject immediate calls inside a braced initializer here.
consteval WavelengthPlaces wavelengthPlaces(int32_t type) {
  WavelengthPlaces at{};
  at.gu = wavelength(type, "GU");
  at.gv = wavelength(type, "GV");
  at.gw = wavelength(type, "GW");
  at.gp = wavelength(type, "GP");
  at.lx = wavelength(type, "LX");
  if (type != 4) at.ly = wavelength(type, "LY");
  at.sigSlot = wavelengthSlot(type, Slot::Sig);
  at.gamSlot = wavelengthSlot(type, Slot::Gam);
  if (type != 2) {
    at.sl = wavelength(type, "S/L");
    at.hl = wavelength(type, "H/L");
    at.slSlot = wavelengthSlot(type, Slot::SL);
    at.hlSlot = wavelengthSlot(type, Slot::HL);
  }
  return at;
}

constexpr WavelengthPlaces kWavelength2 = wavelengthPlaces(2);
constexpr WavelengthPlaces kWavelength3 = wavelengthPlaces(3);
constexpr WavelengthPlaces kWavelength4 = wavelengthPlaces(4);
constexpr WavelengthPlaces kWavelength5 = wavelengthPlaces(5);

// Types 2 to 5: sig = GU t^2 + GV t + GW + GP / c^2, gam = LX / c + LY t (no LY term for type 4); the
// axial-divergence slots of types 3 to 5 as they stand.
void pseudoVoigtSlots(const WavelengthPlaces& at, Coefficients coef, PeakValues& pk, const Angles& a) {
  const float t = a.tanTheta;
  const float c = a.cosTheta;
  if (at.slSlot) {
    pk[*at.slSlot] = coef[*at.sl];
    pk[*at.hlSlot] = coef[*at.hl];
  }
  pk[at.sigSlot] = coef[at.gu] * (t * t) + coef[at.gv] * t + coef[at.gw] + coef[at.gp] / (c * c);
  pk[at.gamSlot] = at.ly ? coef[at.lx] / c + coef[*at.ly] * t : coef[at.lx] / c;
}

// Where a time-of-flight type 3 to 5 keeps its coefficients (type 4 has no sig-0, gam-0 or gam-1) and slots.
struct FlightPlaces {
  std::size_t alp, bet0, bet1, sig1, sig2, gam2;
  std::optional<std::size_t> sig0, gam0, gam1;
  std::size_t alpSlot, betSlot, sigSlot, gamSlot;
};

consteval FlightPlaces flightPlaces(int32_t type) {
  FlightPlaces at{};
  at.alp = flight(type, "alp");
  at.bet0 = flight(type, "bet-0");
  at.bet1 = flight(type, "bet-1");
  at.sig1 = flight(type, "sig-1");
  at.sig2 = flight(type, "sig-2");
  at.gam2 = flight(type, "gam-2");
  if (type != 4) {
    at.sig0 = flight(type, "sig-0");
    at.gam0 = flight(type, "gam-0");
    at.gam1 = flight(type, "gam-1");
  }
  at.alpSlot = flightSlot(type, Slot::Alp);
  at.betSlot = flightSlot(type, Slot::Bet);
  at.sigSlot = flightSlot(type, Slot::Sig);
  at.gamSlot = flightSlot(type, Slot::Gam);
  return at;
}

constexpr FlightPlaces kFlight3 = flightPlaces(3);
constexpr FlightPlaces kFlight4 = flightPlaces(4);
constexpr FlightPlaces kFlight5 = flightPlaces(5);

// alp as it stands; bet, sig and gam at the d-spacing, type 4 keeping only the d^2 and d^4 terms.
void flightPseudoVoigtSlots(const FlightPlaces& at, Coefficients coef, PeakValues& pk, float d) {
  const float d2 = d * d;
  const float d4 = d2 * d2;
  pk[at.alpSlot] = coef[at.alp];
  pk[at.betSlot] = coef[at.bet0] + coef[at.bet1] / d4;
  if (at.sig0) {
    pk[at.sigSlot] = coef[*at.sig0] + coef[at.sig1] * d2 + coef[at.sig2] * d4;
    pk[at.gamSlot] = coef[*at.gam0] + coef[*at.gam1] * d + coef[at.gam2] * d2;
  } else {
    pk[at.sigSlot] = coef[at.sig1] * d2 + coef[at.sig2] * d4;
    pk[at.gamSlot] = coef[at.gam2] * d2;
  }
}

void setCount(HistogramKind kind, int32_t type, int32_t& nslot) {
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
    default: return;
  }
  setCount(HistogramKind::EnergyDispersive, ntyp, nslot);
}

void XCPKIN(int32_t ntyp, Coefficients coef, int32_t& nslot, PeakValues& pk, float pkpos) {
  if (!slotLayout(HistogramKind::ConstantWavelength, ntyp)) return;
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
      pseudoVoigtSlots(kWavelength2, coef, pk, a);
      break;
    case 3: pseudoVoigtSlots(kWavelength3, coef, pk, a); break;
    case 4: pseudoVoigtSlots(kWavelength4, coef, pk, a); break;
    case 5: pseudoVoigtSlots(kWavelength5, coef, pk, a); break;
  }
  setCount(HistogramKind::ConstantWavelength, ntyp, nslot);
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
    case 3: flightPseudoVoigtSlots(kFlight3, coef, pk, d); break;
    case 4: flightPseudoVoigtSlots(kFlight4, coef, pk, d); break;
    case 5: flightPseudoVoigtSlots(kFlight5, coef, pk, d); break;
    default: return;
  }
  setCount(HistogramKind::TimeOfFlight, ntyp, nslot);
}

}  // namespace varn::morvite
