// Reading the values of the experiment-file records KELDRAN needs, with a clear stop for a damaged one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/field_format.h"

namespace varn::keldran {

// Reads value through layout into targets. A value that does not read stops the program with a
// line naming the key: a damaged file must not feed undefined numbers to the plots.
void readValue(std::string_view key, const std::string& value, std::string_view layout,
               std::initializer_list<fmt::Target> targets);

// recordValue and readValue together: a missing record reads as blanks. True when it exists.
bool readRecordValue(int32_t experimentUnit, std::string_view key, std::string_view layout,
                     std::initializer_list<fmt::Target> targets);

}  // namespace varn::keldran
