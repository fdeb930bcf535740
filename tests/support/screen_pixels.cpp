// The frame and the pixels of a plot window's screenshot.
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varn::test {

bool dark(const Rgb& c) { return c.red >= 0 && c.red + c.green + c.blue < 200; }
bool red(const Rgb& c) { return c.red > 150 && c.green < 100 && c.blue < 100; }
bool green(const Rgb& c) { return c.red < 100 && c.green > 150 && c.blue < 100; }
bool magenta(const Rgb& c) { return c.red > 150 && c.green < 100 && c.blue > 150; }

bool near(const XwdImage& image, int x, int y, PixelTest test) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (test(image.pixel(x + dx, y + dy))) return true;
    }
  }
  return false;
}

int FrameBox::px(double x) const { return static_cast<int>(std::lround(left + x / 12.5 * (right - left))); }
int FrameBox::py(double y) const { return static_cast<int>(std::lround(bottom - y / 7.5 * (bottom - top))); }

std::optional<FrameBox> findFrame(const XwdImage& image) {
  std::vector<int> rows, columns;
  for (int y = 0; y < image.height(); ++y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += dark(image.pixel(x, y)) ? 1 : 0;
    if (2 * n > image.width()) rows.push_back(y);
  }
  for (int x = 0; x < image.width(); ++x) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) n += dark(image.pixel(x, y)) ? 1 : 0;
    if (2 * n > image.height()) columns.push_back(x);
  }
  if (rows.empty() || columns.empty()) return std::nullopt;
  return FrameBox{columns.front(), columns.back(), rows.front(), rows.back()};
}

void expectFrameSides(const XwdImage& image, const FrameBox& frame) {
  // Top and bottom, left and right are separate lines, and the page keeps equal scales.
  ASSERT_GT(frame.bottom - frame.top, image.height() / 3);
  ASSERT_GT(frame.right - frame.left, image.width() / 3);
  EXPECT_NEAR(static_cast<double>(frame.right - frame.left) / (frame.bottom - frame.top), 12.5 / 7.5, 0.03);
  struct Side {
    const char* name;
    double x1, y1, x2, y2;
  };
  for (const Side& side : {Side{"bottom", 0, 0, 12.5, 0}, Side{"right", 12.5, 0, 12.5, 7.5},
                           Side{"top", 12.5, 7.5, 0, 7.5}, Side{"left", 0, 7.5, 0, 0}}) {
    SCOPED_TRACE(side.name);
    for (double t = 0.0; t <= 1.0; t += 0.05) {
      const double x = side.x1 + t * (side.x2 - side.x1);
      const double y = side.y1 + t * (side.y2 - side.y1);
      EXPECT_TRUE(near(image, frame.px(x), frame.py(y), dark)) << "no line at page " << x << ", " << y;
    }
  }
}

bool anyPixelIn(const XwdImage& image, const FrameBox& frame, const PageRect& rect, PixelTest test) {
  const int x1 = frame.px(std::min(rect.x1, rect.x2)), x2 = frame.px(std::max(rect.x1, rect.x2));
  const int y1 = frame.py(std::max(rect.y1, rect.y2)), y2 = frame.py(std::min(rect.y1, rect.y2));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (test(image.pixel(x, y))) return true;
    }
  }
  return false;
}

double columnCoverage(const XwdImage& image, const FrameBox& frame, PixelTest test) {
  int covered = 0;
  for (int x = frame.left + 1; x < frame.right; ++x) {
    for (int y = frame.top + 1; y < frame.bottom; ++y) {
      if (test(image.pixel(x, y))) {
        ++covered;
        break;
      }
    }
  }
  return static_cast<double>(covered) / std::max(frame.right - frame.left - 1, 1);
}

}  // namespace varn::test
