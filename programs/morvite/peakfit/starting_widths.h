// XEPKIN, XCPKIN, NCPKIN and NTPKIN: the starting width and shape slots of a new peak, from the instrument
// profile coefficients at its position or d-spacing.
#pragma once

#include <cstdint>
#include <span>

#include "peakfit/coefficient_places.h"
#include "peakfit/peak_slots.h"

namespace varn::morvite {

// Each sets nslot to the slot count of the kind and type and the slots from index 2 on; the position and
// intensity are left. A type the routine does not know changes nothing, nslot included.
// coef holds the type's coefficients in their places (see coefficient_places.h).

// Energy dispersive; pkpos is the peak's position in keV.
void XEPKIN(int32_t ntyp, std::span<const float, kProfileCoefficients> coef, int32_t& nslot, PeakValues& pk,
            float pkpos);
// Constant wavelength, X-ray and neutron; pkpos is the peak's position in degrees 2-theta.
void XCPKIN(int32_t ntyp, std::span<const float, kProfileCoefficients> coef, int32_t& nslot, PeakValues& pk,
            float pkpos);
void NCPKIN(int32_t ntyp, std::span<const float, kProfileCoefficients> coef, int32_t& nslot, PeakValues& pk,
            float pkpos);
// Time of flight; dsp is the peak's d-spacing, sinth the sine of half the bank's 2-theta.
void NTPKIN(int32_t ntyp, std::span<const float, kProfileCoefficients> coef, int32_t& nslot, PeakValues& pk, float dsp,
            float sinth);

}  // namespace varn::morvite
