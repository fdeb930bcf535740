// ASKSTR: one text answer, from the type-ahead line or a fresh one, with the default kept on request.
#include "input/answer_field.h"
#include "input/dialogue.h"
#include "input/dialogue_state.h"
#include "util/fixed_text.h"

namespace varn {

void ASKSTR(std::string_view prompt, int32_t mode, std::string& answer) {
  InputLine& in = INPLIN();
  int32_t workingMode = mode;
  for (;;) {
    if (workingMode == 0 || in.position == 0) readFreshLine(prompt, in);
    const int32_t fieldStart = in.position;
    NXTTOK(in.line, in.position, in.token, in.tokenLength);
    if (in.tokenLength > 0) {
      giveBackTrailingSlash(in);
      assignFixed(answer, std::string_view(in.token).substr(0, static_cast<std::size_t>(in.tokenLength)));
      return;
    }
    // An empty field: on a fresh line (or in mode 2) it is the answer, a lone "," keeping the default.
    if (fieldStart == 1 || workingMode == 2) {
      if (in.token[0] != ',') assignFixed(answer, "");
      return;
    }
    workingMode = 0;
  }
}

std::string answerAsTyped(std::string_view answer) {
  const InputLine& in = INPLIN();
  std::string typed(trimRight(answer));
  if (in.tokenLength <= 0 || in.position < 1) return typed;
  // giveBackTrailingSlash leaves the field's "/" in the token just past its length, and the position on it.
  const auto slash = static_cast<std::size_t>(in.tokenLength);
  const auto next = static_cast<std::size_t>(in.position - 1);
  if (in.token[slash] == '/' && next < in.line.size() && in.line[next] == '/') typed += '/';
  return typed;
}

}  // namespace varn
