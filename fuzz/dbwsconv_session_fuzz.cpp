// Fuzz target: a whole dbwsconv console session (the bytes are standard input: the file names and
// the answers to its re-asks) on a short DBWS data file kept in the work folder, run in process.
// Whatever the answers, the DBWS file is left as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "dbwsconv_dialogue.h"
#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/workspace.h"

namespace {

// The title and seven lines of counts of the silicon example.
std::string shortSilicon() {
  const std::string text = varn::fuzz::sourceFile("examples/SILICON.DAT");
  std::size_t end = 0;
  for (int line = 0; line < 8; ++line) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view answers(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const std::string kDbws = shortSilicon();
  static const bool kept = (varn::fuzz::keepFile("FZ.DAT", kDbws), true);
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn(answers, {}, varn::dbwsconv::runDbwsconv);
  if (varn::fuzz::readFile("FZ.DAT") != kDbws) __builtin_trap();
  return 0;
}
