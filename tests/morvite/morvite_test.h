// Shared set-up of MORVITE's in-process tests: a temporary working directory and a clean library state.
#pragma once

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace varn::test {

class MorviteTest : public ::testing::Test {
 protected:
  MorviteTest();
  ~MorviteTest() override;

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
};

}  // namespace varn::test
