// GLQUAD, the Gauss-Legendre rule, and the run-long cache of the point sets the axial-divergence
// profile uses.
#pragma once

#include <cstdint>
#include <span>

namespace varn::morvite {

// Abscissas x and weights w of the n-point Gauss-Legendre rule on [x1, x2], n = x.size() (even).
template <typename Real>
void GLQUAD(Real x1, Real x2, std::span<Real> x, std::span<Real> w);

// The point count of the axial-divergence quadrature for a requested count: the first entry of
// 2, 4, ..., 30, 40, ..., 120, 140, ..., 300, 400 at or above it (400 above 300).
int32_t axialPointCount(int32_t requested);

// The positive half of the n-point rule on [-1, 1] (abscissas ascending), for a count of the list
// above. Each count's set is computed on first use and kept for the run.
template <typename Real>
struct HalfRule {
  std::span<const Real> abscissas;
  std::span<const Real> weights;
};

template <typename Real>
HalfRule<Real> axialHalfRule(int32_t pointCount);

}  // namespace varn::morvite
