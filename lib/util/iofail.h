// The I/O failure report for a failed file operation whose status the code checked itself.
#pragma once

#include <cstdint>

namespace varn {

// Writes " FORTRAN error number" (I4) " on unit" (I3) on the console and ends the program (status 1).
[[noreturn]] void IOFAIL(int32_t ioStatus, int32_t unit);

}  // namespace varn
