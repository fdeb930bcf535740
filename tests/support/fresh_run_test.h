// The base of every test fixture that runs library or program code in process: each test starts as
// a fresh run would and leaves no run state behind for the next one.
#pragma once

#include <gtest/gtest.h>

#include "util/run_state.h"

namespace varn::test {

class FreshRunTest : public ::testing::Test {
 protected:
  FreshRunTest() { resetRunState(); }
  // Back to the state of a program that has just started, for a table whose every case is a run of its own.
  static void freshRun() { resetRunState(); }
  // Here rather than in the destructor: units are closed while the fixture's working directory and
  // console streams still exist.
  void TearDown() override { resetRunState(); }
};

}  // namespace varn::test
