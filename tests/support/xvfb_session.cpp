// Xvfb started with -displayfd, so it chooses a free display and tells us which.
#include "support/xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/child_process.h"
#include "support/external_tools.h"

namespace varn::test {

namespace {

// The longest wait, in milliseconds, for each further piece of the display number.
constexpr int kStartTimeoutMs = 15000;

}  // namespace

XvfbSession::XvfbSession() {
  if (!toolOnPath("Xvfb")) {
    problem_ = "Xvfb is not installed: the screen tests need it (package xvfb)";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    problem_ = "pipe failed";
    return;
  }
  // The read end stays with us; the write end is the descriptor Xvfb is told to write to.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  ChildSpec xvfb;
  // Xvfb writes its display number and a newline to descriptor fds[1].
  xvfb.argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
  int pid = -1;
  try {
    pid = startChild(xvfb).pid;
  } catch (const std::runtime_error& failure) {
    close(fds[0]);
    close(fds[1]);
    problem_ = failure.what();
    return;
  }
  // Closing our copy of the write end lets read return 0 when Xvfb exits without writing, instead
  // of waiting out the time.
  close(fds[1]);
  std::string number;
  pollfd poller{fds[0], POLLIN, 0};
  // The loop stops at a newline, a timeout or poll error, or end of file.
  while (number.find('\n') == std::string::npos && poll(&poller, 1, kStartTimeoutMs) > 0) {
    char buffer[16];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  // Without a whole line the server is stopped and reaped, and pid_ stays -1, so running() is
  // false.
  if (number.find('\n') == std::string::npos) {
    kill(pid, SIGTERM);
    waitChild(pid);
    problem_ = "Xvfb did not start";
    return;
  }
  pid_ = pid;
  if (const char* display = std::getenv("DISPLAY")) {
    // The destructor puts back this value, or unsets DISPLAY when there was none.
    hadDisplay_ = true;
    previousDisplay_ = display;
  }
  // For example, "1\n" gives DISPLAY ":1".
  setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
}

XvfbSession::~XvfbSession() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitChild(pid_);
  if (hadDisplay_) {
    setenv("DISPLAY", previousDisplay_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

// Only the exact string "1" counts.
bool xvfbRequired() {
  const char* value = std::getenv("VARN_REQUIRE_XVFB");
  return value != nullptr && std::string(value) == "1";
}

}  // namespace varn::test
