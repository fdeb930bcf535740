// Screenshots of a window in the X window dump format, as xwd writes them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varn::test {

struct Rgb {
  int red, green, blue;  // 0-255
};

class XwdImage {
 public:
  // Reads a dump of a 24- or 32-bit true-colour window; empty (width 0) when it cannot.
  static XwdImage read(const std::string& bytes);
  // Dumps the window of that title with xwd through the file shot.xwd in dir; empty when there is
  // no such window.
  static XwdImage capture(const std::string& title, const std::string& dir);
  // Dumps the window until the picture passes the test, for at most 10 s, and gives the last dump.
  // The X server draws what a program has sent in its own time, so under load the window can lag
  // behind the question the program asks next.
  static XwdImage captureWhen(const std::string& title, const std::string& dir,
                              const std::function<bool(const XwdImage&)>& ready);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb pixel(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace varn::test
