// What a plot window shows: the plot frame found in a screenshot, page points on it, and the
// pixels of text and curves.
#pragma once

#include <initializer_list>
#include <optional>

#include "support/xwd_image.h"

namespace varn::test {

using PixelTest = bool (*)(const Rgb&);

// Black lines and text on the white background; the profile plot's first curve, second curve and
// difference curve.
bool dark(const Rgb& c);
bool red(const Rgb& c);
bool green(const Rgb& c);
bool magenta(const Rgb& c);

// Whether a pixel within two pixels of (x, y) passes the test.
bool near(const XwdImage& image, int x, int y, PixelTest test);

// The plot frame as the outermost rows and columns that are dark over more than half the window,
// and the page-to-pixel mapping it gives (the frame spans page x 0..12.5 and y 0..7.5).
struct FrameBox {
  int left, right, top, bottom;
  int px(double x) const;
  int py(double y) const;
  double pixelsPerPageUnit() const { return (right - left) / 12.5; }
};

std::optional<FrameBox> findFrame(const XwdImage& image);

// Expects a line along the whole of each of the frame's four sides, not only the first one drawn.
void expectFrameSides(const XwdImage& image, const FrameBox& frame);

// A curve of one colour across at least that share of the frame's columns (see columnCoverage).
struct Curve {
  PixelTest colour;
  double coverage;
};

// Whether the screenshot shows the whole frame, its four sides drawn, and each of the curves: what
// a window test waits for before it looks closer.
bool showsPlot(const XwdImage& image, std::initializer_list<Curve> curves);

// A rectangle in page coordinates, corners in any order.
struct PageRect {
  double x1, y1, x2, y2;
};

// Whether any pixel inside the rectangle passes the test.
bool anyPixelIn(const XwdImage& image, const FrameBox& frame, const PageRect& rect, PixelTest test);

// The share of the columns inside the frame that hold a pixel passing the test: near 1 for a
// curve drawn across the whole plot.
double columnCoverage(const XwdImage& image, const FrameBox& frame, PixelTest test);

}  // namespace varn::test
