// The tiled normal equations against the plain point-by-point sums in double, with rows and stretches of
// exactly zero derivatives (skipped by the tiles) and a variable count that leaves a group partly empty.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "peakfit/least_squares.h"
#include "peakfit/normal_equations.h"

namespace varn::morvite {
namespace {

TEST(NormalEquations, SameSumsAsPointByPoint) {
  const std::size_t nvar = 9;
  const std::size_t points = 150;  // two full tiles and a part
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-2, 2);
  std::vector<float> dvar(points * nvar), w(points), diff(points);
  for (std::size_t t = 0; t < points; ++t) {
    w[t] = t % 13 == 0 ? 0.0f : value(random) + 2.5f;
    diff[t] = value(random);
    for (std::size_t a = 0; a < nvar; ++a) {
      // Variables 4 to 7 (one group of four) only near the middle, variable 6 never: peaks far from
      // most points.
      const bool zero = (a >= 4 && a <= 7 && (t < 60 || t > 90)) || a == 6;
      dvar[t * nvar + a] = zero ? 0.0f : value(random);
    }
  }
  std::vector<double> matrix(nvar * nvar), rhs(nvar);
  for (std::size_t t = 0; t < points; ++t) {
    for (std::size_t a = 0; a < nvar; ++a) {
      const float d = dvar[t * nvar + a];
      rhs[a] += static_cast<double>(w[t] * diff[t]) * d;
      for (std::size_t b = a; b < nvar; ++b) matrix[a * nvar + b] += static_cast<double>(w[t] * d) * dvar[t * nvar + b];
    }
  }

  NormalEquations normal(nvar);
  const std::size_t tile = NormalEquations::kTilePoints;
  for (std::size_t first = 0; first < points; first += tile) {
    const std::size_t n = std::min(tile, points - first);
    normal.addTile(std::span<const float>(dvar).subspan(first * nvar, n * nvar),
                   std::span<const float>(w).subspan(first, n), std::span<const float>(diff).subspan(first, n));
  }
  std::vector<float> packed(packedSize(nvar)), right(nvar);
  ASSERT_TRUE(normal.store(packed, right));
  for (std::size_t a = 0; a < nvar; ++a) {
    EXPECT_EQ(right[a], static_cast<float>(rhs[a])) << a;
    for (std::size_t b = a; b < nvar; ++b) {
      EXPECT_EQ(packed[packedIndex(nvar, a, b)], static_cast<float>(matrix[a * nvar + b])) << a << "," << b;
    }
  }
}

TEST(NormalEquations, OverflowIsNotFinite) {
  NormalEquations normal(1);
  const std::vector<float> dvar = {3e30f}, w = {1e10f}, diff = {1};
  normal.addTile(dvar, w, diff);
  std::vector<float> packed(1), rhs(1);
  EXPECT_FALSE(normal.store(packed, rhs));
}

}  // namespace
}  // namespace varn::morvite
