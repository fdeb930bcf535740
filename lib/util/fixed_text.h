// Fixed-length text: a std::string whose size is the declared length of the field it stands for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varn {

// The text cut or blank-padded to exactly n characters.
std::string fixedText(std::string_view text, std::size_t n);

// Assigns text to a fixed-length field, keeping the field's own length.
void assignFixed(std::string& field, std::string_view text);

// Length without trailing blanks (0 for an all-blank text).
std::size_t trimmedLength(std::string_view text);

// The text without trailing blanks.
std::string_view trimRight(std::string_view text);

// Equality as fixed-length texts: the shorter is taken as padded with blanks.
bool equalFixed(std::string_view a, std::string_view b);

}  // namespace varn
