// Fixed-length text: a std::string whose size is the declared length of the field it stands for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace varn {

// The text cut or blank-padded to exactly n characters.
std::string fixedText(std::string_view text, std::size_t n);

// Assigns text to a fixed-length field, keeping the field's own length.
void assignFixed(std::string& field, std::string_view text);

// These three are inline: the plot layer asks them for every pen movement.

// Length without trailing blanks (0 for an all-blank text).
inline std::size_t trimmedLength(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

// The text without trailing blanks.
inline std::string_view trimRight(std::string_view text) { return text.substr(0, trimmedLength(text)); }

// Equality as fixed-length texts: the shorter is taken as padded with blanks.
inline bool equalFixed(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  for (std::size_t i = b.size(); i < a.size(); ++i) {
    if (a[i] != ' ') return false;
  }
  return true;
}

}  // namespace varn
