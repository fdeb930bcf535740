// The inner step of the normal-matrix build: the sums of products of one group of eight variables with
// up to three groups of eight over a stretch of points, kept in registers while the points run.
//
// Every product is of two values that came from 32-bit reals, so it is exact in double and a fused
// multiply-add rounds it just as a product and a sum do: every kernel gives the same bits.
#pragma once

#include <array>
#include <cstddef>

#include "peakfit/kernel_choice.h"

namespace varn::morvite {

inline constexpr std::size_t kGroupVariables = 8;
inline constexpr std::size_t kPanelGroups = 3;

// For each column group c below groups, and k, j from 0 to 7:
//   sums[c][8 k + j] += rows[8 t + k] × columns[c][8 t + j]   for t = first, ..., end - 1 in turn.
// rows and columns[c] hold eight values per point; sums[c] is an 8 x 8 block by rows.
struct BlockUpdate {
  const double* rows = nullptr;
  std::array<const double*, kPanelGroups> columns{};
  std::array<double*, kPanelGroups> sums{};
  std::size_t groups = 0;
  std::size_t first = 0;
  std::size_t end = 0;
};

using BlockUpdateKernel = void (*)(const BlockUpdate&);

// The kernel of an available choice.
BlockUpdateKernel blockUpdateKernel(KernelChoice choice);

}  // namespace varn::morvite
