// The group packings: on vectors where the processor has wide ones, value after value elsewhere.
#include "peakfit/group_packing.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace varn::morvite {

namespace {

constexpr std::size_t kGroup = kGroupVariables;
constexpr float kLargest = std::numeric_limits<float>::max();

// The packings work on a copy of the description, which no store of theirs can change: so its
// pointers stay in registers. The loops over the points have no early exit, so that they stay in
// vector instructions.

bool portablePacking(const GroupPacking& packing) {
  const GroupPacking p = packing;
  std::array<double, kGroup> sums;
  std::memcpy(sums.data(), p.rhs, sizeof sums);
  int32_t finite = 1;
  for (std::size_t t = 0; t < p.points; ++t) {
    for (std::size_t k = 0; k < kGroup; ++k) {
      const float d = p.columns[k][t];
      p.weighted[kGroup * t + k] = p.w[t] * d;
      p.plain[kGroup * t + k] = d;
      sums[k] += p.residual[t] * d;
      finite &= static_cast<int32_t>(std::fabs(d) <= kLargest);
    }
  }
  std::memcpy(p.rhs, sums.data(), sizeof sums);
  return finite != 0;
}

#ifdef VARN_HAVE_X86_KERNELS

// W values of a point at a time: the derivatives, their doubles and the outcomes of a comparison, in
// vectors of the width an instruction set has.
template <std::size_t W>
struct Vectors;
template <>
struct Vectors<4> {
  using Floats = float __attribute__((vector_size(4 * sizeof(float))));
  using Doubles = double __attribute__((vector_size(4 * sizeof(double))));
  using Flags = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));
};
template <>
struct Vectors<8> {
  using Floats = float __attribute__((vector_size(8 * sizeof(float))));
  using Doubles = double __attribute__((vector_size(8 * sizeof(double))));
  using Flags = int32_t __attribute__((vector_size(8 * sizeof(int32_t))));
};

// Inlined into each packing, so that it is compiled for that packing's instruction set.
template <std::size_t W>
[[gnu::always_inline]] inline bool vectorPacking(const GroupPacking& packing) {
  using Floats = typename Vectors<W>::Floats;
  using Doubles = typename Vectors<W>::Doubles;
  using Flags = typename Vectors<W>::Flags;
  constexpr std::size_t kParts = kGroup / W;
  const GroupPacking p = packing;
  Doubles sums[kParts];
  std::memcpy(&sums, p.rhs, sizeof sums);
  Flags finite = ~Flags{};
  for (std::size_t t = 0; t < p.points; ++t) {
#pragma GCC unroll 2
    for (std::size_t part = 0; part < kParts; ++part) {
      const std::size_t at = kGroup * t + W * part;
      Floats d;
#pragma GCC unroll 8
      for (std::size_t k = 0; k < W; ++k) d[k] = p.columns[W * part + k][t];
      const Doubles value = __builtin_convertvector(d, Doubles);
      const Doubles weighted = __builtin_convertvector(p.w[t] * d, Doubles);
      std::memcpy(p.plain + at, &value, sizeof value);
      std::memcpy(p.weighted + at, &weighted, sizeof weighted);
      sums[part] += p.residual[t] * value;
      finite &= (d <= kLargest) & (d >= -kLargest);
    }
  }
  std::memcpy(p.rhs, &sums, sizeof sums);
  for (std::size_t k = 0; k < W; ++k) {
    if (finite[k] == 0) return false;
  }
  return true;
}

[[gnu::target("avx2,fma")]] bool packing256(const GroupPacking& p) { return vectorPacking<4>(p); }
[[gnu::target("avx512f,fma")]] bool packing512(const GroupPacking& p) { return vectorPacking<8>(p); }

#endif

}  // namespace

GroupPackingKernel groupPackingKernel(KernelChoice choice) {
  switch (resolvedChoice(choice)) {
#ifdef VARN_HAVE_X86_KERNELS
    case KernelChoice::Vectors512: return packing512;
    case KernelChoice::Vectors256: return packing256;
#endif
    default: return portablePacking;
  }
}

}  // namespace varn::morvite
