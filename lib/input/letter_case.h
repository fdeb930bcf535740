// Upper-casing of single characters: only a-z change, whatever the locale.
#pragma once

namespace varn {

constexpr char upperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace varn
