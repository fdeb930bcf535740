// The steps the text and number questions share on the type-ahead line.
#include "input/answer_field.h"

namespace varn {

void readFreshLine(std::string_view prompt, InputLine& in) {
  GETLIN(prompt, in.line);
  in.ipos = 1;
}

void giveBackTrailingSlash(InputLine& in) {
  if (in.ltok <= 1 || in.token[static_cast<std::size_t>(in.ltok - 1)] != '/') return;
  --in.ltok;
  // NXTTOK left ipos behind the delimiter, or just behind the "/" when the line ended there.
  const bool endedOnSlash = in.line[static_cast<std::size_t>(in.ipos - 2)] == '/';
  in.ipos -= endedOnSlash ? 1 : 2;
}

}  // namespace varn
