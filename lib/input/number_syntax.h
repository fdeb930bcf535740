// The number syntax of the dialogue: decimals, exponents, fractions and S/C/T degree prefixes.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn {

// Scans up to charCount characters of text from position (1-based; on return after the last character
// examined). impliedDecimals: the decimals implied in a number without ".", exponent or "/". error 0: good;
// 1: syntax error and the result is 0. No digits and no prefix give defaultValue.
float PRSNUM(std::string_view text, int32_t& position, int32_t charCount, int32_t impliedDecimals, float defaultValue,
             int32_t& error);

}  // namespace varn
