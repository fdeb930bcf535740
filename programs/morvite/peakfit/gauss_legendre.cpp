// GLQUAD by Newton's method on the Legendre polynomial, and the cache of half rules.
#include "peakfit/gauss_legendre.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "util/pi.h"

namespace varn::morvite {

namespace {

// Ascending, so the first count at or above a request is the smallest that suffices; each entry's
// half rule takes count/2 cache places.
constexpr std::array<int32_t, 34> kAxialCounts = {2,   4,   6,   8,   10,  12,  14,  16,  18,  20,  22,  24,
                                                  26,  28,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120,
                                                  140, 160, 180, 200, 220, 240, 260, 280, 300, 400};
// The halves of the list add up to 1670 places, so the shared arrays have room for every entry at
// once.
constexpr int32_t kCacheSize = 1672;
// Sizes the scratch arrays of a first computation, which hold the whole rule of the largest count.
constexpr int32_t kLargestCount = 400;
// Newton's method stops on this step; a float iteration can hover just above it, so the count is capped.
constexpr double kNewtonTolerance = 3.0E-7;
constexpr int kMaxNewtonSteps = 100;

// The half rules of all list entries side by side, in list order, filled as counts are first needed.
template <typename Real>
struct HalfRuleCache {
  std::array<Real, kCacheSize> abscissas{};
  std::array<Real, kCacheSize> weights{};
  std::array<bool, kAxialCounts.size()> present{};
};

template <typename Real>
HalfRuleCache<Real>& halfRuleCache() {
  static HalfRuleCache<Real> cache;
  return cache;
}

}  // namespace

template <typename Real>
void GLQUAD(Real x1, Real x2, std::span<Real> x, std::span<Real> w) {
  const auto n = static_cast<int32_t>(x.size());
  const Real pi = kPiAs<Real>;
  // Only the roots z > 0 are found; each gives a mirrored pair of points, so m = (n+1)/2 roots
  // cover n points.
  const int32_t m = (n + 1) / 2;
  const Real centre = (x2 + x1) / Real(2);
  const Real half = (x2 - x1) / Real(2);
  for (int32_t i = 1; i <= m; ++i) {
    // Starting guess near the i-th largest root of P_n, e.g. n = 2, i = 1: cos(0.75π/2.5) ≈ 0.588,
    // against the root 0.577.
    Real z = std::cos(pi * (static_cast<Real>(i) - Real(0.25)) / (static_cast<Real>(n) + Real(0.5)));
    Real previous = 0;
    Real slope = 0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
      Real p1 = 1;
      Real p2 = 0;
      // The three-term recurrence leaves P_n(z) in p1 and P_{n-1}(z) in p2.
      for (int32_t j = 1; j <= n; ++j) {
        const Real p3 = p2;
        p2 = p1;
        p1 = ((Real(2) * static_cast<Real>(j) - Real(1)) * z * p2 - (static_cast<Real>(j) - Real(1)) * p3) /
             static_cast<Real>(j);
      }
      // P_n'(z) from P_n and P_{n-1}; the weight below also needs it.
      slope = static_cast<Real>(n) * (z * p1 - p2) / (z * z - Real(1));
      previous = z;
      z = previous - p1 / slope;
      // Negated so that a step that is not a number also ends the iteration.
      if (!(std::fabs(z - previous) > static_cast<Real>(kNewtonTolerance))) break;
    }
    const auto lower = static_cast<std::size_t>(i - 1);
    const auto upper = static_cast<std::size_t>(n - i);
    // Root i lands at index i-1 and its mirror at n-i, so x comes out ascending.
    x[lower] = centre - half * z;
    x[upper] = centre + half * z;
    w[lower] = Real(2) * half / ((Real(1) - z * z) * slope * slope);
    w[upper] = w[lower];
  }
}

int32_t axialPointCount(int32_t requested) {
  for (const int32_t count : kAxialCounts) {
    if (count >= requested) return count;
  }
  return kLargestCount;
}

template <typename Real>
HalfRule<Real> axialHalfRule(int32_t pointCount) {
  HalfRuleCache<Real>& cache = halfRuleCache<Real>();
  std::size_t entry = 0;
  std::size_t start = 0;
  // start sums the halves of the entries before this count: for 6 it passes 2 and 4, giving 1 + 2
  // = 3.
  while (entry < kAxialCounts.size() && kAxialCounts[entry] != pointCount) {
    start += static_cast<std::size_t>(kAxialCounts[entry] / 2);
    ++entry;
  }
  if (entry == kAxialCounts.size()) throw std::invalid_argument("point count not in the axial-divergence list");
  const auto half = static_cast<std::size_t>(pointCount / 2);
  if (!cache.present[entry]) {
    std::array<Real, kLargestCount> x{};
    std::array<Real, kLargestCount> w{};
    const auto n = static_cast<std::size_t>(pointCount);
    GLQUAD(Real(-1), Real(1), std::span<Real>(x.data(), n), std::span<Real>(w.data(), n));
    // The upper half of the ascending rule holds the positive abscissas in ascending order.
    for (std::size_t j = 0; j < half; ++j) {
      cache.abscissas[start + j] = x[half + j];
      cache.weights[start + j] = w[half + j];
    }
    cache.present[entry] = true;
  }
  return {std::span<const Real>(cache.abscissas.data() + start, half),
          std::span<const Real>(cache.weights.data() + start, half)};
}

template void GLQUAD<float>(float, float, std::span<float>, std::span<float>);
template void GLQUAD<double>(double, double, std::span<double>, std::span<double>);
template HalfRule<float> axialHalfRule<float>(int32_t);
template HalfRule<double> axialHalfRule<double>(int32_t);

}  // namespace varn::morvite
