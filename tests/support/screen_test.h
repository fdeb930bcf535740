// The fixture of the tests that look at real plot windows on a private X server.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/fresh_run_test.h"
#include "support/xvfb_session.h"

namespace varn::test {

// One Xvfb per test suite. Without the server or the X tools (xwd, xdotool) a test is skipped with
// a message, except where VARN_REQUIRE_XVFB=1: there it fails.
class ScreenTest : public FreshRunTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // False when SetUp skipped or failed the test; a derived fixture's SetUp stops there.
  bool screenReady() const { return ready_; }

 private:
  static inline std::unique_ptr<XvfbSession> xvfb_;
  bool ready_ = false;
};

}  // namespace varn::test
