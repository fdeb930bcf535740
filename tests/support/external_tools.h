// Runs outside programs (Ghostscript, hp2xx) on the files a test wrote.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

struct ToolRun {
  int status = -1;     // exit status, or 128 + signal; 127 when the program could not be started
  std::string output;  // standard output and standard error together
};

// Runs args[0], found through PATH, in dir; standard input is empty.
ToolRun runTool(const std::vector<std::string>& args, const std::string& dir);

// A program left running while the test goes on; waited for when the object goes.
class BackgroundTool {
 public:
  BackgroundTool(const std::vector<std::string>& args, const std::string& dir);
  ~BackgroundTool();
  BackgroundTool(const BackgroundTool&) = delete;
  BackgroundTool& operator=(const BackgroundTool&) = delete;

  // Waits for it to end and returns its exit status.
  int wait();

 private:
  int pid_ = -1;
  int status_ = -1;
};

// Whether a program of that name is on PATH.
bool toolOnPath(const std::string& name);

}  // namespace varn::test
