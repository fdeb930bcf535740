// Shared set-up of the experiment-file tests: a temporary working directory and a clean library state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/fresh_run_test.h"
#include "support/scoped_env.h"
#include "support/stop_of.h"
#include "support/temp_dir.h"
#include "util/program_stop.h"

namespace varn::test {

class ExpfileTest : public FreshRunTest {
 protected:
  ExpfileTest();

  // Back to the state of a program that has just started with the command line given last (each
  // case of a table is a fresh run).
  void freshRun();

  // Opens a file of 82-byte records on a unit.
  void openDirect(int32_t unit, const std::string& name, bool readOnly = false);

  // The 80-character texts of a file of 82-byte records (each record must end in CR LF).
  std::vector<std::string> recordTextsOf(const std::string& name) const;

  // Sets the program's command line: its own path and the arguments.
  void commandLine(const std::vector<std::string>& args);

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
  std::vector<std::string> arguments_;
};

// A key cut or blank-padded to 12 characters.
std::string fixedKey(const std::string& key);

// Writes <dir>/data/atmdata.dat with element groups for H (with D and T), C, O, SI and FE.
// Every data line's value is atomDataValue of its key.
void writeAtomDataFile(const TempDir& dir);
std::string atomDataValue(const std::string& key);

}  // namespace varn::test
