// Fuzz target: an experiment file of any version opened for writing, which converts an older
// one to the current version. Afterwards the original must be untouched or kept complete as
// a backup beside the converted file.
#include <cstdint>
#include <filesystem>
#include <string>

#include "expfile/startup.h"
#include "support/atom_data_fixture.h"
#include "support/program_run.h"
#include "support/workspace.h"

namespace {

bool originalKept(const std::string& image) {
  if (varn::fuzz::readFile("FZ.EXP") == image) return true;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("FZ.O") && varn::fuzz::readFile(name) == image) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string image(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const bool kept = [] {
    varn::fuzz::keepAtomDataFile();
    return true;
  }();
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.EXP", image);
  varn::fuzz::runProgramOn("", {"FZ"}, [] {
    int32_t iexp = 0, ilst = 0, itrm = 6;
    varn::STRTRN("BRENDIX", "OLD", "TERM", iexp, ilst, itrm);
  });
  if (!originalKept(image)) __builtin_trap();
  return 0;
}
