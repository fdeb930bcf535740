// FLDNUM: the number in a text field, read with the dialogue's number syntax.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn {

// The number in the first charCount characters of text (fewer when text is shorter), no implied
// decimals. error 0: a number was read (a blank field is 0.0); 1: not a number, the value 0.0.
float FLDNUM(std::string_view text, int32_t charCount, int32_t& error);

}  // namespace varn
