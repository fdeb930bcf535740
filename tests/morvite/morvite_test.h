// Shared set-up of MORVITE's in-process tests: a temporary working directory and a fresh run.
#pragma once

#include <gtest/gtest.h>

#include "support/fresh_run_test.h"
#include "support/temp_dir.h"

namespace varn::test {

class MorviteTest : public FreshRunTest {
 protected:
  MorviteTest() : cwd_(dir_.path()) {}

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
};

}  // namespace varn::test
