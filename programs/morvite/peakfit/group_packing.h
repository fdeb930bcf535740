// One group of eight variables of a tile laid out for the block update, point after point: each
// point's derivatives in double and weight times derivative (the product in 32 bits, as the refinement
// forms it), eight values a point; and the group's right-hand side sums.
#pragma once

#include <array>
#include <cstddef>

#include "peakfit/block_update.h"
#include "peakfit/kernel_choice.h"

namespace varn::morvite {

struct GroupPacking {
  std::array<const float*, kGroupVariables> columns{};  // each variable's derivatives, one per point
  const float* w = nullptr;                             // the weights
  const double* residual = nullptr;                     // weight times difference, per point
  std::size_t points = 0;
  double* weighted = nullptr;  // [point][8]: weight times derivative
  double* plain = nullptr;     // [point][8]: the derivatives
  double* rhs = nullptr;       // the group's eight sums of residual times derivative, added to point after point
};

// False when a derivative is not finite.
using GroupPackingKernel = bool (*)(const GroupPacking&);

// The packing of an available choice.
GroupPackingKernel groupPackingKernel(KernelChoice choice);

}  // namespace varn::morvite
