// Fuzz target: a raw powder data file, in any of its three physical forms, through MORVITE: the
// file dialogue and conversion, bank headers and time maps, points, plots, compression and text
// output. The instrument parameter files the examples name are beside it.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/programs.h"
#include "support/workspace.h"

namespace {

constexpr std::string_view kAnswers = "Z\nB\nFZ.RAW\n\n\n1\nP\n\nI\nT\nP\n\nK 3\nP\n\nO\nFZOUT.TXT\nB\n2\n1\nP\n\nX\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const bool kept = [] {
    for (const std::string name : {"SILXRAY.PRM", "SILTOF.PRM"}) {
      varn::fuzz::keepFile(name, varn::fuzz::sourceFile("examples/morvite/" + name));
    }
    return true;
  }();
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.RAW", raw);
  varn::fuzz::runProgramOn(kAnswers, {}, varn::fuzz::morviteBody);
  // MORVITE reads the raw data file; a conversion goes to a scratch file.
  if (varn::fuzz::readFile("FZ.RAW") != raw) __builtin_trap();
  return 0;
}
