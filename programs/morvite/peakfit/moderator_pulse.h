// The moderator pulse of the time-of-flight profile type 2 (rise alpha, decay beta, switch ratio R),
// convolved with a Gaussian (MPGPRF) or a Lorentzian (MPLPRF).
//
// The pulse is 0 before t = 0 and 2 K1 (K3 e^(-beta t) + K6 e^(-alpha t) - K4 e^(-1.05 alpha t)
// - K5 e^(-0.95 alpha t)) after it; its area is 1.
#pragma once

#include <array>
#include <optional>

#include "peakfit/profile_value.h"

namespace varn::morvite {

// The pulse's four exponential terms: rate c and factor of each (beta, alpha, 1.05 alpha, 0.95 alpha),
// with the derivatives of rate and factor by alpha, beta and R. k1 is the common factor K1.
template <typename Real>
struct ModeratorPulse {
  Real k1;
  std::array<Real, 4> rate;
  std::array<Real, 4> factor;
  std::array<Real, 4> rateByAlpha;
  std::array<Real, 4> rateByBeta;
  std::array<Real, 4> factorByAlpha;
  std::array<Real, 4> factorByBeta;
  std::array<Real, 4> factorByRatio;
};

// Nothing when beta equals alpha, 0.95 alpha or 1.05 alpha (the pulse's denominators vanish).
template <typename Real>
std::optional<ModeratorPulse<Real>> moderatorPulse(Real alpha, Real beta, Real ratio);

// Pulse convolved with a Gaussian of variance v: derivatives by t, alpha, beta, v and R.
template <typename Real>
ProfileValue<Real, 4> MPGPRF(Real t, Real alpha, Real beta, Real variance, Real ratio);

// Pulse convolved with a Lorentzian of full width w: derivatives by t, alpha, beta, w and R.
template <typename Real>
ProfileValue<Real, 4> MPLPRF(Real t, Real alpha, Real beta, Real width, Real ratio);

}  // namespace varn::morvite
