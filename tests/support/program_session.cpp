// The background program behind pipes: answers written when the test chooses, output gathered by poll.
#include "support/program_session.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace varn::test {

namespace {

using Clock = std::chrono::steady_clock;

// The time left until end in milliseconds, clamped at 0 so it can serve as a poll timeout.
int millisecondsLeft(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Setting fd to -1 makes a second close a no-op, and the fields show which pipes are still open.
void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

ProgramSession::ProgramSession(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                               bool confined) {
  const Child child = spawnProgram(program, args, dir, confined);
  pid_ = child.pid;
  in_ = child.in;
  out_ = child.out;
  err_ = child.err;
}

// A session that was never finished is killed and reaped here.
ProgramSession::~ProgramSession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitChild(pid_);
  }
  closeFd(in_);
  closeFd(out_);
  closeFd(err_);
}

// Loops over partial writes; in_ is not set non-blocking, so a write can wait until the child
// reads; an error or closed input stops it silently.
void ProgramSession::send(const std::string& text) {
  for (std::size_t written = 0; in_ >= 0 && written < text.size();) {
    const ssize_t put = write(in_, text.data() + written, text.size() - written);
    if (put <= 0) return;
    written += static_cast<std::size_t>(put);
  }
}

// Reads at most one chunk from each ready pipe; returns false only when both pipes are closed, and
// a timeout or poll error returns true so the caller checks its own deadline.
bool ProgramSession::readFor(int milliseconds) {
  pollfd fds[2];
  nfds_t n = 0;
  for (int fd : {out_, err_}) {
    if (fd >= 0) fds[n++] = pollfd{fd, POLLIN, 0};
  }
  if (n == 0) return false;
  if (poll(fds, n, milliseconds) <= 0) return true;
  for (nfds_t i = 0; i < n; ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    // The pipe's descriptor decides which result string gets the bytes.
    const bool isOut = fds[i].fd == out_;
    char buffer[65536];
    const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
    if (got > 0) {
      (isOut ? result_.out : result_.err).append(buffer, static_cast<std::size_t>(got));
    } else {
      closeFd(isOut ? out_ : err_);
    }
  }
  return out_ >= 0 || err_ >= 0;
}

bool ProgramSession::waitFor(const std::string& text, int seconds) {
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  // All output gathered so far is searched, so text that arrived before this call counts; it gives
  // false on timeout or when both pipes close without the text.
  while (result_.out.find(text) == std::string::npos) {
    if (millisecondsLeft(end) == 0 || !readFor(millisecondsLeft(end))) return false;
  }
  return true;
}

ProgramResult ProgramSession::finish(int seconds) {
  // Closing input first gives the child end of file, so a program that waits for answers can end.
  closeFd(in_);
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  while (millisecondsLeft(end) > 0 && readFor(millisecondsLeft(end))) {
  }
  // Pipes still open at the deadline mean the output never ended, so the child is killed and
  // waitChild cannot hang.
  if (out_ >= 0 || err_ >= 0) kill(pid_, SIGKILL);
  result_.status = waitChild(pid_);
  // pid_ becomes -1 so the destructor does not kill or wait again.
  pid_ = -1;
  return result_;
}

}  // namespace varn::test
