// Runs a built program as a whole: standard input from a string, output and status captured.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

struct ProgramResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal
};

// Runs build/bin/<program> with the arguments in dir (the current directory when empty).
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::string& dir = "");

std::string binaryPath(const std::string& program);

// A program started with pipes to its standard input, output and error (the parent's ends).
struct SpawnedProgram {
  int pid = -1;
  int in = -1, out = -1, err = -1;
};

// Starts build/bin/<program> with the arguments in dir (the current directory when empty). A
// confined program (one run on hostile input) may change files only below dir and reaches no
// network: a file name that points elsewhere fails to open as on a read-only disk.
SpawnedProgram spawnProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& dir, bool confined = false);

// The status of a child as waitpid reports it: its exit status, or 128 + the signal that ended it.
int exitStatus(int waitStatus);

}  // namespace varn::test
