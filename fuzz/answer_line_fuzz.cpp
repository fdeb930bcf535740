// Fuzz target: console answers through the field splitter, the number syntax and the questions.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/dialogue.h"
#include "input/integer_field.h"
#include "input/number_syntax.h"
#include "support/program_run.h"
#include "support/workspace.h"

namespace {

// Every field of the first line, as NXTTOK cuts it, read as a number with 0 to 3 implied decimals
// and as an integer. A syntax error must give 0, and the scan must stay inside the field.
void readFields(std::string_view bytes) {
  const std::string line(bytes.substr(0, bytes.find('\n')));
  std::string token;
  int32_t ipos = 1;
  while (ipos <= static_cast<int32_t>(line.size())) {
    const int32_t before = ipos;
    int32_t ltok = 0;
    varn::NXTTOK(line, ipos, token, ltok);
    if (ipos <= before || ltok < 0 || ltok > ipos - before) std::abort();
    const std::string_view field = std::string_view(token).substr(0, static_cast<std::size_t>(ltok));
    for (int32_t ndec = 0; ndec <= 3; ++ndec) {
      int32_t pos = 1;
      int32_t ierr = 0;
      const float value = varn::PRSNUM(field, pos, ltok, ndec, 7.0f, ierr);
      if (ierr != 0 && ierr != 1) std::abort();
      if (ierr == 1 && value != 0.0f) std::abort();
      if (pos < 1 || pos > ltok + 1) std::abort();
    }
    int32_t integer = 0;
    varn::readIntegerField(field, integer);
  }
}

// The bytes as typed answers to a round of text, real and integer questions in every mode, until
// the input ends.
void askQuestions() {
  std::string text(8, ' ');
  float real = 1.5f;
  int32_t integer = 3;
  for (;;) {
    for (const int32_t mode : {1, 2, -1, 0}) {
      varn::ASKSTR("Text", mode, text);
      varn::ASKREA("Real", mode, real);
      varn::ASKINT("Integer", mode, integer);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readFields(bytes);
  const varn::fuzz::InWorkspace here;
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn(bytes, {}, askQuestions);
  return 0;
}
