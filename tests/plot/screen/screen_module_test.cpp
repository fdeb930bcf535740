// The screen the programs install, before its first window: the module is not loaded yet, and every
// answer is the one of the stand-in with no screen.
#include <gtest/gtest.h>

#include <memory>

#include "plot/screen.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"

namespace varn {
namespace {

struct Answers {
  float surface[4];
  float window[4];
  char cursorKey;
};

// The out-parameters start at a value no screen answers, so one left unset shows.
Answers answersOf(Screen& screen) {
  Answers a{{-7.0f, -7.0f, -7.0f, -7.0f}, {-7.0f, -7.0f, -7.0f, -7.0f}, '?'};
  screen.queryViewSurfaceInches(a.surface[0], a.surface[1], a.surface[2], a.surface[3]);
  screen.queryWindow(a.window[0], a.window[1], a.window[2], a.window[3]);
  float x = 0.0f, y = 0.0f;
  a.cursorKey = screen.readCursor(x, y);
  return a;
}

TEST(ScreenBeforeItsFirstWindow, AnswersAsNoScreen) {
  const std::unique_ptr<Screen> none = makeNoScreen();
  const std::unique_ptr<Screen> installed = makeGizaScreen("VARNTEST");
  const Answers expected = answersOf(*none);
  const Answers got = answersOf(*installed);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected.surface[i], 0.0f);
    EXPECT_EQ(expected.window[i], 0.0f);
    EXPECT_EQ(got.surface[i], expected.surface[i]);
    EXPECT_EQ(got.window[i], expected.window[i]);
  }
  EXPECT_EQ(expected.cursorKey, 'X');
  EXPECT_EQ(got.cursorKey, expected.cursorKey);
}

}  // namespace
}  // namespace varn
