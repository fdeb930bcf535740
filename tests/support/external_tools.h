// Runs outside programs (Ghostscript, hp2xx) on the files a test wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/xvfb_session.h"

namespace varn::test {

struct ToolRun {
  int status = -1;     // exit status, or 128 + signal; 126 or 127 when the program could not be started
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

// The one rule for an outside program a check needs, in a test body or a helper returning void: when
// it is missing, the test fails if the run must check everything (VARN_REQUIRE_XVFB=1, as CI sets it)
// and is skipped otherwise.
#define VARN_REQUIRE_TOOL(name)                                                          \
  do {                                                                                   \
    if (!::varn::test::toolOnPath(name)) {                                               \
      if (::varn::test::xvfbRequired()) FAIL() << (name) << " is not installed";         \
      GTEST_SKIP() << (name) << " is not installed; the check that needs it is skipped"; \
    }                                                                                    \
  } while (false)
