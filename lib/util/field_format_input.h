// Input conversions of single fields that the layout reader needs beyond the public ones.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::fmt::detail {

// A real field read under a scale factor (k of kP): without an exponent in the field the value is
// divided by 10^scale.
bool readReal(std::string_view field, int impliedDecimals, int scale, float& value);
bool readReal(std::string_view field, int impliedDecimals, int scale, double& value);

// A hexadecimal field (blanks ignored, a blank field is 0) into the bits of a 32-bit integer.
bool readHex(std::string_view field, int32_t& value);

}  // namespace varn::fmt::detail
