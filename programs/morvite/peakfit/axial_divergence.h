// AXDPRF: the pseudo-Voigt with axial-divergence asymmetry, integrated by Gauss-Legendre quadrature
// between the minimum angle and the peak angle; and ACOSD.
#pragma once

#include <cstdint>

#include "peakfit/profile_value.h"

namespace varn::morvite {

// Arccosine in degrees of x clamped to [-1, 1] (not a number counts as -1).
template <typename Real>
Real ACOSD(Real x);

// The quadrature point count for a span between the minimum and the peak angle (degrees) and a
// Lorentzian width gam (centidegrees): about three points per width, from the list of counts.
template <typename Real>
int32_t axialDivergencePoints(Real span, Real gam);

// offset in centidegrees, tth the point's 2-theta in centidegrees, sl and hl the sample and detector
// half-heights over the radius. Derivatives by position, sl, hl, sig and gam.
template <typename Real>
ProfileValue<Real, 4> AXDPRF(Real offset, Real tth, Real sl, Real hl, Real sig, Real gam);

}  // namespace varn::morvite
