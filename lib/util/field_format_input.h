// Input conversions of single fields that the layout reader needs beyond the public ones.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::fmt::detail {

// A real field read under scale factor k: without an exponent in the field the value is
// divided by 10^k.
bool readReal(std::string_view field, int d, int k, float& value);
bool readReal(std::string_view field, int d, int k, double& value);

// A hexadecimal field (blanks ignored, a blank field is 0) into the bits of a 32-bit integer.
bool readHex(std::string_view field, int32_t& value);

}  // namespace varn::fmt::detail
