// The free unit number for a new file.
#pragma once

#include <cstdint>

namespace varn {

// The first unit at or above the hint (11 when the hint lies outside 11 to 90) with no file open.
// When every unit up to 99 is taken, the program ends through IOFAIL.
void FREEUN(int32_t& unit);

}  // namespace varn
