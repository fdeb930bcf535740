// LSNORM, LSINV and LSDENM on the packed upper triangle.
#include "peakfit/least_squares.h"

#include <cmath>
#include <utility>

#include "util/field_format.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// The packed matrix seen as a full symmetric one, indices from 0.
class Packed {
 public:
  Packed(std::span<float> a, std::size_t n) : a_(a), n_(n) {}
  float& operator()(std::size_t i, std::size_t j) {
    return i <= j ? a_[packedIndex(n_, i, j)] : a_[packedIndex(n_, j, i)];
  }
  // Row i from its diagonal on: element (i, j) is at [j - i].
  float* row(std::size_t i) { return a_.data() + packedIndex(n_, i, i); }
  // Exchanges rows and columns p and r of the symmetric matrix.
  void exchange(std::size_t p, std::size_t r) {
    for (std::size_t i = 0; i < n_; ++i) {
      if (i != p && i != r) std::swap((*this)(i, p), (*this)(i, r));
    }
    std::swap((*this)(p, p), (*this)(r, r));
  }

 private:
  std::span<float> a_;
  std::size_t n_;
};

// Scales row and column i of the triangle by s[i], and b[i] by s[i].
void scale(std::size_t n, std::span<const float> s, std::span<float> a, std::span<float> b) {
  for (std::size_t i = 0; i < n; ++i) {
    b[i] = s[i] * b[i];
    for (std::size_t j = i; j < n; ++j) {
      float& e = a[packedIndex(n, i, j)];
      e = s[i] * e * s[j];
    }
  }
}

void reportZeroColumns(std::size_t zero, std::size_t n) {
  writeLineOrAbort(kConsoleOut, fmt::write("(/,I5,' Columns of the ',I5,' Column matrix are 0.0')",
                                           {static_cast<int32_t>(zero), static_cast<int32_t>(n)}));
}

// Turns the factored triangle (pivots on the diagonal, pivot times U above it) into the inverse;
// the rows from `rank` on are zero columns.
void invert(Packed& a, std::size_t n, float tol, std::span<float> w) {
  for (std::size_t r = 0; r < n; ++r) {
    const float pivot = a(r, r);
    w[r] = pivot > tol ? 1.0F / pivot : 0.0F;
    a(r, r) = 1.0F;
    for (std::size_t j = r + 1; j < n; ++j) a(r, j) = -a(r, j) * w[r];
    w[r] = std::sqrt(w[r]);
  }
  // Column by column from the right, so that the -U of the columns to the left are still there.
  for (std::size_t k = n; k-- > 0;) {
    for (std::size_t i = k; i-- > 0;) {
      float sum = a(i, k);
      for (std::size_t j = i + 1; j < k; ++j) sum += a(i, j) * a(j, k);
      a(i, k) = sum;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) a(i, j) *= w[j];
  }
  // V V^T, row by row; row i is still needed from column j on while it is being replaced.
  for (std::size_t i = 0; i < n; ++i) {
    float* rowI = a.row(i) - i;
    for (std::size_t j = i; j < n; ++j) {
      const float* rowJ = a.row(j) - j;
      float sum = 0.0F;
      for (std::size_t l = j; l < n; ++l) sum += rowI[l] * rowJ[l];
      rowI[j] = sum;
    }
  }
}

}  // namespace

void LSNORM(int32_t n, float marq, std::span<float> a, std::span<float> b, std::span<float> s) {
  const auto size = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < size; ++i) {
    float& d = a[packedIndex(size, i, i)];
    if (d > 0.0F) {
      d *= marq;
      s[i] = 1.0F / std::sqrt(d);
    } else {
      s[i] = 0.0F;
    }
  }
  scale(size, s, a, b);
}

void LSDENM(int32_t n, float marq, std::span<const float> s, std::span<float> a, std::span<float> b) {
  const auto size = static_cast<std::size_t>(n);
  scale(size, s, a, b);
  for (std::size_t i = 0; i < size; ++i) a[packedIndex(size, i, i)] *= marq;
}

void LSINV(int32_t n, std::span<float> a, std::span<float> b, float& detlog, std::span<int32_t> iz,
           std::span<float> w) {
  const auto size = static_cast<std::size_t>(n);
  Packed m(a, size);
  detlog = 0.0F;
  bool allZero = true;
  for (std::size_t i = 0; i < size; ++i) allZero = allZero && m(i, i) == 0.0F;

  // rank: the rows before the zero columns.
  std::size_t rank = 0;
  float tol = 0.0F;
  if (!allZero) {
    double total = 0.0;
    for (std::size_t e = 0; e < packedSize(size); ++e) total += std::fabs(a[e]);
    tol = static_cast<float>(1.0E-12 * total / static_cast<double>(packedSize(size)));
    iz[0] = 0;
    rank = size;
    for (std::size_t p = 0; p + 1 < size; ++p) {
      std::size_t chosen = p;
      for (std::size_t r = p + 1; r < size; ++r) {
        if (m(r, r) > m(chosen, chosen)) chosen = r;
      }
      iz[p + 1] = chosen == p ? 0 : static_cast<int32_t>(chosen + 1);
      // Written so that a pivot that is not a number stops here too.
      if (!(m(chosen, chosen) > tol)) {
        rank = p;
        break;
      }
      if (chosen != p) {
        m.exchange(p, chosen);
        std::swap(b[p], b[chosen]);
      }
      const float* pivotRow = m.row(p) - p;
      const float pivot = pivotRow[p];
      for (std::size_t i = p + 1; i < size; ++i) {
        const float f = pivotRow[i] / pivot;
        float* rowI = m.row(i) - i;
        for (std::size_t j = i; j < size; ++j) rowI[j] -= f * pivotRow[j];
        b[i] -= f * b[p];
      }
    }
    if (rank == size && !(m(size - 1, size - 1) > tol)) rank = size - 1;
  }

  if (rank < size || size == 0) {
    reportZeroColumns(size - rank, size);
    for (std::size_t r = rank; r < size; ++r) b[r] = 0.0F;
    for (std::size_t k = rank + 1; k < size; ++k) iz[k] = 0;
  }
  iz[0] = static_cast<int32_t>(size - rank);

  for (std::size_t r = rank; r-- > 0;) {
    const float pivot = m(r, r);
    if (!(pivot > 0.0F)) continue;
    float sum = b[r];
    for (std::size_t j = r + 1; j < size; ++j) sum -= m(r, j) * b[j];
    b[r] = sum / pivot;
    detlog += std::log(pivot);
  }

  invert(m, size, tol, w);

  for (std::size_t k = size; k-- > 1;) {
    if (iz[k] != 0) {
      const auto r = static_cast<std::size_t>(iz[k] - 1);
      m.exchange(k - 1, r);
      std::swap(b[k - 1], b[r]);
    }
  }
}

}  // namespace varn::morvite
