// Runs a built program as a whole: standard input from a string, output and status captured.
#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"

namespace varn::test {

struct ProgramResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal
};

// Runs build/bin/<program> with the arguments in dir (the current directory when empty).
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                         const std::string& dir = "");

std::string binaryPath(const std::string& program);

// Starts build/bin/<program> with the arguments in dir (the current directory when empty), with
// pipes to its standard input, output and error; confined as ChildSpec says.
Child spawnProgram(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                   bool confined = false);

}  // namespace varn::test
