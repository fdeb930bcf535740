// Child processes for the tests: the one place that forks and starts a program, and the one decoder
// of the status a child ends with.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

// Where one standard stream of a child goes.
enum class ChildStream {
  devNull,   // /dev/null
  pipe,      // a pipe; the parent gets the other end
  toOutput,  // standard error only: wherever standard output goes
};

struct ChildSpec {
  std::vector<std::string> argv;  // argv[0] is a path, or a name looked up on PATH
  std::string dir;                // working directory of the child; the parent's when empty
  ChildStream in = ChildStream::devNull;
  ChildStream out = ChildStream::devNull;
  ChildStream err = ChildStream::devNull;
  // A confined child (a program run on hostile input) may change files only below dir (its
  // temporary files go there too) and reaches no network: a file name that points elsewhere fails
  // to open as on a read-only disk. One that cannot be confined ends with kNotConfined.
  bool confined = false;
};

// The status of a child that could not be confined: the harness failed, not the program.
constexpr int kNotConfined = 125;

// A started child: its process id and the parent's ends of its pipes (-1 where there is no pipe).
struct Child {
  int pid = -1;
  int in = -1, out = -1, err = -1;
};

// Starts the child; throws std::runtime_error when no pipe or process can be had. A child that cannot
// enter its directory, or whose program is there but cannot be run, ends with status 126; one whose
// program is not found with 127. Descriptors of the parent without close-on-exec are inherited.
Child startChild(const ChildSpec& spec);

// Waits for the child to end and returns its exitStatus.
int waitChild(int pid);

// The status of a child as waitpid reports it: its exit status, or 128 + the signal that ended it.
int exitStatus(int waitStatus);

}  // namespace varn::test
