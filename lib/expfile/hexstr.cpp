// Four hexadecimal digits for backup file names.
#include "expfile/file_names.h"

namespace varn {

std::string HEXSTR(int32_t n) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text(4, '0');
  auto value = static_cast<uint32_t>(n);
  for (int i = 3; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[value % 16];
    value /= 16;
  }
  return text;
}

}  // namespace varn
