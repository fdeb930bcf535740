// Fixed-length text helpers.
#include "util/fixed_text.h"

namespace varn {

// Cuts first, then pads: ("abcdef", 4) gives "abcd", ("ab", 4) gives "ab  ".
std::string fixedText(std::string_view text, std::size_t n) {
  std::string out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

void assignFixed(std::string& field, std::string_view text) { field = fixedText(text, field.size()); }

}  // namespace varn
