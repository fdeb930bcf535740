// Fuzz target: a whole dbwsconv console session (the bytes are standard input: the file names and
// the answers to its re-asks) on a short DBWS data file kept in the work folder, run in process.
// The DBWS file is left as it was, unless the answers named it as the output: then it has been
// replaced whole by a converted file (dbwsconv writes over an output file that exists).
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

// A raw data file as dbwsconv writes it: its second line is the BANK record.
bool isConvertedFile(const std::string& bytes) {
  const std::size_t second = bytes.find('\n');
  return second != std::string::npos && bytes.compare(second + 1, 7, "BANK 1 ") == 0;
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
  const std::string after = varn::fuzz::readFile("FZ.DAT");
  if (after != kDbws && !isConvertedFile(after)) __builtin_trap();
  return 0;
}
