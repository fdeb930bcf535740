// Fork and exec for every child the tests start, with the standard streams each one asks for.
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "support/write_confinement.h"

namespace varn::test {

namespace {

// One standard stream: the child's end and the parent's end of its pipe, -1 where there is none.
struct StreamEnds {
  int child = -1;
  int parent = -1;
};

StreamEnds pipeFor(ChildStream kind, bool childReads) {
  if (kind != ChildStream::pipe) return {};
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  return childReads ? StreamEnds{fds[0], fds[1]} : StreamEnds{fds[1], fds[0]};
}

void closeEnds(const StreamEnds& ends) {
  if (ends.child >= 0) close(ends.child);
  if (ends.parent >= 0) close(ends.parent);
}

// Confines the child to its working directory, where its temporary files go too.
void confineChild() {
  const std::string error = confineWrites({"."});
  if (!error.empty()) {
    const std::string line = "write confinement: " + error + "\n";
    [[maybe_unused]] const ssize_t shown = write(2, line.data(), line.size());
    _exit(kNotConfined);
  }
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) != nullptr) setenv("TMPDIR", here, 1);
}

// Everything the child does between fork and its program: streams, directory, environment, exec.
[[noreturn]] void becomeChild(const ChildSpec& spec, std::vector<char*>& argv, const StreamEnds& in,
                              const StreamEnds& out, const StreamEnds& err) {
  const int devNull = open("/dev/null", O_RDWR);
  dup2(in.child >= 0 ? in.child : devNull, 0);
  dup2(out.child >= 0 ? out.child : devNull, 1);
  if (spec.err == ChildStream::toOutput) {
    dup2(1, 2);
  } else {
    dup2(err.child >= 0 ? err.child : devNull, 2);
  }
  for (const StreamEnds* ends : {&in, &out, &err}) closeEnds(*ends);
  if (devNull > 2) close(devNull);
  if (!spec.dir.empty() && chdir(spec.dir.c_str()) != 0) _exit(126);
  if (spec.confined) confineChild();
  // Sanitizer builds list the X libraries' suppressed leaks on standard error at exit; only the
  // program's own text belongs there. Real leaks are still reported.
  setenv("LSAN_OPTIONS", "print_suppressions=0", 1);
  execvp(argv[0], argv.data());
  // As a shell reports it: a program that is there but cannot be run, or one that is not there.
  _exit(errno == ENOENT || errno == ENOTDIR ? 127 : 126);
}

}  // namespace

Child startChild(const ChildSpec& spec) {
  if (spec.argv.empty()) throw std::runtime_error("no program to start");
  std::vector<std::string> args(spec.argv);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const StreamEnds in = pipeFor(spec.in, true);
  const StreamEnds out = pipeFor(spec.out, false);
  const StreamEnds err = pipeFor(spec.err, false);
  const pid_t pid = fork();
  if (pid < 0) {
    for (const StreamEnds* ends : {&in, &out, &err}) closeEnds(*ends);
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) becomeChild(spec, argv, in, out, err);
  for (const StreamEnds* ends : {&in, &out, &err}) {
    if (ends->child >= 0) close(ends->child);
  }
  return {pid, in.parent, out.parent, err.parent};
}

int waitChild(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return exitStatus(status);
}

int exitStatus(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus); }

}  // namespace varn::test
