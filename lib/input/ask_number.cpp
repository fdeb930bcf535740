// ASKREA and ASKINT: one real or integer answer, with typed-ahead fields, defaults and the held "/".
#include <functional>

#include "input/answer_field.h"
#include "input/dialogue.h"
#include "input/dialogue_state.h"
#include "input/integer_field.h"
#include "input/number_syntax.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

// readField stores the value of a field and tells whether the field read; the caller's
// value is left alone (holding its default) in every other case.
void askNumber(std::string_view prompt, int32_t mode, const std::function<bool(std::string_view)>& readField) {
  InputLine& in = INPLIN();
  int32_t workingMode = mode;
  for (;;) {
    if (in.position == 0 || workingMode == 0) {
      readFreshLine(prompt, in);
      assignFixed(in.token, "");
    }
    // A "/" taken by an earlier question is held and taken again, so that it keeps every
    // following default without using up the line; mode -1 moves past it.
    if (in.token[0] != '/' || workingMode == -1) NXTTOK(in.line, in.position, in.token, in.tokenLength);
    if (in.tokenLength > 0) {
      if (in.token[0] == '/') return;
      giveBackTrailingSlash(in);
      if (readField(std::string_view(in.token).substr(0, static_cast<std::size_t>(in.tokenLength)))) return;
      writeLineOrAbort(kConsoleOut, " Error in the string: \a");
      writeLineOrAbort(kConsoleOut, " " + in.token);
      workingMode = 0;
      continue;
    }
    if (in.token[0] == ',' || workingMode == 2) return;
    workingMode = 0;
  }
}

}  // namespace

void answerRefused() {
  InputLine& in = INPLIN();
  if (in.token[0] == '/') assignFixed(in.token, "");
  if (in.position == 0) return;
  int32_t next = in.position;
  std::string field(kLineLength, ' ');
  int32_t length = 0;
  NXTTOK(in.line, next, field, length);
  if (length == 1 && field[0] == '/') in.position = next;
}

void ASKREA(std::string_view prompt, int32_t mode, float& value) {
  const float defaultValue = value;
  askNumber(prompt, mode, [&](std::string_view field) {
    int32_t pos = 1;
    int32_t error = 0;
    const float parsed = PRSNUM(field, pos, static_cast<int32_t>(field.size()), 0, defaultValue, error);
    if (error != 0) return false;
    value = parsed;
    return true;
  });
}

void ASKINT(std::string_view prompt, int32_t mode, int32_t& value) {
  askNumber(prompt, mode, [&](std::string_view field) { return readIntegerField(field, value); });
}

}  // namespace varn
