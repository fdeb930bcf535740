// The temporary folder a fuzz target works in: its fixed files, the files of one input, and the
// check that answers name no file outside it.
#pragma once

#include <string>
#include <string_view>

namespace varn::fuzz {

// The folder (made on first use under TMPDIR, removed at exit).
const std::string& workspacePath();

// Writes a file below the workspace that every input finds: clearWorkspace leaves it.
void keepFile(const std::string& name, std::string_view bytes);

// Removes what the last input left in the workspace, restoring the kept files.
void clearWorkspace();

// While one lives, the current directory is the workspace; the fuzzer's own relative paths
// (corpus, artifacts) are resolved outside it.
class InWorkspace {
 public:
  InWorkspace();
  ~InWorkspace();
  InWorkspace(const InWorkspace&) = delete;
  InWorkspace& operator=(const InWorkspace&) = delete;

 private:
  std::string previous_;
};

void writeFile(const std::string& name, std::string_view bytes);
// The whole file; "" when it cannot be read.
std::string readFile(const std::string& name);

// False for answers that could name a file outside the current folder: ".." anywhere, or a "/"
// that starts a name. A "/" alone (keep the value) and fractions such as "1/2" stay.
bool staysInWorkspace(std::string_view answers);

}  // namespace varn::fuzz
