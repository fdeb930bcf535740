// Shared set-up of KELDRAN's in-process tests: a temporary working directory, a clean library
// state, and an experiment file opened read-only as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/exp_fixture.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"

namespace varn::test {

class KeldranTest : public FreshRunTest {
 protected:
  KeldranTest();

  // Writes the experiment as name and opens it on kExpUnit.
  void openExperiment(const ExpFixture& experiment, const std::string& name = "ABC.EXP");

  static constexpr int32_t kExpUnit = 20;

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
};

}  // namespace varn::test
