// GAUPRF, LORPRF and PSVPRF.
#include "peakfit/symmetric_profiles.h"

#include <algorithm>
#include <cmath>

#include "peakfit/pseudo_voigt_steps.h"

namespace varn::morvite {

template <typename Real>
ProfileValue<Real, 1> GAUPRF(Real offset, Real sig) {
  // A variance of 0 or below, or NaN, gives the zero profile.
  if (!(sig > 0)) return {};
  const Real s = std::sqrt(sig);
  const Real norm = Real(1) / (static_cast<Real>(kSqrtTwoPi) * s);
  const Real e = -offset * offset * Real(0.5) / sig;
  const Real g = norm * (e >= Real(-50) ? std::exp(e) : Real(0));
  // The position derivative is the negated offset derivative, offset g / sig. By sig: g (-1/(2
  // sig) - e/sig). Example: offset 0, sig 1 gives g = 1/sqrt(2 pi) and a sig derivative of -g/2.
  return {g, {offset * g / sig, -g * (Real(2) * e + Real(1)) / (Real(2) * sig)}};
}

template <typename Real>
ProfileValue<Real, 1> LORPRF(Real offset, Real width) {
  return lorentzianAt(offset, width);
}

template <typename Real>
std::optional<PseudoVoigtShape<Real>> pseudoVoigtShape(Real sig, Real gam) {
  // A NaN sig and any negative gam are rejected as well.
  if (!(sig > 0) || gam < 0) return std::nullopt;
  // With s at least 0.001 and all width coefficients positive, FW >= FG >= 0.00235.
  // pseudoVoigtFromExponent relies on this when it always takes the wide Lorentzian.
  const Real s = std::max(std::sqrt(sig), Real(0.001));
  const auto w = pseudoVoigtWidth(static_cast<Real>(kGaussianFwhmPerSigma) * s, gam);
  if (!w) return std::nullopt;
  return PseudoVoigtShape<Real>{s, *w};
}

template <typename Real>
ProfileValue<Real, 2> pseudoVoigtAt(Real offset, const PseudoVoigtShape<Real>& shape) {
  // The exponent is floored at -20 before exp, so the Gaussian part never underflows to 0.
  const Real e = pseudoVoigtExponent(offset, shape);
  return pseudoVoigtFromExponent(offset, e, std::exp(e), shape);
}

template <typename Real>
ProfileValue<Real, 2> PSVPRF(Real offset, Real sig, Real gam) {
  // The width part is computed first and the value taken from it, so PSVPRF and callers of the two
  // steps agree.
  const auto shape = pseudoVoigtShape(sig, gam);
  if (!shape) return {};
  return pseudoVoigtAt(offset, *shape);
}

template ProfileValue<float, 1> GAUPRF<float>(float, float);
template ProfileValue<double, 1> GAUPRF<double>(double, double);
template ProfileValue<float, 1> LORPRF<float>(float, float);
template ProfileValue<double, 1> LORPRF<double>(double, double);
template std::optional<PseudoVoigtShape<float>> pseudoVoigtShape<float>(float, float);
template std::optional<PseudoVoigtShape<double>> pseudoVoigtShape<double>(double, double);
template ProfileValue<float, 2> pseudoVoigtAt<float>(float, const PseudoVoigtShape<float>&);
template ProfileValue<double, 2> pseudoVoigtAt<double>(double, const PseudoVoigtShape<double>&);
template ProfileValue<float, 2> PSVPRF<float>(float, float, float);
template ProfileValue<double, 2> PSVPRF<double>(double, double, double);

}  // namespace varn::morvite
