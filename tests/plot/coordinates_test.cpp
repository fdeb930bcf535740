// World-to-page mapping held in the frame, its inverse, and device units held to five columns.
#include <gtest/gtest.h>

#include <limits>

#include "plot/coordinates.h"
#include "plot/plot_device.h"
#include "plot/plot_fixture.h"

namespace varn {
namespace {

using test::PlotTest;

// Frame (1, 2) to (11, 7) showing world x 100..200 and y -1..1.
PlotDevice frameDevice() {
  PlotDevice dev;
  dev.worldXMin = 100.0f;
  dev.worldXMax = 200.0f;
  dev.worldYMin = -1.0f;
  dev.worldYMax = 1.0f;
  dev.frameLeft = 1.0f;
  dev.frameWidth = 10.0f;
  dev.frameBottom = 2.0f;
  dev.frameHeight = 5.0f;
  return dev;
}

TEST(WorldToPage, PointsOutsideTheWindowLandOnTheFrameEdge) {
  const PlotDevice dev = frameDevice();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x, y, pageX, pageY;
  };
  // World 150 maps to 1 + 10·0.5 = 6. X below the window, values above it and the infinities land
  // on the frame edges. NaN takes the left and the bottom edge.
  for (const Case& c :
       {Case{150.0f, 0.0f, 6.0f, 4.5f}, Case{50.0f, 0.5f, 1.0f, 5.75f}, Case{250.0f, -3.0f, 11.0f, 2.0f},
        Case{100.0f, 1.0f, 1.0f, 7.0f}, Case{inf, -inf, 11.0f, 2.0f}, Case{nan, nan, 1.0f, 2.0f}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_FLOAT_EQ(pageX(dev, c.x), c.pageX);
    EXPECT_FLOAT_EQ(pageY(dev, c.y), c.pageY);
  }
  // Lengths (error bars) are scaled but not held.
  EXPECT_FLOAT_EQ(pageLengthX(dev, 300.0f), 30.0f);
  // Four world units of y at 5/2 page units each give 10, and 300 in x at 10/100 give 30.
  EXPECT_FLOAT_EQ(pageLengthY(dev, 4.0f), 10.0f);
}

TEST_F(PlotTest, PltxfmTurnsCursorPagePointsIntoWorldPoints) {
  PLTDEV() = frameDevice();
  struct Case {
    float xp, yp, xw, yw;
  };
  for (const Case& c :
       {Case{6.0f, 4.5f, 150.0f, 0.0f}, Case{1.0f, 2.0f, 100.0f, -1.0f}, Case{0.0f, 8.0f, 90.0f, 1.4f}}) {
    float xw = 0.0f, yw = 0.0f;
    // The inverse is not held to the frame: page (0, 8) gives 100 + (0 − 1)·10 = 90 and −1 + (8 −
    // 2)·2/5 = 1.4.
    PLTXFM(c.xp, c.yp, xw, yw);
    EXPECT_FLOAT_EQ(xw, c.xw);
    EXPECT_FLOAT_EQ(yw, c.yw);
  }
}

TEST_F(PlotTest, PageRectangleAndFrameSetTheWindowAndHardcopyPage) {
  PlotDevice& dev = PLTDEV();
  dev.screenType = "Z";
  dev.hardcopy = hardcopyWriter("B");
  // With screen Z and writer B, the world window, the frame size and the hardcopy page all take
  // the rectangle's 14 by 10.
  PLTVPT(-1.0f, 13.0f, -1.7f, 8.3f);
  EXPECT_FLOAT_EQ(dev.worldXMin, -1.0f);
  EXPECT_FLOAT_EQ(dev.worldYMax, 8.3f);
  EXPECT_FLOAT_EQ(dev.frameWidth, 14.0f);
  EXPECT_FLOAT_EQ(dev.frameHeight, 10.0f);
  EXPECT_FLOAT_EQ(dev.hardcopyLeft, -1.0f);
  EXPECT_FLOAT_EQ(dev.hardcopyBottom, -1.7f);
  EXPECT_FLOAT_EQ(dev.hardcopyWidth, 14.0f);
  EXPECT_FLOAT_EQ(dev.hardcopyHeight, 10.0f);
  // PLTWIN changes the frame; the checks above on the window and the page are not repeated.
  PLTWIN(0.0f, 12.5f, 0.0f, 7.5f);
  EXPECT_FLOAT_EQ(dev.frameLeft, 0.0f);
  EXPECT_FLOAT_EQ(dev.frameWidth, 12.5f);
  EXPECT_FLOAT_EQ(dev.frameHeight, 7.5f);
}

TEST(DeviceUnits, CutTowardZeroAndHeldToFiveColumns) {
  PlotDevice dev;
  dev.hardcopyLeft = -1.0f;
  dev.hardcopyBottom = -1.7f;
  dev.hardcopyWidth = 14.0f;
  dev.hardcopyHeight = 10.0f;
  dev.deviceWidth = 3299;
  dev.deviceHeight = 2549;
  struct Case {
    const char* hcopt;
    float x, y;
    int32_t ix, iy;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The page −1..13 by −1.7..8.3 spans 3299 by 2549 units, so (0, 0) gives 3299/14 = 235.6 and 1.7
  // × 254.9 = 433.3, cut to 235 and 433. Writers B and E hold values to −999..9999 and writer A to
  // −9999..99999, with NaN going to the low bound.
  for (const Case& c :
       {Case{"B", -1.0f, -1.7f, 0, 0}, Case{"B", 13.0f, 8.3f, 3299, 2549}, Case{"B", 0.0f, 0.0f, 235, 433},
        Case{"B", -1.01f, -1.71f, -2, -2}, Case{"B", 1.0e6f, -1.0e6f, 9999, -999}, Case{"E", nan, 1.0e30f, -999, 9999},
        Case{"A", 1.0e6f, -1.0e6f, 99999, -9999}, Case{"A", nan, -10.0f, -9999, -2115}}) {
    SCOPED_TRACE(std::string(c.hcopt) + " " + std::to_string(c.x) + ", " + std::to_string(c.y));
    dev.hardcopy = hardcopyWriter(c.hcopt);
    EXPECT_EQ(deviceX(dev, c.x), c.ix);
    EXPECT_EQ(deviceY(dev, c.y), c.iy);
  }
}

}  // namespace
}  // namespace varn
