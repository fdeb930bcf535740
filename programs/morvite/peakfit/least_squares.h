// LSNORM, LSINV and LSDENM: damping, solution and inversion of normal equations held as a packed
// symmetric matrix.
//
// The packed layout is the upper triangle by rows: row i holds the elements (i, i) to (i, n - 1) and
// row i + 1 follows, so n (n + 1) / 2 reals in all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace varn::morvite {

constexpr std::size_t packedSize(std::size_t n) { return n * (n + 1) / 2; }

// Place of element (i, j), i <= j < n, counted from 0.
constexpr std::size_t packedIndex(std::size_t n, std::size_t i, std::size_t j) {
  return i * n - i * (i - 1) / 2 + (j - i);
}

// Damps the diagonal by marq and scales the equations to a unit diagonal. s receives the scale of each
// variable, 0 for a variable whose diagonal is not positive (its row and column become 0).
void LSNORM(int32_t n, float marq, std::span<float> a, std::span<float> b, std::span<float> s);

// Solves a x = b (x replaces b) and replaces a by its inverse, by symmetric elimination with diagonal
// pivoting. detlog receives the sum of the logarithms of the pivots. iz[0] receives the number of zero
// columns (pivots not above a tolerance relative to the mean element), iz[k] for k >= 1 the row
// exchanged with row k - 1 at step k (0: none); iz needs max(n, 1) places. Zero columns are reported on
// the console; their solution and their rows and columns of the inverse are 0. Solution and inverse
// come back in the order of the variables. w is work space of n reals.
void LSINV(int32_t n, std::span<float> a, std::span<float> b, float& detlog, std::span<int32_t> iz, std::span<float> w);

// Undoes LSNORM's scaling of the inverse and the solution; then multiplies the diagonal by marq.
void LSDENM(int32_t n, float marq, std::span<const float> s, std::span<float> a, std::span<float> b);

}  // namespace varn::morvite
