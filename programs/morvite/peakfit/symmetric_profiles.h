// The symmetric profiles: Gaussian, Lorentzian and pseudo-Voigt, normalised to unit area over the offset.
#pragma once

#include "peakfit/profile_value.h"

namespace varn::morvite {

inline constexpr double kSqrtTwoPi = 2.5066283;
inline constexpr double kPi = 3.1415927;

// Gaussian of variance sig: derivatives by position and by sig. Exactly 0 where the exponent is below -50.
template <typename Real>
ProfileValue<Real, 1> GAUPRF(Real offset, Real sig);

// Lorentzian of full width w: derivatives by the offset and by w. Below |w| = 5e-6 the value and the
// offset derivative are 0 and the width derivative 2/(pi offset^2).
template <typename Real>
ProfileValue<Real, 1> LORPRF(Real offset, Real width);

// Pseudo-Voigt of Gaussian variance sig and Lorentzian width gam: derivatives by the offset, sig and gam.
// sqrt(sig) is raised to at least 0.001.
template <typename Real>
ProfileValue<Real, 2> PSVPRF(Real offset, Real sig, Real gam);

}  // namespace varn::morvite
