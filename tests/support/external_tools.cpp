// Outside programs run through fork and exec, their output collected from one pipe.
#include "support/external_tools.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "support/program_run.h"

namespace varn::test {

namespace {

// In the child: standard input from /dev/null, output to out (or /dev/null), then the program.
[[noreturn]] void execTool(std::vector<std::string> args, const std::string& dir, int out) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  dup2(out >= 0 ? out : devNull, 1);
  dup2(out >= 0 ? out : devNull, 2);
  if (chdir(dir.c_str()) != 0) _exit(126);
  execvp(argv[0], argv.data());
  _exit(127);
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& args, const std::string& dir) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(out[0]);
    execTool(args, dir, out[1]);
  }
  close(out[1]);
  ToolRun run;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = exitStatus(status);
  return run;
}

BackgroundTool::BackgroundTool(const std::vector<std::string>& args, const std::string& dir) {
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) execTool(args, dir, -1);
}

BackgroundTool::~BackgroundTool() { wait(); }

int BackgroundTool::wait() {
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = exitStatus(status);
    pid_ = -1;
  }
  return status_;
}

bool toolOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace varn::test
