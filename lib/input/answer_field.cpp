// The steps the text and number questions share on the type-ahead line.
#include "input/answer_field.h"

namespace varn {

void readFreshLine(std::string_view prompt, InputLine& in) {
  GETLIN(prompt, in.line);
  in.position = 1;
}

void giveBackTrailingSlash(InputLine& in) {
  if (in.tokenLength <= 1 || in.token[static_cast<std::size_t>(in.tokenLength - 1)] != '/') return;
  --in.tokenLength;
  // NXTTOK left ipos behind the delimiter, or just behind the "/" when the line ended there.
  const bool endedOnSlash = in.line[static_cast<std::size_t>(in.position - 2)] == '/';
  in.position -= endedOnSlash ? 1 : 2;
}

}  // namespace varn
