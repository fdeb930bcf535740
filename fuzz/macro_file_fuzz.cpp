// Fuzz target: a macro file replayed ("@R") as the answers to a round of questions.
#include <cstdint>
#include <string>
#include <string_view>

#include "input/dialogue.h"
#include "support/program_run.h"
#include "support/workspace.h"

namespace {

void askQuestions() {
  std::string text(8, ' ');
  float real = 1.5f;
  int32_t integer = 3;
  for (;;) {
    for (const int32_t mode : {1, 2, 0, -1}) {
      varn::ASKREA("Real", mode, real);
      varn::ASKINT("Integer", mode, integer);
      varn::ASKSTR("Text", mode, text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view macro(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.MAC", macro);
  varn::fuzz::runProgramOn("@R\nFZ.MAC\n1 2 ABC\n", {}, askQuestions);
  return 0;
}
