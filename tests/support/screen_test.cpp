// Starting the suite's X server and deciding whether a screen test can run.
#include "support/screen_test.h"

#include <string>

#include "support/external_tools.h"

namespace varn::test {

namespace {

// A tool the screen tests run, and the package named in the skip or failure message.
struct Tool {
  const char* name;
  const char* package;
};

constexpr Tool kTools[] = {{"xwd", "x11-apps"}, {"xdotool", "xdotool"}};

}  // namespace

// A single server serves every test of the suite, and its constructor points DISPLAY at it.
void ScreenTest::SetUpTestSuite() { xvfb_ = std::make_unique<XvfbSession>(); }

void ScreenTest::TearDownTestSuite() { xvfb_.reset(); }

void ScreenTest::SetUp() {
  std::string problem = xvfb_->running() ? "" : xvfb_->problem();
  // The first problem wins: the server's own problem, otherwise the first missing tool.
  for (const Tool& tool : kTools) {
    if (problem.empty() && !toolOnPath(tool.name)) {
      problem = std::string(tool.name) + " is not installed: the screen tests need it (package " + tool.package + ")";
    }
  }
  if (problem.empty()) {
    ready_ = true;
    return;
  }
  // FAIL and GTEST_SKIP both return from SetUp, leaving ready_ false.
  if (xvfbRequired()) FAIL() << problem;
  GTEST_SKIP() << problem << "; screen test skipped";
}

}  // namespace varn::test
