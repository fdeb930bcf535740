// Fixed-length text helpers.
#include "util/fixed_text.h"

namespace varn {

std::string fixedText(std::string_view text, std::size_t n) {
  std::string out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

void assignFixed(std::string& field, std::string_view text) {
  field = fixedText(text, field.size());
}

std::size_t trimmedLength(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

std::string_view trimRight(std::string_view text) { return text.substr(0, trimmedLength(text)); }

bool equalFixed(std::string_view a, std::string_view b) { return trimRight(a) == trimRight(b); }

}  // namespace varn
