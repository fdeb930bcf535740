// The pseudo-Voigt at an offset in two steps around its one exponential, inline so that a loop over
// many offsets can run each step as vector instructions and leave only the exponential to the library.
#pragma once

#include <algorithm>
#include <cmath>

#include "peakfit/profile_value.h"
#include "peakfit/symmetric_profiles.h"
#include "util/pi.h"

namespace varn::morvite {

// The Lorentzian of LORPRF where its width is above 5e-6.
template <typename Real>
inline ProfileValue<Real, 1> wideLorentzianAt(Real offset, Real width) {
  const Real pi = kPiAs<Real>;
  const Real f = width * width + Real(4) * offset * offset;
  const Real l = (Real(2) * width / pi) / f;
  return {l, {-Real(8) * offset * l / f, (Real(8) * offset * offset - Real(2) * width * width) / (pi * f * f)}};
}

// The Lorentzian of LORPRF.
template <typename Real>
inline ProfileValue<Real, 1> lorentzianAt(Real offset, Real width) {
  if (std::fabs(width) > Real(5.0E-6)) return wideLorentzianAt(offset, width);
  const Real pi = kPiAs<Real>;
  const Real byWidth = std::fabs(offset) >= Real(1.0E-5) ? Real(2) / (pi * offset * offset) : Real(0);
  return {0, {0, byWidth}};
}

// The Gaussian part's variance (FW / 2.35482)^2.
template <typename Real>
inline Real pseudoVoigtVariance(const PseudoVoigtShape<Real>& shape) {
  const Real fwhmPerSigma = static_cast<Real>(kGaussianFwhmPerSigma);
  return (shape.width.fw / fwhmPerSigma) * (shape.width.fw / fwhmPerSigma);
}

// The lowest exponent of the Gaussian part.
inline constexpr double kPseudoVoigtExponentFloor = -20;

// The Gaussian part's exponent, raised to at least kPseudoVoigtExponentFloor.
template <typename Real>
inline Real pseudoVoigtExponent(Real offset, const PseudoVoigtShape<Real>& shape) {
  return std::max(-offset * offset * Real(0.5) / pseudoVoigtVariance(shape),
                  static_cast<Real>(kPseudoVoigtExponentFloor));
}

// The value and the derivatives by the offset, sig and gam, given the exponent e and exp(e).
template <typename Real>
inline ProfileValue<Real, 2> pseudoVoigtFromExponent(Real offset, Real e, Real expE,
                                                     const PseudoVoigtShape<Real>& shape) {
  const Real fwhmPerSigma = static_cast<Real>(kGaussianFwhmPerSigma);
  const PseudoVoigtWidth<Real>& w = shape.width;
  // FW is at least the Gaussian full width 2.35482 sqrt(sig) >= 0.00235: always the wide Lorentzian,
  // and no branch in a loop over offsets.
  const ProfileValue<Real, 1> lorentz = wideLorentzianAt(offset, w.fw);
  const Real l = lorentz.value;
  const Real v = pseudoVoigtVariance(shape);
  const Real g = fwhmPerSigma * expE / (static_cast<Real>(kSqrtTwoPi) * w.fw);
  const Real eta = w.eta;
  const Real byOffset = eta * lorentz.deriv[0] - (Real(1) - eta) * g * offset / v;
  // dP/dFW at fixed eta, then through FW and eta to FG and gam.
  const Real byFw = eta * lorentz.deriv[1] - (Real(1) - eta) * Real(2) * g * (Real(0.5) + e) / w.fw;
  const Real bySig = (Real(0.5) * fwhmPerSigma / shape.s) * (w.etaByQ * w.qByFg * (l - g) + byFw * w.fwByFg);
  const Real byGam = w.etaByQ * w.qByGam * (l - g) + byFw * w.fwByGam;
  return {eta * l + (Real(1) - eta) * g, {byOffset, bySig, byGam}};
}

}  // namespace varn::morvite
