// PRFVAL: dispatch by histogram kind and profile type, in the working units of the profiles.
#include "peakfit/prfval.h"

#include "peakfit/axial_divergence.h"
#include "peakfit/simpson_asymmetry.h"
#include "peakfit/symmetric_profiles.h"
#include "peakfit/tof_profiles.h"
#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// Microseconds per millisecond and centidegrees per degree: the profiles' working units.
constexpr double kFlightUnit = 1000;
constexpr double kAngleUnit = 100;

using enum HistogramKind;
using enum Slot;

// It is marked noreturn: it writes the message to the console and stops with the failure code, so
// the switches' default branches need no return after it.
[[noreturn]] void unknownShape(int32_t itype) {
  writeLineOrAbort(kConsoleOut,
                   fmt::write("(A,I3,A)", {" **** Unknown peak shape function", itype, " - Programmer error ****"}));
  stop("", kExitFailure);
}

// Copies a profile's derivatives: the position derivative times the unit factor, the shape
// derivatives to the shape slots from index 2 on.
template <typename Real, std::size_t Shapes>
Real store(const ProfileValue<Real, Shapes>& p, Real positionFactor, PeakSlots<Real>& deriv) {
  // Index 1 is skipped here and left for the value, which PRFVAL writes last. Shape derivatives k
  // = 1 to Shapes land at k + 1, so three shape derivatives fill indexes 2 to 4.
  deriv[0] = p.deriv[0] * positionFactor;
  for (std::size_t k = 1; k <= Shapes; ++k) deriv[k + 1] = p.deriv[k];
  return p.value;
}

template <typename Real>
Real timeOfFlight(int32_t itype, PeakSlots<Real>& pk, Real dx, PeakSlots<Real>& deriv) {
  const Real unit = static_cast<Real>(kFlightUnit);
  // dx in the data unit times 1000 is the working offset (dx = 0.002 gives t = 2). Derivatives by
  // t become derivatives by dx when store multiplies them by the same unit.
  const Real t = dx * unit;
  switch (itype) {
    case 1: {
      // The constant type makes each slotIndex a compile-time lookup in the layout. Cases 3 to 5
      // share the type-3 lookups because the slot table gives all three the same layout.
      constexpr int32_t type = 1;
      return store(EGAPRF(t, pk[slotIndex(TimeOfFlight, type, Alp)], pk[slotIndex(TimeOfFlight, type, Bet)],
                          pk[slotIndex(TimeOfFlight, type, Sig)]),
                   unit, deriv);
    }
    case 2: {
      constexpr int32_t type = 2;
      // Unlike the other profiles, MPVPRF takes the offset last.
      return store(MPVPRF(pk[slotIndex(TimeOfFlight, type, Alp)], pk[slotIndex(TimeOfFlight, type, Bet)],
                          pk[slotIndex(TimeOfFlight, type, Rat)], pk[slotIndex(TimeOfFlight, type, Sig)],
                          pk[slotIndex(TimeOfFlight, type, Gam)], t),
                   unit, deriv);
    }
    case 3:
    case 4:
    case 5: {
      constexpr int32_t type = 3;
      return store(EPVPRF(t, pk[slotIndex(TimeOfFlight, type, Alp)], pk[slotIndex(TimeOfFlight, type, Bet)],
                          pk[slotIndex(TimeOfFlight, type, Sig)], pk[slotIndex(TimeOfFlight, type, Gam)]),
                   unit, deriv);
    }
    default: unknownShape(itype);
  }
}

template <typename Real>
Real constantWavelength(Real tth, int32_t itype, const PeakSlots<Real>& pk, Real dx, PeakSlots<Real>& deriv) {
  const Real unit = static_cast<Real>(kAngleUnit);
  const Real offset = dx * unit;
  switch (itype) {
    case 1: {
      constexpr int32_t type = 1;
      return store(
          SMGPRF(offset, pk[slotIndex(ConstantWavelength, type, Asy)], pk[slotIndex(ConstantWavelength, type, Sig)]),
          unit, deriv);
    }
    case 2: {
      constexpr int32_t type = 2;
      return store(SMVPRF(offset, pk[slotIndex(ConstantWavelength, type, Asy)],
                          pk[slotIndex(ConstantWavelength, type, Sig)], pk[slotIndex(ConstantWavelength, type, Gam)]),
                   unit, deriv);
    }
    case 3:
    case 4:
    case 5: {
      constexpr int32_t type = 3;
      return store(
          AXDPRF(offset, tth, pk[slotIndex(ConstantWavelength, type, SL)], pk[slotIndex(ConstantWavelength, type, HL)],
                 pk[slotIndex(ConstantWavelength, type, Sig)], pk[slotIndex(ConstantWavelength, type, Gam)]),
          unit, deriv);
    }
    default: unknownShape(itype);
  }
}

template <typename Real>
Real energyDispersive(int32_t itype, const PeakSlots<Real>& pk, Real dx, PeakSlots<Real>& deriv) {
  switch (itype) {
    // Energy-dispersive profiles work in the data unit, so the offset goes in as it is and the
    // position factor is 1.
    case 1: return store(GAUPRF(dx, pk[slotIndex(EnergyDispersive, 1, Sig)]), Real(1), deriv);
    case 2:
      // PSVPRF's first derivative is by the offset: the position derivative has the other sign.
      return store(PSVPRF(dx, pk[slotIndex(EnergyDispersive, 2, Sig)], pk[slotIndex(EnergyDispersive, 2, Gam)]),
                   Real(-1), deriv);
    default: unknownShape(itype);
  }
}

}  // namespace

template <typename Real>
void PRFVAL(std::string_view htype, Real tth, int32_t itype, PeakSlots<Real>& peak, Real dx, Real& prfv,
            PeakSlots<Real>& deriv) {
  // Clearing first leaves 0 in every slot the chosen profile does not write. An Unknown kind
  // returns 0 with all derivatives 0 instead of stopping the program.
  deriv.fill(0);
  prfv = 0;
  switch (fittedKind(htype)) {
    case HistogramKind::TimeOfFlight: prfv = timeOfFlight(itype, peak, dx, deriv); break;
    case HistogramKind::ConstantWavelength: prfv = constantWavelength(tth, itype, peak, dx, deriv); break;
    case HistogramKind::EnergyDispersive: prfv = energyDispersive(itype, peak, dx, deriv); break;
    case HistogramKind::Unknown: break;
  }
  // The value goes to index 1 for every kind. Int is the second slot of every layout, so this
  // energy-dispersive lookup gives 1 whatever the kind and is fixed while compiling.
  deriv[slotIndex(EnergyDispersive, 1, Int)] = prfv;
}

// The template body lives in this file, so float and double are the only Real types PRFVAL can be
// linked with.
template void PRFVAL<float>(std::string_view, float, int32_t, PeakSlots<float>&, float, float&, PeakSlots<float>&);
template void PRFVAL<double>(std::string_view, double, int32_t, PeakSlots<double>&, double, double&,
                             PeakSlots<double>&);

}  // namespace varn::morvite
