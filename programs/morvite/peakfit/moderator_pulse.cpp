// The moderator pulse and its convolutions MPGPRF and MPLPRF.
#include "peakfit/moderator_pulse.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "peakfit/exponential_integral.h"
#include "peakfit/special_functions.h"
#include "peakfit/symmetric_profiles.h"
#include "util/pi.h"

namespace varn::morvite {

namespace {
// Indices into the four-entry arrays of ModeratorPulse, in the order set by rate: beta, alpha,
// 1.05 alpha, 0.95 alpha.
enum Term { kBeta, kAlpha, kUpper, kLower };
// Its square enters both K1 and the beta term's factor through kk2.
constexpr double kSpreadSquared = 0.0025;  // k^2, k = 0.05
// A y at or above this value makes EXERFC get form 1 instead of form 0.
constexpr double kAsymptoticLimit = 6.375;
}  // namespace

template <typename Real>
std::optional<ModeratorPulse<Real>> moderatorPulse(Real alpha, Real beta, Real ratio) {
  const Real k2 = static_cast<Real>(kSpreadSquared);
  const Real lower = Real(0.95) * alpha;
  const Real upper = Real(1.05) * alpha;
  const Real dAlpha = alpha - beta;
  const Real dLower = lower - beta;
  const Real dUpper = upper - beta;
  const Real denominator = dAlpha * dLower * dUpper;
  // The product is checked as well because three small non-zero differences can multiply to zero.
  if (dAlpha == 0 || dLower == 0 || dUpper == 0 || denominator == 0) return std::nullopt;
  // Product rule on dAlpha·dLower·dUpper, whose factors change by 1, 0.95 and 1.05 per unit of
  // alpha.
  const Real denominatorByAlpha = dLower * dUpper + Real(0.95) * dAlpha * dUpper + Real(1.05) * dAlpha * dLower;
  // Each of the three differences changes by -1 per unit of beta, so the product rule gives the
  // negated sum.
  const Real denominatorByBeta = -(dLower * dUpper + dAlpha * dUpper + dAlpha * dLower);

  ModeratorPulse<Real> p{};
  // With k² = 0.0025 and alpha = 1: K1 = 0.9975 / 0.01 = 99.75.
  p.k1 = (Real(1) - k2) * alpha / (Real(4) * k2);
  // The beta term's factor without R; it goes as beta·alpha²/denominator.
  const Real kk2 = Real(2) * k2 * beta * alpha * alpha / denominator;
  p.rate = {beta, alpha, upper, lower};
  p.rateByAlpha = {0, 1, Real(1.05), Real(0.95)};
  p.rateByBeta = {1, 0, 0, 0};
  // Factors of the terms as they enter the sum: K3, K6, -K4, -K5.
  p.factor = {ratio * kk2, Real(2) * (ratio * alpha / dAlpha - Real(1)), Real(1) - ratio * upper / dUpper,
              Real(1) - ratio * lower / dLower};
  // Every factor is linear in R, so these are the factors with R set to 1 and the constants
  // dropped.
  p.factorByRatio = {kk2, Real(2) * alpha / dAlpha, -upper / dUpper, -lower / dLower};
  // Beta term: logarithmic derivative of alpha²/denominator; the others follow from d/dalpha of
  // c·alpha/(c·alpha - beta) = -c·beta/(c·alpha - beta)².
  p.factorByAlpha = {ratio * kk2 * (Real(2) / alpha - denominatorByAlpha / denominator),
                     -Real(2) * ratio * beta / (dAlpha * dAlpha), Real(1.05) * ratio * beta / (dUpper * dUpper),
                     Real(0.95) * ratio * beta / (dLower * dLower)};
  p.factorByBeta = {ratio * kk2 * (Real(1) / beta - denominatorByBeta / denominator),
                    Real(2) * ratio * alpha / (dAlpha * dAlpha), -ratio * upper / (dUpper * dUpper),
                    -ratio * lower / (dLower * dLower)};
  return p;
}

template <typename Real>
ProfileValue<Real, 4> MPGPRF(Real t, Real alpha, Real beta, Real variance, Real ratio) {
  const auto pulse = moderatorPulse(alpha, beta, ratio);
  // !(variance > 0) also rejects a NaN variance; either failure gives the empty value.
  if (!pulse || !(variance > 0)) return {};
  const Real s2 = std::sqrt(Real(2) * variance);
  // The Gaussian's exponent; the sums below treat f as carrying exp(u), so d f/d u = f.
  const Real u = -t * t / (Real(2) * variance);
  std::array<Real, 4> y{};
  // Example: rate 2, v 0.5, t 0 gives y = (1 - 0)/1 = 1.
  for (int c = 0; c < 4; ++c) y[c] = (pulse->rate[c] * variance - t) / s2;
  // The three alpha terms form a second difference: they always take the same form.
  const Real limit = static_cast<Real>(kAsymptoticLimit);
  // The beta term picks its form by its own y alone.
  const int betaForm = y[kBeta] >= limit ? 1 : 0;
  const int alphaForm = std::max({y[kAlpha], y[kUpper], y[kLower]}) >= limit ? 1 : 0;
  Real g = 0, sumD = 0, sumDv = 0, sumR = 0, sumA = 0, sumB = 0;
  for (int c = 0; c < 4; ++c) {
    Real d = 0;
    // d comes back as the derivative of f by y; the t, v and rate derivatives below all go through
    // it.
    const Real f = EXERFC(u, y[c], c == kBeta ? betaForm : alphaForm, d);
    const Real k = pulse->factor[c];
    g += k * f;
    sumD += k * d;
    // dy/dv = (rate + t/v) / (2·s2), the factor that the v derivative later applies.
    sumDv += k * d * (pulse->rate[c] + t / variance);
    sumR += pulse->factorByRatio[c] * f;
    // Through Y_c: dY/dc = v / s2.
    sumA += pulse->factorByAlpha[c] * f + k * d * pulse->rateByAlpha[c] * variance / s2;
    sumB += pulse->factorByBeta[c] * f + k * d * pulse->rateByBeta[c] * variance / s2;
  }
  const Real k1 = pulse->k1;
  // g = K1 · Σ K_c f_c.
  g *= k1;
  // Slots: value, then by t, alpha, beta, variance, R; g/alpha accounts for K1 being proportional
  // to alpha.
  return {g,
          {-(t / variance) * g - (k1 / s2) * sumD, g / alpha + k1 * sumA, k1 * sumB,
           g * t * t / (Real(2) * variance * variance) + (k1 / (Real(2) * s2)) * sumDv, k1 * sumR}};
}

template <typename Real>
ProfileValue<Real, 4> MPLPRF(Real t, Real alpha, Real beta, Real width, Real ratio) {
  const auto pulse = moderatorPulse(alpha, beta, ratio);
  // Unlike MPGPRF, the width is not checked.
  if (!pulse) return {};
  const Real halfWidth = width / Real(2);
  // den is zero only for t = 0 with zero width; the 1/z parts are then taken as 0.
  const Real den = t * t + halfWidth * halfWidth;
  // The 1/z parts of d/dz exp(z) E1(z) = exp(z) E1(z) - 1/z.
  const Real inverseIm = den > 0 ? halfWidth / den : Real(0);
  const Real inverseRe = den > 0 ? t / den : Real(0);
  Real sumIm = 0, sumT = 0, sumW = 0, sumR = 0, sumA = 0, sumB = 0;
  for (int c = 0; c < 4; ++c) {
    const Real rate = pulse->rate[c];
    // Each term is evaluated at z = rate·(-t + i·w/2).
    const std::complex<Real> x = CXEXPI(std::complex<Real>(-rate * t, rate * halfWidth));
    const Real k = pulse->factor[c];
    const Real byRate = -t * x.imag() + halfWidth * x.real();  // d Im X / d rate
    sumIm += k * x.imag();
    // dz/dt = -rate and Im(1/z) scaled by rate is inverseIm, giving -rate·Im X - inverseIm.
    sumT += k * (-rate * x.imag() - inverseIm);
    sumW += k * (rate / Real(2) * x.real() + inverseRe / Real(2));
    sumR += pulse->factorByRatio[c] * x.imag();
    sumA += pulse->factorByAlpha[c] * x.imag() + k * pulse->rateByAlpha[c] * byRate;
    sumB += pulse->factorByBeta[c] * x.imag() + k * pulse->rateByBeta[c] * byRate;
  }
  // The profile is -2K1/π times the sum of K_c·Im X_c.
  const Real scale = -Real(2) * pulse->k1 / kPiAs<Real>;
  const Real l = scale * sumIm;
  // Slots: value, then by t, alpha, beta, width, R, with l/alpha again from K1 being proportional
  // to alpha.
  return {l, {scale * sumT, l / alpha + scale * sumA, scale * sumB, scale * sumW, scale * sumR}};
}

// Only float and double instantiations are emitted, so other Real types do not link.
template std::optional<ModeratorPulse<float>> moderatorPulse<float>(float, float, float);
template std::optional<ModeratorPulse<double>> moderatorPulse<double>(double, double, double);
template ProfileValue<float, 4> MPGPRF<float>(float, float, float, float, float);
template ProfileValue<double, 4> MPGPRF<double>(double, double, double, double, double);
template ProfileValue<float, 4> MPLPRF<float>(float, float, float, float, float);
template ProfileValue<double, 4> MPLPRF<double>(double, double, double, double, double);

}  // namespace varn::morvite
