// The tiled normal equations against the plain point-by-point sums in double: the same bits, with each
// kernel the processor has, for dense derivatives and for rows, stretches and whole tiles of exactly
// zero derivatives (skipped by the tiles), and variable counts that leave a group partly empty.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "peakfit/least_squares.h"
#include "peakfit/normal_equations.h"

namespace varn::morvite {
namespace {

struct Sums {
  std::vector<float> packed, rhs;
};

// Point after point in double, each product weight times derivative in 32 bits times the other.
Sums plainSums(const std::vector<float>& dvar, const std::vector<float>& w, const std::vector<float>& diff,
               std::size_t nvar) {
  const std::size_t points = w.size();
  std::vector<double> matrix(nvar * nvar), rhs(nvar);
  for (std::size_t t = 0; t < points; ++t) {
    for (std::size_t a = 0; a < nvar; ++a) {
      const float d = dvar[t * nvar + a];
      rhs[a] += static_cast<double>(w[t] * diff[t]) * d;
      for (std::size_t b = a; b < nvar; ++b) matrix[a * nvar + b] += static_cast<double>(w[t] * d) * dvar[t * nvar + b];
    }
  }
  Sums s{std::vector<float>(packedSize(nvar)), std::vector<float>(nvar)};
  for (std::size_t a = 0; a < nvar; ++a) {
    s.rhs[a] = static_cast<float>(rhs[a]);
    for (std::size_t b = a; b < nvar; ++b) s.packed[packedIndex(nvar, a, b)] = static_cast<float>(matrix[a * nvar + b]);
  }
  return s;
}

// The same through NormalEquations, tile by tile, each tile's derivatives variable by variable.
Sums tiledSums(const std::vector<float>& dvar, const std::vector<float>& w, const std::vector<float>& diff,
               std::size_t nvar, KernelChoice kernel) {
  const std::size_t points = w.size();
  NormalEquations normal(nvar, kernel);
  const std::size_t tile = NormalEquations::kTilePoints;
  std::vector<float> columns(tile * nvar);
  for (std::size_t first = 0; first < points; first += tile) {
    const std::size_t n = std::min(tile, points - first);
    for (std::size_t t = 0; t < n; ++t) {
      for (std::size_t a = 0; a < nvar; ++a) columns[a * n + t] = dvar[(first + t) * nvar + a];
    }
    EXPECT_TRUE(normal.addTile(std::span<const float>(columns).first(n * nvar),
                               std::span<const float>(w).subspan(first, n),
                               std::span<const float>(diff).subspan(first, n)));
  }
  Sums s{std::vector<float>(packedSize(nvar)), std::vector<float>(nvar)};
  EXPECT_TRUE(normal.store(s.packed, s.rhs));
  return s;
}

const std::pair<KernelChoice, std::string> kKernels[] = {
    {KernelChoice::Portable, "portable"}, {KernelChoice::Vectors256, "256-bit"}, {KernelChoice::Vectors512, "512-bit"}};

TEST(NormalEquations, SameSumsAsPointByPoint) {
  using ZeroAt = std::function<bool(std::size_t t, std::size_t a)>;
  struct Case {
    std::string name;
    std::size_t nvar, points;
    ZeroAt zero;
  };
  const std::vector<Case> cases = {
      {"dense, whole tiles", 16, 128, [](std::size_t, std::size_t) { return false; }},
      {"dense, more groups than a kernel call, a part tile", 61, 150, [](std::size_t, std::size_t) { return false; }},
      // Variables 8 to 15 (one group of eight) only near the middle, variable 12 never: peaks far from
      // most points.
      {"a group near the middle only", 17, 150,
       [](std::size_t t, std::size_t a) { return (a >= 8 && a <= 15 && (t < 60 || t > 90)) || a == 12; }},
      // Gaussian-like peaks of three variables each, every one non-zero over a stretch of its own
      // (whole tiles and groups zero elsewhere).
      {"peaks with stretches of their own", 27, 300,
       [](std::size_t t, std::size_t a) { return a >= 3 && (t / 35) != (a - 3) / 3; }},
      {"one variable", 1, 70, [](std::size_t t, std::size_t) { return t % 3 == 0; }},
      {"a variable zero everywhere", 13, 64, [](std::size_t, std::size_t a) { return a == 12; }},
  };
  for (const Case& c : cases) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-2, 2);
    std::vector<float> dvar(c.points * c.nvar), w(c.points), diff(c.points);
    for (std::size_t t = 0; t < c.points; ++t) {
      w[t] = t % 13 == 0 ? 0.0f : value(random) + 2.5f;  // some points without weight
      diff[t] = value(random);
      for (std::size_t a = 0; a < c.nvar; ++a) dvar[t * c.nvar + a] = c.zero(t, a) ? 0.0f : value(random);
    }
    const Sums expected = plainSums(dvar, w, diff, c.nvar);
    for (const auto& [kernel, label] : kKernels) {
      if (!kernelAvailable(kernel)) continue;
      SCOPED_TRACE(c.name + ", " + label + " kernel");
      const Sums tiled = tiledSums(dvar, w, diff, c.nvar, kernel);
      EXPECT_EQ(tiled.rhs, expected.rhs);
      EXPECT_EQ(tiled.packed, expected.packed);
    }
  }
}

TEST(NormalEquations, OverflowIsNotFinite) {
  NormalEquations normal(1);
  const std::vector<float> dvar = {3e30f}, w = {1e10f}, diff = {1};
  EXPECT_TRUE(normal.addTile(dvar, w, diff));
  std::vector<float> packed(1), rhs(1);
  EXPECT_FALSE(normal.store(packed, rhs));
}

// Each kernel checks finiteness in its own instructions.
TEST(NormalEquations, DerivativeNotFiniteRefusesTheTile) {
  for (const auto& [kernel, label] : kKernels) {
    if (!kernelAvailable(kernel)) continue;
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
      NormalEquations normal(11, kernel);
      std::vector<float> dvar(11 * 3, 1.0f);
      dvar[9 * 3 + 2] = bad;  // variable 9, point 2
      const std::vector<float> w = {1, 0, 1}, diff = {1, 1, 1};
      EXPECT_FALSE(normal.addTile(dvar, w, diff)) << bad << ", " << label << " kernel";
    }
  }
}

}  // namespace
}  // namespace varn::morvite
