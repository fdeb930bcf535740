// Listing text with the parts that change from run to run masked.
#include "brendix/page_text.h"

#include <sstream>

namespace varn::test {
namespace {

// "1", the 66-character title, a blank, the 8-character program name, " Version ", 6 characters and a blank.
constexpr std::size_t kHeaderDateColumn = 1 + 66 + 1 + 8 + 9 + 6 + 1;
constexpr std::size_t kDateLength = 20;
constexpr std::string_view kDistributed = "| Distributed on ";
constexpr std::size_t kDistributionDateLength = 24;

}  // namespace

std::string maskedDates(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.size() >= kHeaderDateColumn + kDateLength && line[0] == '1' &&
        line.compare(kHeaderDateColumn - 16, 9, " Version ") == 0) {
      line.replace(kHeaderDateColumn, kDateLength, "<date>");
    }
    if (const std::size_t at = line.find(kDistributed); at != std::string::npos) {
      line.replace(at + kDistributed.size(), kDistributionDateLength, "<date>");
    }
    out += line;
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace varn::test
