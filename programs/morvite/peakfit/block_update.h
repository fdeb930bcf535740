// The inner step of the normal-matrix build: the sums of products of one group of four variables with
// up to three groups of four over a stretch of points, kept in registers while the points run.
//
// Every product is of two values that came from 32-bit reals, so it is exact in double and a fused
// multiply-add rounds it just as a product and a sum do: every kernel gives the same bits.
#pragma once

#include <array>
#include <cstddef>

namespace varn::morvite {

inline constexpr std::size_t kGroupVariables = 4;
inline constexpr std::size_t kPanelGroups = 3;

// For each column group c below groups, and k, j from 0 to 3:
//   sums[c][4 k + j] += rows[4 t + k] × columns[c][4 t + j]   for t = first, ..., end - 1 in turn.
// rows and columns[c] hold four values per point; sums[c] is a 4 x 4 block by rows.
struct BlockUpdate {
  const double* rows = nullptr;
  std::array<const double*, kPanelGroups> columns{};
  std::array<double*, kPanelGroups> sums{};
  std::size_t groups = 0;
  std::size_t first = 0;
  std::size_t end = 0;
};

using BlockUpdateKernel = void (*)(const BlockUpdate&);

// Portable: plain C++ for any processor. Fastest: 256-bit fused multiply-add where the processor has
// it (checked at run time), else the portable one.
enum class KernelChoice { Fastest, Portable };

BlockUpdateKernel blockUpdateKernel(KernelChoice choice);

}  // namespace varn::morvite
