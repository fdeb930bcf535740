// Whole-program runs with pipes for the three standard streams.
#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace varn::test {

std::string binaryPath(const std::string& program) { return std::string(VARN_BIN_DIR) + "/" + program; }

Child spawnProgram(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                   bool confined) {
  // All three streams are piped; argv[0] is a full path, so execvp does not search PATH.
  ChildSpec spec{{binaryPath(program)}, dir, ChildStream::pipe, ChildStream::pipe, ChildStream::pipe, confined};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  const Child child = startChild(spec);
  // A program that stops early must not end the test through a write to its closed input.
  signal(SIGPIPE, SIG_IGN);
  return child;
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                         const std::string& dir) {
  const Child child = spawnProgram(program, args, dir);
  // Writes are non-blocking, so a write takes only what the pipe holds and the loop keeps draining
  // output; otherwise a child blocked on a full output pipe and a parent blocked writing its input
  // would wait on each other.
  fcntl(child.in, F_SETFL, O_NONBLOCK);
  ProgramResult result;
  std::size_t written = 0;
  int inFd = child.in;
  // Empty input is closed at once, so the child sees end of file on its first read.
  if (input.empty()) {
    close(inFd);
    inFd = -1;
  }
  bool outOpen = true, errOpen = true;
  char buf[65536];
  // The loop ends only when both output pipes have reached end of file; input still open then is
  // closed afterwards.
  while (outOpen || errOpen) {
    pollfd fds[3];
    int n = 0;
    // These are positions in fds for each stream, or -1 when that stream is not polled this round.
    int iOut = -1, iErr = -1, iIn = -1;
    if (outOpen) {
      fds[n] = {child.out, POLLIN, 0};
      iOut = n++;
    }
    if (errOpen) {
      fds[n] = {child.err, POLLIN, 0};
      iErr = n++;
    }
    if (inFd >= 0) {
      fds[n] = {inFd, POLLOUT, 0};
      iIn = n++;
    }
    // A poll interrupted by a signal is retried; any other failure leaves the loop with the output
    // gathered so far.
    if (poll(fds, static_cast<nfds_t>(n), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto drain = [&](int idx, int fd, std::string& into, bool& open) {
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
      ssize_t got = read(fd, buf, sizeof buf);
      // A read of 0 is end of file, and a read error is treated the same way, closing that stream.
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
      // A write error, such as EPIPE after the child closed its input, closes input and drops the
      // rest.
      if (put < 0 || written == input.size()) {
        close(inFd);
        inFd = -1;
      }
    }
  }
  if (inFd >= 0) close(inFd);
  result.status = waitChild(child.pid);
  return result;
}

}  // namespace varn::test
