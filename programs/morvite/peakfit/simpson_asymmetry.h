// The asymmetric constant-wavelength profiles: a Gaussian or a pseudo-Voigt summed by Simpson's rule over
// shifts asy u^2, u from 0 to 1.
#pragma once

#include <cstdint>

#include "peakfit/profile_value.h"

namespace varn::morvite {

// Points of SMGPRF's rule for r = |asy / sqrt(sig)|: 7 above 3.5, 5 above 2.5, else 3.
template <typename Real>
int32_t gaussianSimpsonPoints(Real ratio);

// Intervals h of SMVPRF's rule (2h + 1 points) for |asy| over the width 2.35482 sqrt(sig) + gam:
// trunc(2.5 ratio), at least 1 and at most 10^4.
template <typename Real>
int32_t pseudoVoigtSimpsonIntervals(Real ratio);

// Derivatives by position, asy and sig.
template <typename Real>
ProfileValue<Real, 2> SMGPRF(Real offset, Real asy, Real sig);

// Derivatives by position, asy, sig and gam.
template <typename Real>
ProfileValue<Real, 3> SMVPRF(Real offset, Real asy, Real sig, Real gam);

}  // namespace varn::morvite
