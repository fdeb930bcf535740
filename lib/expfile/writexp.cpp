// Writing an experiment-file record, with the guard against values that do not fit.
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/key_index.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

// Trailing blanks and NUL characters are not stored. The loop stops at one character, so a
// nonempty all-blank value is written as a single character.
void WRITEXP(int32_t unit, std::string_view key, std::string_view value) {
  std::size_t length = value.size();
  while (length > 1 && (value[length - 1] == ' ' || value[length - 1] == '\0')) --length;

  // Only the trimmed length is checked, so blank padding past kValueLength is allowed. A longer
  // value shows its length, key and text on the console and stops the run without writing.
  if (length > kValueLength) {
    const std::string fullKey = fixedText(key, kKeyLength);
    writeLineOrAbort(kConsoleOut, " *****  PROGRAMMER ERROR ****  String length greater than 68 characters");
    writeLineOrAbort(kConsoleOut, "");
    writeLineOrAbort(kConsoleOut, fmt::write("(A,I3)", {" The string length is ", static_cast<int32_t>(length)}));
    writeLineOrAbort(kConsoleOut, " KEYVAL : " + fullKey);
    writeLineOrAbort(kConsoleOut, " String : " + std::string(value));
    writeLineOrAbort(kConsoleOut, "");
    stop("***** PROGRAMMER error detected in WRITEXP *****", kExitFailure);
  }
  ISAMWR(unit, key, value.substr(0, length));
}

}  // namespace varn
