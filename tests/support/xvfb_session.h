// A private X server (Xvfb) for the screen tests, on a display number it picks itself.
#pragma once

#include <string>

namespace varn::test {

class XvfbSession {
 public:
  // Starts Xvfb and points DISPLAY at it; problem() says why when it could not.
  XvfbSession();
  // Stops the server this object started.
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  bool running() const { return pid_ > 0; }
  const std::string& problem() const { return problem_; }

 private:
  int pid_ = -1;
  std::string problem_;
  bool hadDisplay_ = false;
  std::string previousDisplay_;
};

// CI sets VARN_REQUIRE_XVFB=1: there a missing X server fails the screen tests instead of skipping them.
bool xvfbRequired();

}  // namespace varn::test
