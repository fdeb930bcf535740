// FLDNUM: the number in a text field, read with the dialogue's number syntax.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn {

// The number in the first nchar characters of str (fewer when str is shorter), no implied
// decimals. ierr 0: a number was read (a blank field is 0.0); 1: not a number, the value 0.0.
float FLDNUM(std::string_view str, int32_t nchar, int32_t& ierr);

}  // namespace varn
