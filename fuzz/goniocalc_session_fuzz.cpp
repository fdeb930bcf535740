// Fuzz target: a whole goniocalc console session (the bytes are standard input), run in process.
#include <cstdint>
#include <string_view>

#include "goniocalc_dialogue.h"
#include "support/program_run.h"
#include "support/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view answers(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn(answers, {}, varn::goniocalc::runGoniocalc);
  return 0;
}
