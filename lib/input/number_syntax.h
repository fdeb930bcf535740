// The number syntax of the dialogue: decimals, exponents, fractions and S/C/T degree prefixes.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn {

// Scans up to nchar characters of str from ipos (1-based; on return after the last character
// examined). ndec implied decimals for a number without ".", exponent or "/". ierr 0: good;
// 1: syntax error and the result is 0. No digits and no prefix give def.
float PRSNUM(std::string_view str, int32_t& ipos, int32_t nchar, int32_t ndec, float def, int32_t& ierr);

}  // namespace varn
