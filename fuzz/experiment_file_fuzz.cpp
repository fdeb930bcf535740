// Fuzz target: an experiment file image through KELDRAN's start-up (key index, version check,
// banner, history, histogram table) and the choice, listing and plotting of its histograms.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/programs.h"
#include "support/workspace.h"

namespace {

// Short profile files for histograms 1 and 2, so that a chosen histogram is read and plotted.
void keepProfiles() {
  static const bool kept = [] {
    varn::fuzz::keepFile("FZ.P01", varn::fuzz::sourceFile("examples/NACL.P01").substr(0, 3 * 512));
    varn::fuzz::keepFile("FZ.P02", varn::fuzz::sourceFile("examples/NACL.P02").substr(0, 3 * 512));
    return true;
  }();
  (void)kept;
}

constexpr std::string_view kAnswers = "Z\nB\nL\nH\n1\nP\n\nN\nN\nP\n\nN\nT\nA\nFZTEXT\nX\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string image(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  keepProfiles();
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.EXP", image);
  varn::fuzz::runProgramOn(kAnswers, {"FZ"}, varn::fuzz::keldranBody);
  // KELDRAN opens the experiment for reading only.
  if (varn::fuzz::readFile("FZ.EXP") != image) __builtin_trap();
  return 0;
}
