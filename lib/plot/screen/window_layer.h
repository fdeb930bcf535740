// Our window management for the plot windows: unique titles, raising, not-on-top and cascading.
// It talks to the X server through a connection of its own and finds each window by its title;
// with no display, or no window of that title, a request does nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varn {

class WindowLayer {
 public:
  explicit WindowLayer(std::string program);
  ~WindowLayer();
  WindowLayer(const WindowLayer&) = delete;
  WindowLayer& operator=(const WindowLayer&) = delete;

  // Before the graphics library opens a window: notes the library's windows that exist already.
  void beforeOpen();
  // After it opened window id: titles the new window "<program> plot <n>", n counting the windows
  // opened, and keeps it above other windows. Returns the title, or "" when no new window was found.
  std::string adopt(int32_t id);
  // Mode 3 maps and raises the window, mode 12 lets other windows cover it. False when not found.
  bool show(int32_t id, int32_t mode);
  // Mode 6 cascades the plot windows in the order they were opened. Returns how many were moved.
  int arrange(int32_t mode);

 private:
  bool connect();
  std::vector<unsigned long> windowsNamed(const std::string& name, bool ours);
  unsigned long find(int32_t id);
  void keepAbove(unsigned long window, bool above);

  std::string program_;
  void* display_ = nullptr;  // the X connection (Display*), opened on first use
  bool triedToConnect_ = false;
  std::vector<unsigned long> before_;
  std::map<int32_t, std::string> titles_;
  std::vector<int32_t> openingOrder_;
};

}  // namespace varn
