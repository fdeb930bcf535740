// Moves, draws, markers, error bars and polylines as they go into the scratch file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/coordinates.h"
#include "plot/markers.h"
#include "plot/polylines.h"
#include "plot/primitives.h"
#include "plot/recording_fixture.h"

namespace varn {
namespace {

using Lines = std::vector<std::string>;
using test::RecordingTest;

// Checks what the drawing primitives write to the scratch file for form A (HP-GL commands such as
// PU and PD) and form B (PostScript lines ending in m, l and st). The tests cover pen moves mapped
// to device units, the marker shapes, marker rows drawn by PLTLIN compared against markers placed
// one at a time, the clamping of marker arguments, error bars, polyline steps and the lines that
// still reach the file while recording is suspended. Most tests use the recording fixture, whose
// scratchLines returns only the lines written since it was last read.
TEST(PenMovements, HardcopyLinesPerForm) {
  PlotDevice dev;
  dev.hardcopyLeft = -1.0f;
  dev.hardcopyBottom = -1.7f;
  dev.hardcopyWidth = 14.0f;
  dev.hardcopyHeight = 10.0f;
  // The move and the draw both pass through devicePoint, so the output shows how page coordinates
  // scale onto the device's width and height.
  const auto lines = [&](float x0, float y0, float x1, float y1) {
    std::string out;
    dev.hardcopy->move(out, devicePoint(dev, x0, y0));
    dev.hardcopy->draw(out, devicePoint(dev, x1, y1));
    return out;
  };
  dev.hardcopy = hardcopyWriter("A");
  dev.deviceWidth = 10364;
  dev.deviceHeight = 7961;
  // The lower-left corner of the hardcopy rectangle maps to 0,0. The far point lies 13.5 of 14
  // units across, and 13.5/14 × 10364 = 9993.86 is written as 9993; it lies 9.2 of 10 units up,
  // and 0.92 × 7961 = 7324.12 is written as 7324.
  EXPECT_EQ(lines(-1.0f, -1.7f, 12.5f, 7.5f), " PU    0,    0;\n PD 9993, 7324;\n");
  dev.hardcopy = hardcopyWriter("B");
  dev.deviceWidth = 3299;
  dev.deviceHeight = 2549;
  EXPECT_EQ(lines(0.0f, 0.0f, 12.5f, 7.5f), "n   235  433 m\n 3181 2345 l\n");
}

TEST_F(RecordingTest, MarkerShapes) {
  struct Case {
    int32_t symbol;
    Lines lines;
  };
  const std::vector<Case> cases{
      {0, {"n   500  500 m", " 1 1 rlineto", "st", "n   500  500 m"}},
      {1, {"n   500  400 m", "  500  600 l", "st", "n   500  500 m"}},
      {2, {"n   500  400 m", "  500  600 l", "st", "n   400  500 m", "  600  500 l", "st", "n   500  500 m"}},
      {3, {"n   400  400 m", "  600  600 l", "st", "n   600  400 m", "  400  600 l", "st", "n   500  500 m"}},
      {4, {"n   400  400 m", "  600  400 l", "  600  600 l", "  400  600 l", "  400  400 l", "st", "n   500  500 m"}},
      {5, {"n   400  500 m", "  500  400 l", "  600  500 l", "  500  600 l", "  400  500 l", "st", "n   500  500 m"}},
  };
  record("B");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    PLTSYM(c.symbol, 2.0f);
    PLTPNT(5.0f, 5.0f);
    EXPECT_EQ(scratchLines(), c.lines);
  }
}

TEST_F(RecordingTest, DotInHpgl) {
  record("A");
  PLTSYM(0, 0.1f);
  PLTPNT(5.0f, 5.0f);
  // In HP-GL the dot is a pen-down, pen-up pair at the point, whatever the size.
  EXPECT_EQ(scratchLines(), (Lines{" PU  500,  500;", "PD;PU;", " PU  500,  500;"}));
}

// A row long enough to cross every piece and block boundary on the way, with coordinates below 0
// near the left edge, against the same markers drawn one at a time.
TEST_F(RecordingTest, MarkerRowsAsMarkersOneByOne) {
  // x climbs in steps of 0.002 from 0 and y repeats every 97 points, so the row reaches the left
  // edge and crosses the internal piece and block boundaries.
  constexpr int32_t kCount = 5000;
  constexpr int32_t kStep = 3;
  std::vector<float> x, y;
  for (int32_t i = 0; i < kCount; ++i) {
    x.push_back(0.002f * static_cast<float>(i));
    y.push_back(0.1f * static_cast<float>(i % 97));
  }
  for (const char* form : {"A", "B"}) {
    for (int32_t symbol = 0; symbol <= 5; ++symbol) {
      SCOPED_TRACE(std::string(form) + " symbol " + std::to_string(symbol));
      record(form);
      PLTSYM(symbol, 0.3f);
      PLTPNT(pageX(PLTDEV(), x[0]), pageY(PLTDEV(), y[0]));
      // Every third point after the first, matching the negative step given to PLTLIN below.
      for (std::size_t i = 1; i < x.size(); i += kStep) PLTPNT(pageX(PLTDEV(), x[i]), pageY(PLTDEV(), y[i]));
      const std::string oneByOne = test::scratchText();
      record(form);
      PLTSYM(symbol, 0.3f);
      // A negative step draws markers only, at every kStep-th point.
      PLTLIN(x, y, kCount, -kStep);
      EXPECT_EQ(test::scratchText(), oneByOne);
    }
  }
}

TEST_F(RecordingTest, MarkerArgumentsOutOfRange) {
  struct Case {
    int32_t symbol;
    float size;
    int32_t msym;
    float msize;
  };
  // Symbol 9 falls back to 0 and size -1 becomes 0.01, while symbol -1 with size 0 gives 0 and 0.
  // A valid symbol and size are kept as given.
  for (const Case& c : {Case{9, -1.0f, 0, 0.01f}, Case{-1, 0.0f, 0, 0.0f}, Case{5, 0.3f, 5, 0.3f}}) {
    PLTSYM(c.symbol, c.size);
    EXPECT_EQ(PLTDEV().markerSymbol, c.msym);
    EXPECT_FLOAT_EQ(PLTDEV().markerSize, c.msize);
  }
}

TEST_F(RecordingTest, ErrorBarsNeverShorterThanTheMarker) {
  record("B");
  PLTSYM(1, 1.0f);
  // The horizontal half-width of 0 is widened to the marker's half-width of 50 units, giving 450
  // to 550. The vertical bar of ±4 page units runs from 300 to 700.
  PLTERB(5.0f, 5.0f, 0.0f, 4.0f);
  EXPECT_EQ(scratchLines(),
            (Lines{"n   500  300 m", "  500  700 l", "st", "n   450  500 m", "  550  500 l", "st", "n   500  500 m"}));
}

TEST_F(RecordingTest, PolylineStepsAndClamping) {
  const std::vector<float> x{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 20.0f};
  const std::vector<float> y{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, -6.0f};
  record("B");
  PLTLIN(x, y, 6, 0);
  // The last point (20, -6) is clamped to the frame as 1000, 0.
  EXPECT_EQ(scratchLines(), (Lines{"n   100  100 m", "  200  200 l", "  300  300 l", "  400  400 l", "  500  500 l",
                                   " 1000    0 l", "st"}));
  PLTLIN(x, y, 6, 2);
  EXPECT_EQ(scratchLines(), (Lines{"n   100  100 m", "  200  200 l", "  400  400 l", " 1000    0 l"}));
  PLTSYM(1, 0.0f);
  // With symbol 1 and size 0, each point gets a zero-length bar between the moves.
  PLTLIN(x, y, 2, -1);
  EXPECT_EQ(scratchLines(), (Lines{"n   100  100 m", "  100  100 l", "st", "n   100  100 m", "n   200  200 m",
                                   "  200  200 l", "st", "n   200  200 m"}));
  // A count of 0 writes nothing.
  PLTLIN(x, y, 0, 0);
  EXPECT_EQ(scratchLines(), Lines{});
}

TEST_F(RecordingTest, ErrorBarLines) {
  const std::vector<float> x{1.0f, 2.0f};
  const std::vector<float> y{1.0f, 2.0f};
  const std::vector<float> ex{0.0f, 0.0f};
  const std::vector<float> ey{2.0f, 40.0f};
  record("B");
  PLTSYM(0, 0.0f);
  PLTEBL(x, y, ex, ey, 2, 0);
  // Each point: the line to it, stroked; its vertical and horizontal bar; back to the point.
  // The second point's bar runs off the frame: bars are not held, only the device units are.
  EXPECT_EQ(scratchLines(),
            (Lines{"n   100  100 m", "n   100    0 m", "  100  200 l", "st", "n   100  100 m", "  100  100 l", "st",
                   "n   100  100 m", "  200  200 l", "st", "n   200 -999 m", "  200 2200 l", "st", "n   200  200 m",
                   "  200  200 l", "st", "n   200  200 m", "st"}));
  // A negative step drops the connecting line and keeps only the bars and the marker.
  PLTEBL(x, y, ex, ey, 1, -1);
  EXPECT_EQ(scratchLines(),
            (Lines{"n   100    0 m", "  100  200 l", "st", "n   100  100 m", "  100  100 l", "st", "n   100  100 m"}));
}

TEST_F(RecordingTest, SuspendedRecordingStillStrokes) {
  record("B");
  PLTSAV();
  PLTMOV(1.0f, 1.0f);
  PLTDRW(2.0f, 2.0f);
  PLTSTK();
  PLTRST();
  PLTDRW(3.0f, 3.0f);
  // While suspended, only the stroke reaches the file; after PLTRST, drawing continues from the
  // current point without a new move.
  EXPECT_EQ(scratchLines(), (Lines{"st", "  300  300 l"}));
  PLTSAV();
  PLTSYM(2, 1.0f);
  PLTLIN(std::vector<float>{1.0f, 2.0f}, std::vector<float>{1.0f, 2.0f}, 2, -1);
  PLTRST();
  // The marker row drawn while suspended leaves only its four strokes.
  EXPECT_EQ(scratchLines(), (Lines{"st", "st", "st", "st"}));
}

TEST_F(RecordingTest, HpglHasNoStroke) {
  record("A");
  PLTMOV(1.0f, 1.0f);
  PLTDRW(2.0f, 2.0f);
  PLTSTK();
  // PLTSTK writes nothing in HP-GL.
  EXPECT_EQ(scratchLines(), (Lines{" PU  100,  100;", " PD  200,  200;"}));
}

}  // namespace
}  // namespace varn
