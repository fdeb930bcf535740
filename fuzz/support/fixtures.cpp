// Fixed files for the fuzz targets.
#include "support/fixtures.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace varn::fuzz {

std::string sourceFile(const std::string& relativePath) {
  // A missing or unreadable example aborts the process instead of yielding empty text.
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
  if (!in) std::abort();
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string experimentRecord(std::string_view key, std::string_view value) {
  std::string text = std::string(key) + std::string(value);
  // Cuts a longer key and value to 80 columns or pads it with blanks, so the result is always 82
  // bytes with CR LF.
  text.resize(80, ' ');
  return text + "\r\n";
}

std::string withRecord(std::string image, std::string_view key, std::string_view value) {
  // Checks record starts at 0, 82, 164 and so on; a trailing part record is never checked. Only
  // the first match is replaced, and no match aborts.
  for (std::size_t at = 0; at + 82 <= image.size(); at += 82) {
    if (image.compare(at, 12, key) == 0) {
      image.replace(at, 82, experimentRecord(key, value));
      return image;
    }
  }
  std::abort();
}

}  // namespace varn::fuzz
