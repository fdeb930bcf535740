// The screen path without a display: device colours, prompting off, a move before every draw,
// literal text, buffered curves.
#include <gtest/gtest.h>

#include "plot/coordinates.h"
#include "plot/frame.h"
#include "plot/markers.h"
#include "plot/plot_text.h"
#include "plot/polylines.h"
#include "plot/primitives.h"
#include "plot/recording_fixture.h"

namespace varn {
namespace {

using Lines = std::vector<std::string>;
using test::RecordingTest;

TEST_F(RecordingTest, DeviceTypesSetTheirColoursAndTurnPromptingOff) {
  useRecordingScreen();
  // The trailing blanks in the type still open the same device, /xw, and the first open gets
  // identifier 1.
  EXPECT_EQ(screenDevice().open("/GW     "), 1);
  // After prompting is turned off, colour indices 0 to 7 are set. On /GW index 0 is white and
  // index 1 is black, followed by red, green, blue, cyan, magenta and yellow.
  EXPECT_EQ(calls, (Lines{"open /xw -> 1", "ask off", "scr 0 1 1 1", "scr 1 0 0 0", "scr 2 1 0 0", "scr 3 0 1 0",
                          "scr 4 0 0 1", "scr 5 0 1 1", "scr 6 1 0 1", "scr 7 1 1 0"}));
  calls.clear();
  EXPECT_EQ(screenDevice().open("/CGW"), 2);
  // /CGW swaps the first two, giving index 0 black and index 1 white. Only the first four calls
  // are compared here.
  EXPECT_EQ(Lines(calls.begin(), calls.begin() + 4), (Lines{"open /xw -> 2", "ask off", "scr 0 0 0 0", "scr 1 1 1 1"}));
  calls.clear();
  // An open that fails returns 0 or less and sends no call to the screen, not even a prompting or
  // colour call.
  EXPECT_LE(screenDevice().open("/XW"), 0);
  EXPECT_EQ(calls, Lines{});
}

// A window counted from the run before would be closed again, and the library complains of that.
TEST_F(RecordingTest, AFreshRunHasNoWindowToClose) {
  useRecordingScreen();
  ASSERT_EQ(screenDevice().open("/GW"), 1);
  freshRun();
  calls.clear();
  // After freshRun the window opened in the previous run is no longer counted, so close reaches
  // the screen with nothing to do.
  screenDevice().close();
  EXPECT_EQ(calls, Lines{});
}

TEST_F(RecordingTest, EveryDrawStartsWithAMoveToThePen) {
  useRecordingScreen();
  PLTDEV().screenType = "/GW";
  PLTMOV(1.0f, 2.0f);
  PLTDRW(3.0f, 4.0f);
  PLTDRW(5.0f, 6.0f);
  // Each draw first moves to the current pen position. With PLTMOV's own move, two draws give
  // three moves, and each draw's end becomes the next move.
  EXPECT_EQ(calls, (Lines{"move 1 2", "move 1 2", "draw 3 4", "move 3 4", "draw 5 6"}));
}

TEST_F(RecordingTest, FrameSidesAreEachDrawnFromTheirCorner) {
  useRecordingScreen();
  PLTDEV().screenType = "/GW";
  PLTFRM({"", "", ""}, "", "");
  Lines segments;
  // Each draw is paired with the call just before it, which is the move to its start. The frame
  // runs counterclockwise around the 12.5 by 7.5 page from the origin.
  for (std::size_t i = 1; i < calls.size(); ++i) {
    if (calls[i].starts_with("draw")) segments.push_back(calls[i - 1] + " / " + calls[i]);
  }
  EXPECT_EQ(segments, (Lines{"move 0 0 / draw 12.5 0", "move 12.5 0 / draw 12.5 7.5", "move 12.5 7.5 / draw 0 7.5",
                             "move 0 7.5 / draw 0 0"}));
}

TEST_F(RecordingTest, ScreenTextIsLiteralAndHardcopyTextUnchanged) {
  useRecordingScreen();
  // With recording on, the text also goes to the scratch file. The scratchLines call below drops
  // what the viewport setup wrote there, so the next call returns only the lines of the text.
  record("B");
  PLTDEV().screenType = "/GW";
  PLTVPT(-1.0f, 13.0f, -1.7f, 8.3f);
  calls.clear();
  scratchLines();
  PLTTXT(1.0f, 2.0f, 0.18f, 90.0f, "a_b^c{d}");
  // The expected height uses the same float expression and logNumber, so the log text matches to
  // the last digit.
  const std::string height = test::logNumber(0.18f * 72.0f / 10.0f);
  // On the screen each _ ^ { and } is escaped with a backslash, and the text call is followed by a
  // move back to its start point.
  EXPECT_EQ(calls, (Lines{"qwin", "slw 1", "scf 2", "sch " + height, "ptxt 1 2 90 0 [a\\_b\\^c\\{d\\}]", "move 1 2"}));
  // at() throws if the text wrote fewer than five scratch lines. The hardcopy keeps the raw
  // characters.
  EXPECT_EQ(scratchLines().at(4), "(a_b^c{d}) s");
}

TEST_F(RecordingTest, PageRectangleFillsTheViewSurfaceWithEqualScales) {
  useRecordingScreen();
  PLTDEV().screenType = "/GW";
  PLTVPT(-1.0f, 13.0f, -1.7f, 8.3f);
  // The whole queried surface becomes the viewport, and the page rectangle becomes the window with
  // equal scales.
  EXPECT_EQ(calls, (Lines{"qvsz", "vsiz 0 11 0 8.5", "wnad -1 13 -1.7 8.3"}));
}

TEST_F(RecordingTest, CurvesGoToTheScreenInOneBuffer) {
  useRecordingScreen();
  PLTDEV().screenType = "/GW";
  const std::vector<float> v{1.0f, 2.0f, 3.0f};
  // Only the first and last calls are checked: a polyline and an error-bar plot each arrive
  // between one beginBuffer and one endBuffer.
  PLTLIN(v, v, 3, 0);
  EXPECT_EQ(calls.front(), "bbuf");
  EXPECT_EQ(calls.back(), "ebuf");
  calls.clear();
  PLTEBL(v, v, v, v, 3, -1);
  EXPECT_EQ(calls.front(), "bbuf");
  EXPECT_EQ(calls.back(), "ebuf");
}

TEST_F(RecordingTest, DotMarkerOnTheScreen) {
  useRecordingScreen();
  PLTDEV().screenType = "/GW";
  PLTSYM(0, 0.1f);
  PLTPNT(2.0f, 3.0f);
  // Symbol 0 is drawn as device point 1, with a move to the point both before and after it.
  EXPECT_EQ(calls, (Lines{"move 2 3", "pt1 2 3 1", "move 2 3"}));
}

}  // namespace
}  // namespace varn
