// The frame and the pixels of a plot window's screenshot.
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varn::test {

// A pixel outside the image reads as -1 in every channel, and the red check keeps it from counting
// as dark. Black (0+0+0) passes, and a mid grey such as 100,100,100 (sum 300) fails.
bool dark(const Rgb& c) { return c.red >= 0 && c.red + c.green + c.blue < 200; }
// Each colour needs one or two channels above 150 and the rest below 100, so the -1 of an outside
// pixel never passes.
bool red(const Rgb& c) { return c.red > 150 && c.green < 100 && c.blue < 100; }
bool green(const Rgb& c) { return c.red < 100 && c.green > 150 && c.blue < 100; }
bool magenta(const Rgb& c) { return c.red > 150 && c.green < 100 && c.blue > 150; }

// Scans the 5 by 5 square centred on (x, y), 25 pixels, and stops at the first match. Squares that
// reach past the edge are fine, because outside pixels fail every test.
bool near(const XwdImage& image, int x, int y, PixelTest test) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (test(image.pixel(x + dx, y + dy))) return true;
    }
  }
  return false;
}

int FrameBox::px(double x) const { return static_cast<int>(std::lround(left + x / 12.5 * (right - left))); }
// Page y grows upward and pixel rows grow downward, so y 0 lands on bottom and y 7.5 on top. With
// bottom 500 and top 200, y 3.75 gives 500 - 0.5 * 300 = 350.
int FrameBox::py(double y) const { return static_cast<int>(std::lround(bottom - y / 7.5 * (bottom - top))); }

std::optional<FrameBox> findFrame(const XwdImage& image) {
  std::vector<int> rows, columns;
  for (int y = 0; y < image.height(); ++y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += dark(image.pixel(x, y)) ? 1 : 0;
    // Doubling n avoids integer division: a row of a 1024-wide window needs at least 513 dark
    // pixels.
    if (2 * n > image.width()) rows.push_back(y);
  }
  for (int x = 0; x < image.width(); ++x) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) n += dark(image.pixel(x, y)) ? 1 : 0;
    if (2 * n > image.height()) columns.push_back(x);
  }
  // Only the outermost qualifying rows and columns count, so dark lines inside the frame are
  // ignored. A single qualifying row gives top equal to bottom.
  if (rows.empty() || columns.empty()) return std::nullopt;
  return FrameBox{columns.front(), columns.back(), rows.front(), rows.back()};
}

namespace {

// A frame side as a page segment from (x1, y1) to (x2, y2).
struct Side {
  const char* name;
  double x1, y1, x2, y2;
};

// The sides run round the corners in turn, each ending where the next one starts.
constexpr Side kSides[] = {
    {"bottom", 0, 0, 12.5, 0}, {"right", 12.5, 0, 12.5, 7.5}, {"top", 12.5, 7.5, 0, 7.5}, {"left", 0, 7.5, 0, 0}};
// Gives 21 points per side, both ends included.
constexpr int kSideSteps = 20;

// On the right side, step 10 gives y = 0 + 10 * 7.5 / 20 = 3.75.
double sideX(const Side& side, int step) { return side.x1 + step * (side.x2 - side.x1) / kSideSteps; }
double sideY(const Side& side, int step) { return side.y1 + step * (side.y2 - side.y1) / kSideSteps; }

// Each span must exceed a third of the window, with integer division: in 1024 by 768 that means
// wider than 341 and taller than 256.
bool bigEnough(const XwdImage& image, const FrameBox& frame) {
  return frame.bottom - frame.top > image.height() / 3 && frame.right - frame.left > image.width() / 3;
}

}  // namespace

void expectFrameSides(const XwdImage& image, const FrameBox& frame) {
  // Top and bottom, left and right are separate lines, and the page keeps equal scales.
  ASSERT_TRUE(bigEnough(image, frame)) << "frame " << frame.right - frame.left << " by " << frame.bottom - frame.top
                                       << " in a window " << image.width() << " by " << image.height();
  // 12.5 / 7.5 is about 1.667, so a 500 by 300 frame matches exactly.
  EXPECT_NEAR(static_cast<double>(frame.right - frame.left) / (frame.bottom - frame.top), 12.5 / 7.5, 0.03);
  for (const Side& side : kSides) {
    SCOPED_TRACE(side.name);
    for (int step = 0; step <= kSideSteps; ++step) {
      const double x = sideX(side, step), y = sideY(side, step);
      EXPECT_TRUE(near(image, frame.px(x), frame.py(y), dark)) << "no line at page " << x << ", " << y;
    }
  }
}

// Makes the same side checks as expectFrameSides but gives false at the first miss and skips the
// aspect check, so that captureWhen can keep polling.
bool showsPlot(const XwdImage& image, std::initializer_list<Curve> curves) {
  const std::optional<FrameBox> frame = findFrame(image);
  if (!frame || !bigEnough(image, *frame)) return false;
  for (const Side& side : kSides) {
    for (int step = 0; step <= kSideSteps; ++step) {
      if (!near(image, frame->px(sideX(side, step)), frame->py(sideY(side, step)), dark)) return false;
    }
  }
  for (const Curve& curve : curves) {
    // With an empty list only the frame is checked.
    if (columnCoverage(image, *frame, curve.colour) < curve.coverage) return false;
  }
  return true;
}

bool anyPixelIn(const XwdImage& image, const FrameBox& frame, const PageRect& rect, PixelTest test) {
  const int x1 = frame.px(std::min(rect.x1, rect.x2)), x2 = frame.px(std::max(rect.x1, rect.x2));
  // Because py flips, the larger page y gives the smaller row. With 40 pixels per unit and bottom
  // 500, y 1..2 scans rows 420..460, both ends included.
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
  // Only the columns strictly between the frame lines count, and each column counts once, at its
  // first match.
  for (int x = frame.left + 1; x < frame.right; ++x) {
    for (int y = frame.top + 1; y < frame.bottom; ++y) {
      if (test(image.pixel(x, y))) {
        ++covered;
        break;
      }
    }
  }
  // The divisor is the number of interior columns, at least 1. With left 100, right 601 and 450
  // columns covered, the result is 450 / 500 = 0.9.
  return static_cast<double>(covered) / std::max(frame.right - frame.left - 1, 1);
}

}  // namespace varn::test
