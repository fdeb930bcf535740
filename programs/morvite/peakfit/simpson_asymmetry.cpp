// SMGPRF and SMVPRF: asymmetry by Simpson's-rule summation over shifted profiles.
#include "peakfit/simpson_asymmetry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "peakfit/pseudo_voigt_width.h"
#include "peakfit/symmetric_profiles.h"

namespace varn::morvite {

namespace {

// The cap on the intervals h of SMVPRF's rule, so at most 20001 points.
constexpr int32_t kMaxIntervals = 10000;

// The three rules of SMGPRF: shift fractions u^2, weights and the sum of the weights.
struct GaussianRule {
  // Entries of fraction and weight used, from the start.
  int32_t points;
  // The sum of the weights, which turns the weighted sum into a mean over u.
  double normaliser;
  // u^2 at equal steps of u from 0 to 1. For example, the five points have u = 0, 0.25, 0.5, 0.75
  // and 1.
  std::array<double, 7> fraction;
  std::array<double, 7> weight;
};

// u = 0, 0.5, 1 with Simpson weights 1, 4, 1.
constexpr GaussianRule kThreePoints{3, 6, {0, 0.25, 1}, {1, 4, 1}};
constexpr GaussianRule kFivePoints{5, 12, {0, 0.0625, 0.25, 0.5625, 1}, {1, 4, 2, 4, 1}};
// u = k/6 for k = 0 to 6.
constexpr GaussianRule kSevenPoints{
    7, 18, {0, 1.0 / 36, 1.0 / 9, 1.0 / 4, 4.0 / 9, 25.0 / 36, 1}, {1, 4, 2, 4, 2, 4, 1}};

}  // namespace

template <typename Real>
int32_t gaussianSimpsonPoints(Real ratio) {
  // The bounds are strict: a ratio of exactly 3.5 takes 5 points.
  if (ratio > Real(3.5)) return 7;
  if (ratio > Real(2.5)) return 5;
  return 3;
}

template <typename Real>
int32_t pseudoVoigtSimpsonIntervals(Real ratio) {
  const Real scaled = Real(2.5) * ratio;
  // NaN and infinite ratios also fail this test and take the cap. A ratio of 0.3 gives trunc(0.75)
  // = 0, raised to 1; a ratio of 2 gives 5.
  if (!(scaled < static_cast<Real>(kMaxIntervals))) return kMaxIntervals;
  return std::max(static_cast<int32_t>(scaled), int32_t{1});
}

template <typename Real>
ProfileValue<Real, 2> SMGPRF(Real offset, Real asy, Real sig) {
  // A variance of 0 or below, or NaN, gives the zero profile.
  if (!(sig > 0)) return {};
  const Real s = std::sqrt(sig);
  const int32_t points = gaussianSimpsonPoints(std::fabs(asy / s));
  const GaussianRule& rule = points == 7 ? kSevenPoints : points == 5 ? kFivePoints : kThreePoints;
  // The weight sum is folded into the Gaussian normalisation 1 / (sqrt(2 pi) s).
  const Real norm = Real(1) / (static_cast<Real>(rule.normaliser) * static_cast<Real>(kSqrtTwoPi) * s);
  Real sum = 0, sumX = 0, sumShiftX = 0, sumE = 0;
  for (int32_t i = 0; i < rule.points; ++i) {
    const Real u2 = static_cast<Real>(rule.fraction[i]);
    const Real w = static_cast<Real>(rule.weight[i]);
    const Real x = offset + u2 * asy;
    const Real e = -x * x * Real(0.5) / sig;
    // As in GAUPRF, an exponent below -50 gives exactly 0.
    const Real ex = e >= Real(-50) ? std::exp(e) : Real(0);
    sum += w * ex;
    sumX += w * ex * x;
    sumShiftX += w * ex * u2 * x;
    sumE += w * ex * e;
  }
  const Real p = norm * sum;
  // With x = offset + u^2 asy: d/dposition = x/sig, d/dasy = -u^2 x/sig, and d/dsig = -P/(2 sig) -
  // (e/sig) P, each summed over the weighted points.
  return {p, {norm * sumX / sig, -norm * sumShiftX / sig, -p / (Real(2) * sig) - norm * sumE / sig}};
}

template <typename Real>
ProfileValue<Real, 3> SMVPRF(Real offset, Real asy, Real sig, Real gam) {
  if (!(sig > 0)) return {};
  const Real width = static_cast<Real>(kGaussianFwhmPerSigma) * std::sqrt(sig) + gam;
  // Returns before asy is divided by the width.
  if (width == 0) return {};
  // The width part is computed once and reused at every point.
  const auto shape = pseudoVoigtShape(sig, gam);
  if (!shape) return {};
  const int32_t h = pseudoVoigtSimpsonIntervals(std::fabs(asy / width));
  const int32_t points = 2 * h + 1;
  // Simpson weights over 2h intervals sum to 1 + 4h + 2(h - 1) + 1 = 6h.
  const Real norm = Real(1) / static_cast<Real>(6 * h);
  Real sum = 0, sumX = 0, sumShiftX = 0, sumSig = 0, sumGam = 0;
  for (int32_t i = 1; i <= points; ++i) {
    // End points weigh 1, even i 4 and the other inner points 2. h = 1 gives 1, 4, 1.
    const Real w = (i == 1 || i == points) ? Real(1) : (i % 2 == 0 ? Real(4) : Real(2));
    const Real u = static_cast<Real>(i - 1) / static_cast<Real>(2 * h);
    const ProfileValue<Real, 2> p = pseudoVoigtAt(offset + u * u * asy, *shape);
    sum += w * p.value;
    sumX += w * p.deriv[0];
    sumShiftX += w * u * u * p.deriv[0];
    sumSig += w * p.deriv[1];
    sumGam += w * p.deriv[2];
  }
  // pseudoVoigtAt's deriv[0] is by the offset, so the position derivative is its negation. The asy
  // derivative is u^2 times the offset derivative.
  return {norm * sum, {-norm * sumX, norm * sumShiftX, norm * sumSig, norm * sumGam}};
}

template int32_t gaussianSimpsonPoints<float>(float);
template int32_t gaussianSimpsonPoints<double>(double);
template int32_t pseudoVoigtSimpsonIntervals<float>(float);
template int32_t pseudoVoigtSimpsonIntervals<double>(double);
template ProfileValue<float, 2> SMGPRF<float>(float, float, float);
template ProfileValue<double, 2> SMGPRF<double>(double, double, double);
template ProfileValue<float, 3> SMVPRF<float>(float, float, float, float);
template ProfileValue<double, 3> SMVPRF<double>(double, double, double, double);

}  // namespace varn::morvite
