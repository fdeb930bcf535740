// PLTBEG and PLTCLS: windows opened, reused and closed in the order the window layer expects;
// the scratch file and first pen of each plot.
#include <gtest/gtest.h>

#include <algorithm>

#include "plot/plot_device.h"
#include "plot/plot_fixture.h"
#include "plot/plot_windows.h"
#include "plot/recording_fixture.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {
namespace {

using Lines = std::vector<std::string>;
using test::ConsoleCapture;

// Runs PLTBEG and PLTCLS against a recording screen and checks the order of window-layer calls,
// the plot-number messages on the console, the program stop when no graphics mode can be set, the
// scratch plot started when no screen is used, and how the hardcopy file and window are closed.
// The fixture sets the screen type, the on-top flag and the hardcopy form on the shared PLTDEV()
// device. It reads the recorded call log through a cursor, so each check sees only the calls made
// since the previous one.
class WindowTest : public test::PlotTest {
 protected:
  // hcopt selects the hardcopy writer; the default of a single blank is kept for tests that do not
  // care about the hardcopy form.
  void screenOption(const char* scrdev, int32_t ontop, const char* hcopt = " ") {
    PlotDevice& dev = PLTDEV();
    dev.screenType = scrdev;
    dev.onTop = ontop;
    dev.hardcopy = hardcopyWriter(hcopt);
  }

  // The calls since the last look, without the colour table that follows each open.
  Lines newCalls() {
    Lines out;
    for (std::size_t i = seen_; i < calls.size(); ++i) {
      if (!calls[i].starts_with("scr ")) out.push_back(calls[i]);
    }
    // Moving the cursor to the end also lets a test call newCalls() only to discard what earlier
    // PLTBEG calls logged.
    seen_ = calls.size();
    return out;
  }

 private:
  std::size_t seen_ = 0;
};

// The pen setup that closes every PLTBEG that opens or reuses a window; tests append it with join.
const Lines kFirstPen{"sls 1", "sci 1", "slw 4"};

// a is taken by value, so a braced list can be passed and extended in place.
Lines join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(WindowTest, FirstWindowIsRaisedLaterOnesCascade) {
  useRecordingScreen();
  screenOption("/GW", 1);
  ConsoleCapture console;
  PLTBEG();
  // The first open is not preceded by a show call; the second PLTBEG shows the current window
  // before opening window 2 and arranges the new window before erasing it.
  EXPECT_EQ(newCalls(), join({"open /xw -> 1", "ask off", "show 3", "erase", "ask off"}, kFirstPen));
  EXPECT_EQ(PLTDEV().windowId, 1);
  PLTBEG();
  EXPECT_EQ(newCalls(), join({"show 3", "open /xw -> 2", "ask off", "arrange 6", "erase", "ask off"}, kFirstPen));
  EXPECT_EQ(console.out(), " Plot number  1 is current\n Plot number  2 is current\n");
}

TEST_F(WindowTest, FromTheNinthPlotWindowsAreReusedInTurn) {
  useRecordingScreen();
  screenOption("/CGW", 1);
  ConsoleCapture console;
  for (int plot = 1; plot <= 8; ++plot) PLTBEG();
  newCalls();
  // Snapshot of the console after eight plots, so only the text printed after it is compared
  // further down.
  const std::string opened = console.out();
  EXPECT_TRUE(opened.ends_with(" Plot number  8 is current\n"));
  PLTBEG();
  // The ninth plot opens nothing: it selects window 1 and, like a new window, arranges, erases and
  // sets the first pen.
  EXPECT_EQ(newCalls(), join({"show 3", "select 1", "arrange 6", "erase", "ask off"}, kFirstPen));
  for (int plot = 10; plot <= 17; ++plot) PLTBEG();
  Lines selected;
  for (const std::string& call : newCalls()) {
    if (call.starts_with("select") || call.starts_with("open")) selected.push_back(call);
  }
  // Plots 10 to 17 select windows 2 to 8 and then 1 again, so windows are reused in a round of
  // eight.
  EXPECT_EQ(selected,
            (Lines{"select 2", "select 3", "select 4", "select 5", "select 6", "select 7", "select 8", "select 1"}));
  EXPECT_EQ(console.out().substr(opened.size()),
            " Plot number  1 will be replaced\n Plot number  2 will be replaced\n Plot number  3 will be replaced\n"
            " Plot number  4 will be replaced\n Plot number  5 will be replaced\n Plot number  6 will be replaced\n"
            " Plot number  7 will be replaced\n Plot number  8 will be replaced\n Plot number  1 will be replaced\n");
}

TEST_F(WindowTest, NotOnTopIsRequestedAfterEveryErase) {
  useRecordingScreen();
  screenOption("/CGW", 0);
  ConsoleCapture console;
  PLTBEG();
  PLTBEG();
  const Lines log = newCalls();
  EXPECT_EQ(std::count(log.begin(), log.end(), "show 12"), 2);
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i] == "show 12") {
      // Exactly one call sits between each erase and the not-on-top request.
      EXPECT_EQ(log[i - 2], "erase");
    }
  }
}

