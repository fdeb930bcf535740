// EGAPRF, EPVPRF and MPVPRF.
#include "peakfit/tof_profiles.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "peakfit/exponential_integral.h"
#include "peakfit/moderator_pulse.h"
#include "peakfit/pseudo_voigt_width.h"
#include "peakfit/special_functions.h"
#include "peakfit/symmetric_profiles.h"
#include "util/pi.h"

namespace varn::morvite {

namespace {

// The exponential pair convolved with a Gaussian of variance v: value and derivatives by position,
// alp, bet and v.
template <typename Real>
ProfileValue<Real, 3> exponentialPairGaussian(Real t, Real alp, Real bet, Real v) {
  // n = alp bet / (2 (alp + bet)), the normalisation of the exponential pair.
  const Real n = Real(0.5) * alp * bet / (alp + bet);
  const Real s2 = std::sqrt(Real(2) * v);
  // With b1 = (alp v + t)/sqrt(2v), u + b1^2 = alp t + alp^2 v/2, so f1 = exp(alp t + alp^2 v/2)
  // erfc(b1); f2 is the same with -t and bet.
  const Real u = -t * t / (Real(2) * v);
  Real d1 = 0;
  Real d2 = 0;
  // Asymptotic flag 0: EXERFC picks its form by b.
  const Real f1 = EXERFC(u, (alp * v + t) / s2, 0, d1);  // the rise, low side
  const Real f2 = EXERFC(u, (bet * v - t) / s2, 0, d2);  // the decay, high side
  const Real p = n * (f1 + f2);
  // dn/dalp = bet^2 / (2 (alp + bet)^2) = 2n^2/alp^2, giving the 2n p/alp^2 term. db1/dalp =
  // v/sqrt(2v) = s2/2, giving 0.5 n s2 d1. bet works the same through f2.
  return {p,
          {n * (bet * f2 - alp * f1), Real(2) * n * p / (alp * alp) + Real(0.5) * n * s2 * d1,
           Real(2) * n * p / (bet * bet) + Real(0.5) * n * s2 * d2,
           n * (d1 * (alp * v - t) + d2 * (bet * v + t)) / (Real(2) * v * s2) + p * t * t / (Real(2) * v * v)}};
}

// True only when every value is above 0; any NaN gives false.
bool positive(auto... values) { return ((values > 0) && ...); }

}  // namespace

template <typename Real>
ProfileValue<Real, 3> EGAPRF(Real t, Real alp, Real bet, Real sig) {
  // If any of alp, bet or sig is at or below 0, the zero profile is returned.
  if (!positive(alp, bet, sig)) return {};
  return exponentialPairGaussian(t, alp, bet, sig);
}

template <typename Real>
ProfileValue<Real, 4> EPVPRF(Real t, Real alp, Real bet, Real sig, Real& gam) {
  // gam is raised to at least 0.1 and written back to the caller before the check, so the caller
  // sees the raised value even when the zero profile is returned.
  gam = std::max(gam, Real(0.1));
  if (!positive(alp, bet, sig)) return {};
  const Real fwhmPerSigma = static_cast<Real>(kGaussianFwhmPerSigma);
  // sqrt(sig) is raised to at least 0.01, a higher floor than PSVPRF's 0.001.
  const Real s = std::max(std::sqrt(sig), Real(0.01));
  const auto w = pseudoVoigtWidth(fwhmPerSigma * s, gam);
  if (!w) return {};
  const Real fw = w->fw;

  // The Gaussian part takes the variance of the combined width, (FW/2.35482)^2, not sig.
  const ProfileValue<Real, 3> g = exponentialPairGaussian(t, alp, bet, (fw / fwhmPerSigma) * (fw / fwhmPerSigma));
  // dv/dFW = 2 FW / 2.35482^2 turns the variance derivative into a width derivative.
  const Real gByWidth = Real(2) * fw * g.deriv[3] / (fwhmPerSigma * fwhmPerSigma);

  const Real pi = kPiAs<Real>;
  const Real n = Real(0.5) * alp * bet / (alp + bet);
  // The real part of each argument is the scaled offset and the imaginary part the scaled half
  // width. The Lorentzian part is formed from the imaginary parts of the results.
  const std::complex<Real> x1 = CXEXPI(std::complex<Real>(alp * t, alp * fw / Real(2)));   // low side
  const std::complex<Real> x2 = CXEXPI(std::complex<Real>(-bet * t, bet * fw / Real(2)));  // high side
  const Real l = -(Real(2) * n / pi) * (x1.imag() + x2.imag());
  const Real lPos = (Real(2) * n / pi) * (alp * x1.imag() - bet * x2.imag());
  // n depends on alp and bet as in exponentialPairGaussian, so each derivative carries the 2n
  // l/alp^2 or 2n l/bet^2 term.
  const Real lAlp = Real(2) * n * l / (alp * alp) - (Real(2) * n / pi) * (t * x1.imag() + fw / Real(2) * x1.real());
  const Real lBet = Real(2) * n * l / (bet * bet) + (Real(2) * n / pi) * (t * x2.imag() - fw / Real(2) * x2.real());
  const Real lWidth = -(n / pi) * (alp * x1.real() + bet * x2.real());

  const Real eta = w->eta;
  // dP/dFW at fixed eta, mixed from the two parts' width derivatives.
  const Real byWidth = eta * lWidth + (Real(1) - eta) * gByWidth;
  // FG = 2.35482 s gives dFG/dsig = 2.35482/(2s). The sig and gam places go through both FW and
  // eta, via q.
  return {eta * l + (Real(1) - eta) * g.value,
          {eta * lPos + (Real(1) - eta) * g.deriv[0], eta * lAlp + (Real(1) - eta) * g.deriv[1],
           eta * lBet + (Real(1) - eta) * g.deriv[2],
           (Real(0.5) * fwhmPerSigma / s) * (w->etaByQ * w->qByFg * (l - g.value) + byWidth * w->fwByFg),
           w->etaByQ * w->qByGam * (l - g.value) + byWidth * w->fwByGam}};
}

template <typename Real>
ProfileValue<Real, 5> MPVPRF(Real alp, Real bet, Real rat, Real sig, Real gam, Real t) {
  // A negative gam is rejected here, unlike EPVPRF, which raises it, and sqrt(sig) has no floor.
  if (!positive(alp, bet, sig) || gam < 0) return {};
  const Real fwhmPerSigma = static_cast<Real>(kGaussianFwhmPerSigma);
  const Real s = std::sqrt(sig);
  const auto w = pseudoVoigtWidth(fwhmPerSigma * s, gam);
  if (!w) return {};
  const Real fw = w->fw;
  // As in EPVPRF, the Gaussian part uses the variance of FW, not sig.
  const ProfileValue<Real, 4> g = MPGPRF(t, alp, bet, (fw / fwhmPerSigma) * (fw / fwhmPerSigma), rat);
  const ProfileValue<Real, 4> l = MPLPRF(t, alp, bet, fw, rat);
  const Real eta = w->eta;
  const auto mix = [eta](Real lorentz, Real gauss) { return (Real(1) - eta) * gauss + eta * lorentz; };
  // MPGPRF's derivative is by the variance, MPLPRF's by the width.
  const Real byWidth = eta * l.deriv[3] + (Real(1) - eta) * g.deriv[3] * Real(2) * fw / (fwhmPerSigma * fwhmPerSigma);
  // deriv[0] of the mix is negated, and the parts' deriv[4] goes to place 3. The parts' width
  // derivatives reach sig and gam only through byWidth, in places 4 and 5.
  return {mix(l.value, g.value),
          {-mix(l.deriv[0], g.deriv[0]), mix(l.deriv[1], g.deriv[1]), mix(l.deriv[2], g.deriv[2]),
           mix(l.deriv[4], g.deriv[4]),
           (Real(0.5) * fwhmPerSigma / s) * (w->etaByQ * w->qByFg * (l.value - g.value) + byWidth * w->fwByFg),
           w->etaByQ * w->qByGam * (l.value - g.value) + byWidth * w->fwByGam}};
}

template ProfileValue<float, 3> EGAPRF<float>(float, float, float, float);
template ProfileValue<double, 3> EGAPRF<double>(double, double, double, double);
template ProfileValue<float, 5> MPVPRF<float>(float, float, float, float, float, float);
template ProfileValue<double, 5> MPVPRF<double>(double, double, double, double, double, double);
template ProfileValue<float, 4> EPVPRF<float>(float, float, float, float, float&);
template ProfileValue<double, 4> EPVPRF<double>(double, double, double, double, double&);

}  // namespace varn::morvite
