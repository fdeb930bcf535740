// Fuzz target: a whole BRENDIX console session (the bytes are standard input) on the fluorite
// experiment with short reflection files, run in process from the start-of-run state.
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
  static const bool kept = (varn::fuzz::keepBrendixFiles(), true);
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn(answers, {"FZ"}, varn::fuzz::brendixBody);
  return 0;
}
