// Reading an integer answer: one field of an optional sign and decimal digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn {

// A sign alone reads as 0. False for any other character, a field longer than 99 characters
// or a value outside the 32-bit range.
bool readIntegerField(std::string_view field, int32_t& value);

}  // namespace varn
