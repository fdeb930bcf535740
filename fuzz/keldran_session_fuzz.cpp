// Fuzz target: a whole KELDRAN console session (the bytes are standard input) on a short rock-salt
// experiment, run in process from the start-of-run state.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/program_run.h"
#include "support/programs.h"
#include "support/session_files.h"
#include "support/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view answers(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const bool kept = (varn::fuzz::keepKeldranFiles(), true);
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn(answers, {"FZ"}, varn::fuzz::keldranBody);
  return 0;
}
