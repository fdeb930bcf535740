// The temporary folder a fuzz target works in: its fixed files and the files of one input.
#pragma once

#include <string>
#include <string_view>

namespace varn::fuzz {

// The folder: "work" in a temporary folder of the target's own, made on first use under TMPDIR and
// removed when the target ends.
const std::string& workspacePath();

// The temporary folder that holds the workspace and "tmp", where TMPDIR points once the target is
// confined; an input may write anywhere below it.
const std::string& temporaryRoot();

// Writes a file below the workspace that every input finds: clearWorkspace leaves it.
void keepFile(const std::string& name, std::string_view bytes);

// Removes what the last input left in the workspace (and beside it, through "../"), restoring the
// kept files.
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

}  // namespace varn::fuzz
