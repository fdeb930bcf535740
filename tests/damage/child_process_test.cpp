// The status every test reads from a child: its own exit status, a signal, or why its program never ran.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

TEST(ChildProcessTest, StatusOfEachWayAChildEnds) {
  TempDir dir;
  dir.write("not-executable", "#!/bin/sh\nexit 0\n");
  struct Case {
    const char* what;
    std::vector<std::string> argv;
    std::string dir;
    int status;
  };
  const std::vector<Case> cases{
      {"its own exit status", {"sh", "-c", "exit 3"}, "", 3},
      {"ended by a signal: 128 + the signal", {"sh", "-c", "kill -TERM $$"}, "", 128 + SIGTERM},
      {"a program that is there but cannot be run", {"./not-executable"}, dir.path().string(), 126},
      {"a program that is not found", {"./no-such-program"}, dir.path().string(), 127},
      {"a program not found on PATH", {"no-such-program-on-path"}, "", 127},
      {"a folder it cannot enter", {"sh", "-c", "exit 0"}, dir.file("no-such-folder"), 126},
  };
  for (const Case& c : cases) {
    const Child child = startChild({.argv = c.argv, .dir = c.dir});
    EXPECT_EQ(waitChild(child.pid), c.status) << c.what;
  }
}

}  // namespace
}  // namespace varn::test
