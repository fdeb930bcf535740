// Fuzz target: a whole MORVITE console session (the bytes are standard input) with short X-ray and
// time-of-flight raw data files, run in process from the start-of-run state. Answers with "$"
// (a system command) are left out: a target runs no commands.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/program_run.h"
#include "support/programs.h"
#include "support/session_files.h"
#include "support/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view answers(reinterpret_cast<const char*>(data), size);
  if (answers.find('$') != std::string_view::npos) return -1;
  const varn::fuzz::InWorkspace here;
  static const bool kept = (varn::fuzz::keepMorviteFiles(), true);
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn(answers, {}, varn::fuzz::morviteBody);
  return 0;
}