TEST_F(WindowTest, AWindowThatCannotBeOpenedStopsTheProgram) {
  struct Case {
    const char* name;
    const char* scrdev;
    bool install;
    int32_t openResult;
  };
  for (const Case& c : {Case{"the library refuses", "/GW", true, -1}, Case{"no screen installed", "/GW", false, 1},
                        Case{"not a device type", "AB", true, 1}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh run with no screen installed, so the no-screen case has none
    // and the other cases install a recording screen again.
    freshRun();
    screenDevice().install(nullptr);
    if (c.install) useRecordingScreen().openResult = c.openResult;
    screenOption(c.scrdev, 1);
    ConsoleCapture console;
    // stopOf returns the program stop raised inside the lambda, and nothing if PLTBEG returned
    // normally.
    const auto stop = test::stopOf([] { PLTBEG(); });
    ASSERT_TRUE(stop) << "PLTBEG returned";
    EXPECT_EQ(stop->text, "Error: cannot set graphics mode");
    EXPECT_EQ(stop->status, kExitFailure);
    EXPECT_EQ(console.out(), "");
  }
}

TEST_F(WindowTest, NoScreenOpensNoWindowButStartsTheScratchPlot) {
  struct Case {
    const char* hcopt;
    int32_t pagew, pageh;
    std::string scratch;
  };
  // Form A gives a 10364 by 7961 page and form B a 3299 by 2549 page; form E has B's page size but
  // adds a colour line at the top.
  for (const Case& c :
       {Case{"A", 10364, 7961, " IP;SP1;VS;PA;WU0\nWU1;PW0.50,1\nLT\n"}, Case{"B", 3299, 2549, "6 slw\n[] 0 sd\n"},
        Case{"E", 3299, 2549, " 0.0 0.0 0.0 srgb\n6 slw\n[] 0 sd\n"}}) {
    SCOPED_TRACE(c.hcopt);
    freshRun();
    useRecordingScreen();
    screenOption("Z", 1, c.hcopt);
    ConsoleCapture console;
    PLTBEG();
    const PlotDevice& dev = PLTDEV();
    EXPECT_TRUE(dev.recording);
    EXPECT_EQ(dev.deviceWidth, c.pagew);
    EXPECT_EQ(dev.deviceHeight, c.pageh);
    EXPECT_EQ(test::scratchText(), c.scratch);
    PLTCLS();
    EXPECT_EQ(console.out(), "");
  }
  // Across all three cases the screen logged no call at all.
  EXPECT_EQ(calls, Lines{});
}

TEST_F(WindowTest, ClosingEndsThePostScriptFile) {
  useRecordingScreen();
  screenOption("/GW", 1, "B");
  PlotDevice& dev = PLTDEV();
  dev.hardcopyUnit = 50;
  // The test opens the hardcopy unit itself, so PLTCLS is shown to append the trailer after
  // whatever is already in the file.
  ASSERT_EQ(units().open(dev.hardcopyUnit, OpenSpec{"TEST.PS", FileStatus::Replace}), 0);
  units().writeLine(dev.hardcopyUnit, "showpage");
  PLTCLS();
  EXPECT_EQ(dir.read("TEST.PS"), "showpage\n%%Trailer\n");
  EXPECT_FALSE(units().isOpen(50));
  EXPECT_EQ(newCalls(), Lines{});  // no window was opened: nothing to close
}

TEST_F(WindowTest, ClosingClosesTheOpenWindow) {
  useRecordingScreen();
  screenOption("/GW", 1);
  ConsoleCapture console;
  PLTBEG();
  newCalls();
  PLTCLS();
  EXPECT_EQ(newCalls(), Lines{"close"});
}

}  // namespace
}  // namespace varn
