// The Gauss-Legendre rule, the axial-divergence point counts and half rules, and ACOSD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "peakfit/axial_divergence.h"
#include "peakfit/gauss_legendre.h"

namespace varn::morvite {
namespace {

TEST(GaussLegendre, FourPointRootsAndWeights) {
  std::vector<double> x(4), w(4);
  GLQUAD(-1.0, 1.0, std::span<double>(x), std::span<double>(w));
  const double roots[4] = {-0.8611363116, -0.3399810436, 0.3399810436, 0.8611363116};
  const double weights[4] = {0.3478548451, 0.6521451549, 0.6521451549, 0.3478548451};
  std::vector<float> xf(4), wf(4);
  GLQUAD(-1.0f, 1.0f, std::span<float>(xf), std::span<float>(wf));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], roots[i], 1e-10);
    EXPECT_NEAR(w[i], weights[i], 3e-7);
    EXPECT_NEAR(xf[i], roots[i], 3e-7);
    EXPECT_NEAR(wf[i], weights[i], 3e-7);
  }
}

// An n-point rule integrates x^k exactly for k < 2n, over any interval. Newton's method stops once a
// step is below 3e-7 and the weights take the slope before that step, so they hold about seven digits
// even in double.
TEST(GaussLegendre, IntegratesPolynomialsExactly) {
  for (const int n : {2, 10, 30, 120, 400}) {
    SCOPED_TRACE(n);
    std::vector<double> x(static_cast<std::size_t>(n)), w(static_cast<std::size_t>(n));
    GLQUAD(-1.0, 1.0, std::span<double>(x), std::span<double>(w));
    for (const int k : {0, 2, 2 * n - 2}) {
      double sum = 0;
      for (std::size_t i = 0; i < x.size(); ++i) sum += w[i] * std::pow(x[i], k);
      // The top degree rests on the outermost weights, whose error the stopping rule lets grow with n.
      const double tolerance = k == 2 * n - 2 ? 1e-3 : 1e-5;
      EXPECT_NEAR(sum, 2.0 / (k + 1), tolerance * 2.0 / (k + 1)) << "degree " << k;
    }
    GLQUAD(0.5, 2.0, std::span<double>(x), std::span<double>(w));
    double first = 0;
    for (std::size_t i = 0; i < x.size(); ++i) first += w[i] * x[i];
    EXPECT_NEAR(first, 1.875, 1e-5);
  }
}

TEST(GaussLegendre, AxialPointCounts) {
  struct Case {
    int32_t requested, count;
  };
  for (const Case c : {Case{0, 2}, Case{2, 2}, Case{3, 4}, Case{30, 30}, Case{31, 40}, Case{121, 140}, Case{300, 300},
                       Case{301, 400}, Case{5000, 400}}) {
    EXPECT_EQ(axialPointCount(c.requested), c.count) << c.requested;
  }
}

// Three points per Lorentzian width over the span (200 per degree without a width), compared in floating
// point first, so that a tiny width cannot overflow the count.
TEST(GaussLegendre, AxialPointsForSpanAndWidth) {
  struct Case {
    double span, gam;
    int32_t count;
  };
  for (const Case c : {Case{0, 4, 2}, Case{0.05, 4, 4}, Case{1, 1, 300}, Case{1.01, 1, 400}, Case{10, 1e-30, 400},
                       Case{0.5, 0, 100}, Case{0.5, -2, 100}}) {
    EXPECT_EQ(axialDivergencePoints(c.span, c.gam), c.count) << c.span << " " << c.gam;
    EXPECT_EQ(axialDivergencePoints(static_cast<float>(c.span), static_cast<float>(c.gam)), c.count);
  }
}

TEST(GaussLegendre, CachedHalfRules) {
  for (const int32_t n : {2, 4, 30, 40, 120, 140, 300, 400}) {
    SCOPED_TRACE(n);
    const HalfRule<double> rule = axialHalfRule<double>(n);
    ASSERT_EQ(rule.abscissas.size(), static_cast<std::size_t>(n / 2));
    EXPECT_TRUE(std::is_sorted(rule.abscissas.begin(), rule.abscissas.end()));
    EXPECT_GT(rule.abscissas.front(), 0.0);
    EXPECT_LT(rule.abscissas.back(), 1.0);
    EXPECT_NEAR(std::accumulate(rule.weights.begin(), rule.weights.end(), 0.0), 1.0, 1e-5);
    // A second call hands back the same set.
    EXPECT_EQ(axialHalfRule<double>(n).abscissas.data(), rule.abscissas.data());
  }
  const HalfRule<float> four = axialHalfRule<float>(4);
  EXPECT_NEAR(four.abscissas[0], 0.3399810436, 3e-7);
  EXPECT_NEAR(four.abscissas[1], 0.8611363116, 3e-7);
  EXPECT_THROW(axialHalfRule<float>(32), std::invalid_argument);
}

TEST(ArcCosineDegrees, ClampsItsArgument) {
  EXPECT_EQ(ACOSD(-1.5f), 180.0f);
  EXPECT_EQ(ACOSD(2.0f), 0.0f);
  EXPECT_EQ(ACOSD(std::nanf("")), 180.0f);
  EXPECT_NEAR(ACOSD(0.5f), 60.0f, 1e-5f);
  EXPECT_NEAR(ACOSD(0.0), 90.0, 1e-5);
}

}  // namespace
}  // namespace varn::morvite
