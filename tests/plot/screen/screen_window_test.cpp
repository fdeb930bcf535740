// Real plot windows under a private X server: what the frame looks like on the screen, the
// window layer's titles and requests, and the cursor driven by xdotool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <optional>

#include "input/dialogue.h"
#include "plot/axes.h"
#include "plot/coordinates.h"
#include "plot/frame.h"
#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/plot_windows.h"
#include "plot/polylines.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "support/console_capture.h"
#include "support/external_tools.h"
#include "support/screen_pixels.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace varn {
namespace {

using Lines = std::vector<std::string>;
using test::ConsoleCapture;
using test::findFrame;
using test::FrameBox;
using test::near;

constexpr const char* kProgram = "VARNTEST";

class ScreenWindowTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (!screenReady()) return;
    screenDevice().install(makeGizaScreen(kProgram, &log));
  }

  // Closes every window this test opened before the next test or the server goes.
  void TearDown() override {
    if (screenReady()) {
      for (int32_t id : plotLayer().windows.ids) {
        if (id > 0) {
          screenDevice().select(id);
          screenDevice().close();
        }
      }
      screenDevice().install(nullptr);
    }
    ScreenTest::TearDown();
  }

  void screenOption(const char* scrdev, int32_t ontop) {
    PlotDevice& dev = PLTDEV();
    dev.screenType = scrdev;
    dev.onTop = ontop;
    dev.hardcopy = nullptr;
  }

  // Frame with axes for x 0..100 and y 0..1000, and a red polyline.
  void drawFramedPlot() {
    PLTBEG();
    PLTFRM({"Screen test", "", ""}, "X", "Y");
    PLTAXS(0.0f, 100.0f, 0.0f, 1000.0f);
    PLTPEN(1, 1, 2);
    const std::vector<float> x{10.0f, 50.0f, 90.0f};
    const std::vector<float> y{100.0f, 900.0f, 100.0f};
    PLTLIN(x, y, 3, 0);
  }

  // The window once the server has drawn the frame and the curves this test expects on it.
  test::XwdImage screenshot(const std::string& title, std::initializer_list<test::Curve> curves) {
    return test::XwdImage::captureWhen(title, dir.path().string(),
                                       [&](const test::XwdImage& image) { return test::showsPlot(image, curves); });
  }

  test::TempDir dir;
  Lines log;
};

TEST_F(ScreenWindowTest, FrameSidesAndCurveAreOnTheScreen) {
  screenOption("/GW", 1);
  ConsoleCapture console;
  drawFramedPlot();
  // The red curve spans x 10 to 90 of the 0 to 100 axis.
  const test::XwdImage image = screenshot(std::string(kProgram) + " plot 1", {{test::red, 0.75}});
  ASSERT_GT(image.width(), 100);
  const std::optional<FrameBox> frame = findFrame(image);
  ASSERT_TRUE(frame.has_value()) << "no frame on the screen";
  test::expectFrameSides(image, *frame);
  // Inside the frame the background stays white; the curve is red, its later segments included.
  EXPECT_FALSE(near(image, frame->px(3.0), frame->py(6.5), test::dark));
  const PlotDevice& dev = PLTDEV();
  for (float worldX : {30.0f, 70.0f}) {
    EXPECT_TRUE(near(image, frame->px(pageX(dev, worldX)), frame->py(pageY(dev, 500.0f)), test::red)) << worldX;
  }
}

TEST_F(ScreenWindowTest, WindowLayerFindsItsWindowsByTitle) {
  screenOption("/CGW", 0);
  ConsoleCapture console;
  PLTBEG();
  PLTBEG();
  Lines requests;
  for (const std::string& line : log) {
    if (line.starts_with("open") || line.starts_with("show") || line.starts_with("arrange")) requests.push_back(line);
  }
  EXPECT_EQ(requests, (Lines{"open /xw -> 1 [VARNTEST plot 1]", "show 3", "show 12", "show 3",
                             "open /xw -> 2 [VARNTEST plot 2]", "arrange 6 (2 moved)", "show 12"}));
  EXPECT_EQ(console.out(), " Plot number  1 is current\n Plot number  2 is current\n");
}

TEST_F(ScreenWindowTest, CursorGivesPositionsAndKeys) {
  screenOption("/GW", 1);
  ConsoleCapture console;
  drawFramedPlot();
  const std::string title = std::string(kProgram) + " plot 1";
  const std::optional<FrameBox> frame = findFrame(screenshot(title, {}));
  ASSERT_TRUE(frame.has_value()) << "no frame on the screen";

  // Two page points inside the frame, and the keys as a user types them.
  const float x1 = 6.25f, y1 = 3.75f, x2 = 2.5f, y2 = 6.0f;
  const std::string p1x = std::to_string(frame->px(x1)), p1y = std::to_string(frame->py(y1));
  const std::string p2x = std::to_string(frame->px(x2)), p2y = std::to_string(frame->py(y2));
  // Keys go to the focused window; without a window manager nobody else gives it the focus.
  test::BackgroundTool typist(
      {"xdotool", "search", "--sync", "--name", title, "windowfocus", "--sync", "%1",  "mousemove", "--window", "%1",
       p1x,       p1y,      "sleep",  "0.5",    "key", "w",           "sleep",  "0.3", "mousemove", "--window", "%1",
       p2x,       p2y,      "sleep",  "0.5",    "key", "h",           "sleep",  "0.3", "key",       "x"},
      dir.path().string());
  alarm(60);  // a cursor that never gets its key would hang the run

  const double pixel = 1.5 / frame->pixelsPerPageUnit();
  struct Reading {
    char key;
    float x, y;
  };
  std::vector<Reading> readings;
  float x = 0.0f, y = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const char key = screenDevice().readCursor(x, y);
    readings.push_back(Reading{key, x, y});
  }
  alarm(0);
  EXPECT_EQ(typist.wait(), 0);

  ASSERT_EQ(readings.size(), 3u);
  EXPECT_EQ(readings[0].key, 'w');
  EXPECT_NEAR(readings[0].x, x1, pixel);
  EXPECT_NEAR(readings[0].y, y1, pixel);
  EXPECT_EQ(readings[1].key, 'h');
  EXPECT_NEAR(readings[1].x, x2, pixel);
  EXPECT_NEAR(readings[1].y, y2, pixel);
  EXPECT_EQ(readings[2].key, 'x');

  // The read-outs: location from the first point, height from the second.
  float worldX = 0.0f, worldY = 0.0f;
  PLTXFM(readings[0].x, readings[0].y, worldX, worldY);
  const PlotDevice& dev = PLTDEV();
  EXPECT_NEAR(worldX, dev.worldXMin + 0.5f * (dev.worldXMax - dev.worldXMin), 2.0f);
  PLTXFM(readings[1].x, readings[1].y, worldX, worldY);
  EXPECT_NEAR(worldY, dev.worldYMin + 0.8f * (dev.worldYMax - dev.worldYMin), 20.0f);
}

}  // namespace
}  // namespace varn
