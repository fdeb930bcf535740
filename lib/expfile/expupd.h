// Conversion of an experiment file of an older version (0 to 5) to the current version, step by step.
#pragma once

#include <cstdint>

namespace varn {

// Converts the file on unit from version fileVersion to 6 (fileVersion is 6 on return). Everything the steps
// read is checked before the first change, and the file is copied to its next backup first.
void EXPUPD(int32_t unit, int32_t& fileVersion);

}  // namespace varn
