// The block update kernels: a 4 x 12 block of sums in registers (twelve vectors of four doubles), one
// point at a time: four broadcast row values times three column vectors.
#include "peakfit/block_update.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VARN_HAVE_X86_KERNEL 1
#endif

namespace varn::morvite {

namespace {

using Quad = double __attribute__((vector_size(32)));

template <std::size_t C>
void portableUpdate(const BlockUpdate& b) {
  Quad sum[kGroupVariables][C];
#pragma GCC unroll 4
  for (std::size_t k = 0; k < kGroupVariables; ++k) {
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) std::memcpy(&sum[k][c], b.sums[c] + kGroupVariables * k, sizeof(Quad));
  }
  for (std::size_t t = b.first; t < b.end; ++t) {
    Quad column[C];
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) std::memcpy(&column[c], b.columns[c] + kGroupVariables * t, sizeof(Quad));
#pragma GCC unroll 4
    for (std::size_t k = 0; k < kGroupVariables; ++k) {
      const double row = b.rows[kGroupVariables * t + k];
#pragma GCC unroll 3
      for (std::size_t c = 0; c < C; ++c) sum[k][c] += row * column[c];
    }
  }
#pragma GCC unroll 4
  for (std::size_t k = 0; k < kGroupVariables; ++k) {
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) std::memcpy(b.sums[c] + kGroupVariables * k, &sum[k][c], sizeof(Quad));
  }
}

void portableKernel(const BlockUpdate& b) {
  switch (b.groups) {
    case 1: return portableUpdate<1>(b);
    case 2: return portableUpdate<2>(b);
    default: return portableUpdate<3>(b);
  }
}

#ifdef VARN_HAVE_X86_KERNEL

template <std::size_t C>
__attribute__((target("avx2,fma"))) void fusedUpdate(const BlockUpdate& b) {
  __m256d sum[kGroupVariables][C];
#pragma GCC unroll 4
  for (std::size_t k = 0; k < kGroupVariables; ++k) {
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) sum[k][c] = _mm256_loadu_pd(b.sums[c] + kGroupVariables * k);
  }
  const double* rows = b.rows + kGroupVariables * b.first;
  const double* rowsEnd = b.rows + kGroupVariables * b.end;
  std::array<const double*, C> columns;
#pragma GCC unroll 3
  for (std::size_t c = 0; c < C; ++c) columns[c] = b.columns[c] + kGroupVariables * b.first;
  for (; rows != rowsEnd; rows += kGroupVariables) {
    __m256d column[C];
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) {
      column[c] = _mm256_loadu_pd(columns[c]);
      columns[c] += kGroupVariables;
    }
#pragma GCC unroll 4
    for (std::size_t k = 0; k < kGroupVariables; ++k) {
      const __m256d row = _mm256_broadcast_sd(rows + k);
#pragma GCC unroll 3
      for (std::size_t c = 0; c < C; ++c) sum[k][c] = _mm256_fmadd_pd(row, column[c], sum[k][c]);
    }
  }
#pragma GCC unroll 4
  for (std::size_t k = 0; k < kGroupVariables; ++k) {
#pragma GCC unroll 3
    for (std::size_t c = 0; c < C; ++c) _mm256_storeu_pd(b.sums[c] + kGroupVariables * k, sum[k][c]);
  }
}

__attribute__((target("avx2,fma"))) void fusedKernel(const BlockUpdate& b) {
  switch (b.groups) {
    case 1: return fusedUpdate<1>(b);
    case 2: return fusedUpdate<2>(b);
    default: return fusedUpdate<3>(b);
  }
}

bool hasFusedVectors() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

#endif

}  // namespace

BlockUpdateKernel blockUpdateKernel(KernelChoice choice) {
#ifdef VARN_HAVE_X86_KERNEL
  static const bool fused = hasFusedVectors();
  if (choice == KernelChoice::Fastest && fused) return fusedKernel;
#else
  (void)choice;
#endif
  return portableKernel;
}

}  // namespace varn::morvite
