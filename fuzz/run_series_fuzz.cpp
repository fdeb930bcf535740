// Fuzz target: a series of run parameter files (.PVE) through TALVERN's reader, its listing, plot
// into PostScript, parameter table and update.
//
// Input: the files one after another, each ended by a line "####" (the first is <stem>.PVE, the
// following <stem>_1.PVE, ...), at most 30 files.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/programs.h"
#include "support/workspace.h"

namespace {

constexpr std::string_view kSeparator = "####\n";
constexpr int kMaxFiles = 30;
constexpr std::string_view kAnswers = "Z\nB\nL\nS\n2\nP\n\nA\nFZTABLE\nU\nR\n/\nTEMP\nN\nP\n\nX\n";

std::string runFileName(int run) { return run == 0 ? "FZ.PVE" : "FZ_" + std::to_string(run) + ".PVE"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const bool kept = [] {
    varn::fuzz::keepFile("FZ.EXP", varn::fuzz::sourceFile("examples/talvern/SEQDEMO.EXP"));
    return true;
  }();
  (void)kept;
  varn::fuzz::clearWorkspace();
  std::size_t at = 0;
  for (int run = 0; run < kMaxFiles && at < bytes.size(); ++run) {
    std::size_t end = bytes.find(kSeparator, at);
    if (end == std::string_view::npos) end = bytes.size();
    varn::fuzz::writeFile(runFileName(run), bytes.substr(at, end - at));
    at = end + kSeparator.size();
  }
  varn::fuzz::runProgramOn(kAnswers, {"FZ"}, varn::fuzz::talvernBody);
  return 0;
}
