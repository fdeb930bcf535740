// Record length of binary files.
#pragma once

#include <cstdint>

namespace varn {

// Bytes in a binary record of nwords 4-byte words.
constexpr int32_t RECLBY(int32_t nwords) { return 4 * nwords; }

}  // namespace varn
