// Shared set-up of BRENDIX's in-process tests: a temporary working directory, a clean run state,
// and an experiment file opened for writing as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/exp_fixture.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"

namespace varn::test {

class BrendixTest : public FreshRunTest {
 protected:
  BrendixTest();

  // Writes the experiment as name and opens it on kExpUnit.
  void openExperiment(const ExpFixture& experiment, const std::string& name = "ABC.EXP");

  // The value of the record with this key in the open experiment, or "missing".
  static std::string recordValue(const std::string& key);

  static constexpr int32_t kExpUnit = 20;

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
};

}  // namespace varn::test
