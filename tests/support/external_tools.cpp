// Outside programs run as children, their output collected from one pipe.
#include "support/external_tools.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/child_process.h"

namespace varn::test {

ToolRun runTool(const std::vector<std::string>& args, const std::string& dir) {
  // Standard error goes where standard output goes, so one pipe carries both and reading it to the
  // end cannot stall on an unread second pipe.
  const Child child = startChild({args, dir, ChildStream::devNull, ChildStream::pipe, ChildStream::toOutput});
  ToolRun run;
  char buffer[4096];
  // The loop ends at end of file or a read error; the child is waited for only after that.
  for (ssize_t got; (got = read(child.out, buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(child.out);
  run.status = waitChild(child.pid);
  return run;
}

// All three streams go to /dev/null, so the child never blocks on a pipe that nobody reads.
BackgroundTool::BackgroundTool(const std::vector<std::string>& args, const std::string& dir)
    : pid_(startChild({args, dir, ChildStream::devNull, ChildStream::devNull, ChildStream::devNull}).pid) {}

BackgroundTool::~BackgroundTool() { wait(); }

int BackgroundTool::wait() {
  // pid_ becomes -1 after the first wait, so later calls and the destructor return the stored
  // status without waiting again.
  if (pid_ > 0) {
    status_ = waitChild(pid_);
    pid_ = -1;
  }
  return status_;
}

bool toolOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  // An empty PATH entry means the current directory; an unset PATH gives no entries and so false.
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace varn::test
