// The sort of the reflection store by packed key, with the order of equal keys the tables have always had.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace varn::brendix {

// Puts keys and the arrays carried along in ascending key order by a shell sort with the gap sequence
// gap = 2 * (gap / 8) + 1 (divisor 4 from gap 15 down). work needs 2 * keys.size() entries.
// Equal keys that are not negative are exchanged as they meet, so their final order is the sort's own.
void SHLSRT(std::span<int32_t> keys, std::span<int32_t> work, std::initializer_list<std::span<float>> carried);

}  // namespace varn::brendix
