// Fuzz target: the atom data file, searched for the data of several atom types that are copied
// into an experiment file.
#include <cstdint>
#include <string>

#include "expfile/atom_data.h"
#include "expfile/startup.h"
#include "support/atom_data_fixture.h"
#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const bool kept = [] {
    varn::fuzz::keepFile("FZ.EXP", varn::fuzz::sourceFile("examples/NACL.EXP"));
    return true;
  }();
  (void)kept;
  varn::fuzz::keepAtomDataFile(text);
  varn::fuzz::clearWorkspace();
  varn::fuzz::runProgramOn("", {"FZ"}, [] {
    int32_t iexp = 0, ilst = 0, itrm = 6;
    varn::STRTRN("BRENDIX", "OLD", "TERM", iexp, ilst, itrm);
    for (const char* type : {"H", "D", "O", "FE+2", "SI4+", "C_1", "NA", "CL-1", "T", "ZZ"}) {
      int32_t ierr = 0;
      std::string size;
      varn::ATMDAT(iexp, type, ierr, size);
    }
  });
  return 0;
}
