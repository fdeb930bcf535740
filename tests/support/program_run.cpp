// Whole-program runs through fork and exec, with pipes for the three standard streams.
#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "support/write_confinement.h"

namespace varn::test {

std::string binaryPath(const std::string& program) { return std::string(VARN_BIN_DIR) + "/" + program; }

SpawnedProgram spawnProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& dir, bool confined) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
  std::string path = binaryPath(program);
  std::vector<std::string> copies(args);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    if (confined) {
      const std::string error = confineWrites({"."});
      if (!error.empty()) {
        const std::string line = "write confinement: " + error + "\n";
        [[maybe_unused]] const ssize_t shown = write(2, line.data(), line.size());
        _exit(125);
      }
      // Its scratch files belong in its folder too: elsewhere they could not be made.
      char here[PATH_MAX];
      if (getcwd(here, sizeof here) != nullptr) setenv("TMPDIR", here, 1);
    }
    // Sanitizer builds list the X libraries' suppressed leaks on standard error at exit; only the
    // program's own text belongs there. Real leaks are still reported.
    setenv("LSAN_OPTIONS", "print_suppressions=0", 1);
    std::vector<char*> argv{path.data()};
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  // A program that stops early must not end the test through a write to its closed input.
  signal(SIGPIPE, SIG_IGN);
  return {pid, inPipe[1], outPipe[0], errPipe[0]};
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::string& dir) {
  const SpawnedProgram child = spawnProgram(program, args, dir);
  fcntl(child.in, F_SETFL, O_NONBLOCK);
  ProgramResult result;
  std::size_t written = 0;
  int inFd = child.in;
  if (input.empty()) {
    close(inFd);
    inFd = -1;
  }
  bool outOpen = true, errOpen = true;
  char buf[65536];
  while (outOpen || errOpen) {
    pollfd fds[3];
    int n = 0;
    int iOut = -1, iErr = -1, iIn = -1;
    if (outOpen) { fds[n] = {child.out, POLLIN, 0}; iOut = n++; }
    if (errOpen) { fds[n] = {child.err, POLLIN, 0}; iErr = n++; }
    if (inFd >= 0) { fds[n] = {inFd, POLLOUT, 0}; iIn = n++; }
    if (poll(fds, static_cast<nfds_t>(n), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto drain = [&](int idx, int fd, std::string& into, bool& open) {
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
      ssize_t got = read(fd, buf, sizeof buf);
      if (got <= 0) {
        open = false;
        close(fd);
      } else {
        into.append(buf, static_cast<std::size_t>(got));
      }
    };
    drain(iOut, child.out, result.out, outOpen);
    drain(iErr, child.err, result.err, errOpen);
    if (iIn >= 0 && (fds[iIn].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = write(inFd, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 || written == input.size()) {
        close(inFd);
        inFd = -1;
      }
    }
  }
  if (inFd >= 0) close(inFd);
  int status = 0;
  waitpid(child.pid, &status, 0);
  result.status = exitStatus(status);
  return result;
}

int exitStatus(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus); }

}  // namespace varn::test
