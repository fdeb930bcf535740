// The code word of a profile point: which points are left out, lose their weight or mark reflections.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int32_t kWeightDroppedPoint = 1;
inline constexpr int32_t kExcludedPoint = 2;
// Phases 1 to 9 mark their reflections with the bits 4 to 1024.
inline constexpr int32_t kFirstPhaseBit = 4;

constexpr int32_t phaseBit(int32_t phase) { return kFirstPhaseBit << (phase - 1); }

}  // namespace varn
