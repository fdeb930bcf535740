// Control characters replaced by blanks.
#include "util/control_characters.h"

namespace varn {

std::string blankControlCharacters(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) c = ' ';
  }
  return out;
}

}  // namespace varn
