// PRFVAL: value and derivatives of one peak's normalised profile at one point, the one entry to the
// profile functions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "peakfit/peak_slots.h"

namespace varn::morvite {

template <typename Real>
using PeakSlots = std::array<Real, kPeakSlots>;

// htype: the histogram type (letter 3 'T' time of flight; letters 2-3 "NC"/"XC" constant wavelength,
// "XE" energy dispersive). tth: the point's 2-theta in centidegrees, read by the axial-divergence types.
// dx: the offset of the point from the peak in the position unit. deriv is cleared, then receives the
// derivative by the position in the position unit (index 0), the value (index 1) and the derivatives
// by the shape slots (index 2 on). The time-of-flight types 3 to 5 write their raised gam back into peak.
// A profile type the kind does not know writes " **** Unknown peak shape function" and stops the program.
template <typename Real>
void PRFVAL(std::string_view htype, Real tth, int32_t itype, PeakSlots<Real>& peak, Real dx, Real& prfv,
            PeakSlots<Real>& deriv);

}  // namespace varn::morvite
