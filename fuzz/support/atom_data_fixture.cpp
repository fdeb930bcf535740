// The atom data fixture of the fuzz targets.
#include "support/atom_data_fixture.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "support/workspace.h"

namespace varn::fuzz {

// Builds the text a reader sees as element groups: a header line with the atomic number in columns
// 1-2, then key lines that repeat that number. Group collection stops at the next header, so " 6
// C   carbon" ends hydrogen's group.
std::string atomDataFixture() {
  const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {" 1  H   hydrogen", {" 1  H       ", " 1  H_      ", " 1  H_2     ", " 1  H_3     ", " 1  H_XAB   "}},
      {" 6  C   carbon", {" 6  C       ", " 6  CV      ", " 6  C_      "}},
      {" 8  O   oxygen", {" 8  O       ", " 8  O_      ", " 8  O_XAB   "}},
      {"14 SI   silicon", {"14 SI       ", "14 SIV      ", "14 SI_      "}},
      {"26 FE   iron", {"26 FE       ", "26 FE+2     ", "26 FE_      ", "26 FE_XAB   ", "26 FE_SIZ   "}},
  };
  std::string text = "VARN atom data\n";
  for (const auto& [header, keys] : groups) {
    text += header + "\n";
    // Each key is 12 columns, the width ATMDAT pads its lookup keys to, followed by the same three
    // values.
    for (const std::string& key : keys) text += key + "   1.0000   2.0000   3.0000\n";
  }
  return text;
}

void keepAtomDataFile(const std::string& text) {
  // The kept file survives clearWorkspace, and VARN points at the workspace so atomDataFile
  // resolves to this copy.
  keepFile("data/atmdata.dat", text);
  ::setenv("VARN", workspacePath().c_str(), 1);
}

}  // namespace varn::fuzz
