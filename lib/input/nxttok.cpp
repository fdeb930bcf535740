// NXTTOK: cuts the next blank-, TAB- or comma-delimited field out of a line.
#include "input/dialogue.h"
#include "util/fixed_text.h"

namespace varn {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDelimiter(char c) { return isBlank(c) || c == ','; }

}  // namespace

void NXTTOK(std::string_view line, int32_t& position, std::string& token, int32_t& tokenLength) {
  if (token.empty()) token.resize(kLineLength);
  assignFixed(token, "");
  tokenLength = 0;
  const auto length = static_cast<int32_t>(line.size());
  if (position > length) return;
  // Positions are 1-based; at(p) is the character at position p.
  auto at = [&](int32_t p) { return line[static_cast<std::size_t>(p - 1)]; };
  int32_t pos = position;
  while (pos < length && isBlank(at(pos))) ++pos;
  const int32_t start = pos;
  while (pos < length && !isDelimiter(at(pos))) ++pos;
  // The field goes with the character that ended it; a comma there makes an empty field.
  assignFixed(token, line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(pos - start + 1)));
  tokenLength = isDelimiter(at(pos)) ? pos - start : pos - start + 1;
  position = pos + 1;
}

}  // namespace varn
