// GAUPRF, LORPRF and PSVPRF.
#include "peakfit/symmetric_profiles.h"

#include <algorithm>
#include <cmath>


namespace varn::morvite {

template <typename Real>
ProfileValue<Real, 1> GAUPRF(Real offset, Real sig) {
  if (!(sig > 0)) return {};
  const Real s = std::sqrt(sig);
  const Real norm = Real(1) / (static_cast<Real>(kSqrtTwoPi) * s);
  const Real e = -offset * offset * Real(0.5) / sig;
  const Real g = norm * (e >= Real(-50) ? std::exp(e) : Real(0));
  return {g, {offset * g / sig, -g * (Real(2) * e + Real(1)) / (Real(2) * sig)}};
}

template <typename Real>
ProfileValue<Real, 1> LORPRF(Real offset, Real width) {
  const Real pi = static_cast<Real>(kPi);
  if (std::fabs(width) > Real(5.0E-6)) {
    const Real f = width * width + Real(4) * offset * offset;
    const Real l = (Real(2) * width / pi) / f;
    return {l,
            {-Real(8) * offset * l / f,
             (Real(8) * offset * offset - Real(2) * width * width) / (pi * f * f)}};
  }
  const Real byWidth = std::fabs(offset) >= Real(1.0E-5) ? Real(2) / (pi * offset * offset) : Real(0);
  return {0, {0, byWidth}};
}

template <typename Real>
std::optional<PseudoVoigtShape<Real>> pseudoVoigtShape(Real sig, Real gam) {
  if (!(sig > 0) || gam < 0) return std::nullopt;
  const Real s = std::max(std::sqrt(sig), Real(0.001));
  const auto w = pseudoVoigtWidth(static_cast<Real>(kGaussianFwhmPerSigma) * s, gam);
  if (!w) return std::nullopt;
  return PseudoVoigtShape<Real>{s, *w};
}

template <typename Real>
ProfileValue<Real, 2> pseudoVoigtAt(Real offset, const PseudoVoigtShape<Real>& shape) {
  const Real fwhmPerSigma = static_cast<Real>(kGaussianFwhmPerSigma);
  const PseudoVoigtWidth<Real>& w = shape.width;
  const ProfileValue<Real, 1> lorentz = LORPRF(offset, w.fw);
  const Real l = lorentz.value;
  const Real v = (w.fw / fwhmPerSigma) * (w.fw / fwhmPerSigma);
  const Real e = std::max(-offset * offset * Real(0.5) / v, Real(-20));
  const Real g = fwhmPerSigma * std::exp(e) / (static_cast<Real>(kSqrtTwoPi) * w.fw);
  const Real eta = w.eta;
  const Real byOffset = eta * lorentz.deriv[0] - (Real(1) - eta) * g * offset / v;
  // dP/dFW at fixed eta, then through FW and eta to FG and gam.
  const Real byFw = eta * lorentz.deriv[1] - (Real(1) - eta) * Real(2) * g * (Real(0.5) + e) / w.fw;
  const Real bySig = (Real(0.5) * fwhmPerSigma / shape.s) * (w.etaByQ * w.qByFg * (l - g) + byFw * w.fwByFg);
  const Real byGam = w.etaByQ * w.qByGam * (l - g) + byFw * w.fwByGam;
  return {eta * l + (Real(1) - eta) * g, {byOffset, bySig, byGam}};
}

template <typename Real>
ProfileValue<Real, 2> PSVPRF(Real offset, Real sig, Real gam) {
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
