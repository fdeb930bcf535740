// The block update kernels: one loop over the points, written once for vectors of any width and
// compiled for each instruction set the processor is checked for; each kernel takes as many rows and
// column groups at a time as its registers hold.
#include "peakfit/block_update.h"

#include <cstring>

namespace varn::morvite {

namespace {

constexpr std::size_t kGroup = kGroupVariables;

// Rows row0 to row0 + R - 1 of the row group against column groups c0 to c0 + C - 1: of each column
// group the columns in its vectors part0 to part0 + Parts - 1, all of them by default (a group's kGroup
// columns take kGroup / W vectors V of W doubles). Inlined into each kernel, so that it is compiled
// for that kernel's instruction set.
template <typename V, std::size_t R, std::size_t C, std::size_t Parts = kGroup * sizeof(double) / sizeof(V)>
[[gnu::always_inline]] inline void updatePanel(const BlockUpdate& b, std::size_t row0, std::size_t c0,
                                               std::size_t part0 = 0) {
  constexpr std::size_t kWidth = sizeof(V) / sizeof(double);
  V sum[R][C][Parts];
#pragma GCC unroll 8
  for (std::size_t r = 0; r < R; ++r) {
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) {
#pragma GCC unroll 4
      for (std::size_t p = 0; p < Parts; ++p) {
        std::memcpy(&sum[r][c][p], b.sums[c0 + c] + kGroup * (row0 + r) + kWidth * (part0 + p), sizeof(V));
      }
    }
  }
  const double* rows = b.rows + kGroup * b.first + row0;
  const double* const rowsEnd = b.rows + kGroup * b.end + row0;
  const double* columns[C];
#pragma GCC unroll 3
  for (std::size_t c = 0; c < C; ++c) columns[c] = b.columns[c0 + c] + kGroup * b.first + kWidth * part0;
  for (; rows != rowsEnd; rows += kGroup) {
    V column[C][Parts];
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) {
#pragma GCC unroll 4
      for (std::size_t p = 0; p < Parts; ++p) std::memcpy(&column[c][p], columns[c] + kWidth * p, sizeof(V));
      columns[c] += kGroup;
    }
#pragma GCC unroll 8
    for (std::size_t r = 0; r < R; ++r) {
      const double row = rows[r];
#pragma GCC unroll 3
      for (std::size_t c = 0; c < C; ++c) {
#pragma GCC unroll 4
        for (std::size_t p = 0; p < Parts; ++p) sum[r][c][p] += row * column[c][p];
      }
    }
  }
#pragma GCC unroll 8
  for (std::size_t r = 0; r < R; ++r) {
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) {
#pragma GCC unroll 4
      for (std::size_t p = 0; p < Parts; ++p) {
        std::memcpy(b.sums[c0 + c] + kGroup * (row0 + r) + kWidth * (part0 + p), &sum[r][c][p], sizeof(V));
      }
    }
  }
}

using Pair = double __attribute__((vector_size(16)));

// Sixteen registers of two doubles: two rows against one column group at a time.
void portableKernel(const BlockUpdate& b) {
  for (std::size_t c = 0; c < b.groups; ++c) {
    for (std::size_t row0 = 0; row0 < kGroup; row0 += 2) updatePanel<Pair, 2, 1>(b, row0, c);
  }
}

#ifdef VARN_HAVE_X86_KERNELS

using Quad = double __attribute__((vector_size(32)));
using Octet = double __attribute__((vector_size(64)));

// Sixteen registers of four doubles: four rows against half of each of three column groups at a time.
template <std::size_t C>
[[gnu::target("avx2,fma")]] void fused256Update(const BlockUpdate& b) {
  for (std::size_t row0 = 0; row0 < kGroup; row0 += 4) {
    for (std::size_t half = 0; half < 2; ++half) updatePanel<Quad, 4, C, 1>(b, row0, 0, half);
  }
}

[[gnu::target("avx2,fma")]] void fused256Kernel(const BlockUpdate& b) {
  switch (b.groups) {
    case 1: return fused256Update<1>(b);
    case 2: return fused256Update<2>(b);
    default: return fused256Update<3>(b);
  }
}

// Thirty-two registers of eight doubles: the whole row group against all the column groups.
[[gnu::target("avx512f,fma")]] void fused512Kernel(const BlockUpdate& b) {
  switch (b.groups) {
    case 1: return updatePanel<Octet, kGroup, 1>(b, 0, 0);
    case 2: return updatePanel<Octet, kGroup, 2>(b, 0, 0);
    default: return updatePanel<Octet, kGroup, 3>(b, 0, 0);
  }
}

#endif

}  // namespace

BlockUpdateKernel blockUpdateKernel(KernelChoice choice) {
  switch (resolvedChoice(choice)) {
#ifdef VARN_HAVE_X86_KERNELS
    case KernelChoice::Vectors512: return fused512Kernel;
    case KernelChoice::Vectors256: return fused256Kernel;
#endif
    default: return portableKernel;
  }
}

}  // namespace varn::morvite
