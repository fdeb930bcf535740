// The symmetric profiles: Gaussian, Lorentzian and pseudo-Voigt, normalised to unit area over the offset.
#pragma once

#include <optional>

#include "peakfit/profile_value.h"
#include "peakfit/pseudo_voigt_width.h"

namespace varn::morvite {

inline constexpr double kSqrtTwoPi = 2.5066283;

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

// PSVPRF in two steps, for the forms that evaluate one pseudo-Voigt at many offsets: the width part,
// which depends on sig and gam only (nothing where PSVPRF gives the zero profile), then the value at an
// offset. The results are those of PSVPRF.
template <typename Real>
struct PseudoVoigtShape {
  Real s;  // sqrt(sig), raised to at least 0.001
  PseudoVoigtWidth<Real> width;
};

template <typename Real>
std::optional<PseudoVoigtShape<Real>> pseudoVoigtShape(Real sig, Real gam);

template <typename Real>
ProfileValue<Real, 2> pseudoVoigtAt(Real offset, const PseudoVoigtShape<Real>& shape);

}  // namespace varn::morvite
