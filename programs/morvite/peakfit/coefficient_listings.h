// XEPRCF, XCPRCF, NCPRCF and NTPRCF: the console listing of a histogram's instrument profile coefficients.
#pragma once

#include <cstdint>
#include <span>

#include "peakfit/coefficient_places.h"

namespace varn::morvite {

// Each prints the heading, title lines and coefficients of profile type itype on the console and sets
// ncoef to the type's coefficient count; a type the routine does not know prints one "not installed"
// line and leaves ncoef. cflag[n] is printed beside coef[n].
void XEPRCF(int32_t& ncoef, int32_t itype, std::span<const float, kProfileCoefficients> coef,
            std::span<const char, kProfileCoefficients> cflag);  // energy dispersive
void XCPRCF(int32_t& ncoef, int32_t itype, std::span<const float, kProfileCoefficients> coef,
            std::span<const char, kProfileCoefficients> cflag);  // X-ray constant wavelength
// As XCPRCF, with the Gaussian coefficients in F8.1 (neutron widths are larger).
void NCPRCF(int32_t& ncoef, int32_t itype, std::span<const float, kProfileCoefficients> coef,
            std::span<const char, kProfileCoefficients> cflag);
// Time of flight: a negative type is listed as its magnitude, the heading keeping the sign.
void NTPRCF(int32_t& ncoef, int32_t itype, std::span<const float, kProfileCoefficients> coef,
            std::span<const char, kProfileCoefficients> cflag);

}  // namespace varn::morvite
