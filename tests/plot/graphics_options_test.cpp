// GRFOPT: the screen and hardcopy option dialogue, asked once per run.
#include <gtest/gtest.h>

#include "input/dialogue.h"
#include "plot/graphics_options.h"
#include "plot/plot_device.h"
#include "plot/plot_fixture.h"
#include "support/console_capture.h"

namespace varn {
namespace {

using test::ConsoleCapture;
using test::PlotTest;

const std::string kScreenCue = " Enter graphic screen option (<?>,A,B,C,D,Z) >";
const std::string kSaveCue = " Do you want to save graphics output (Y,<N>)? >";
const std::string kHardcopyCue = " Enter hardcopy option (<?>,A,B,C,D,E) >";
const std::string kScreenList =
    " Graphics screen option:\n"
    "  A    black on white graphics always on top\n"
    "  B    white on black graphics always on top\n"
    "  C    black on white graphics not on top\n"
    "  D    white on black graphics not on top\n"
    "  Z    No screen graphics; only hardcopy\n";
const std::string kHardcopyList =
    " High resolution hardcopy device:\n"
    "  A    HP Laserjet printer\n"
    "  B    PostScript printer\n"
    "  C    EPS PostScript file\n"
    "  D    Color PostScript printer\n"
    "  E    Color EPS PostScript file\n";

// scrdev is the screen type padded to eight characters; hcopt names the writer that hardcopyWriter
// must give back.
struct OptionCase {
  const char* name;
  std::string input;
  std::string output;
  std::string scrdev;
  int32_t ontop;
  std::string hcopt;
  std::string hcfile;
};

TEST_F(PlotTest, GraphicsOptionDialogue) {
  // With screen Z the save question is skipped and the hardcopy question comes at once. A "?" or a
  // refused answer lists the choices and asks again. Screen D gives "/CGW" with onTop 0, and A
  // gives "/GW". An empty save answer takes no hardcopy: writer " " and no file. The file name is
  // the run name plus .PS for B and D and .HGL for A, and stays bare for the EPS choices C and E.
  const std::vector<OptionCase> cases{
      {"no screen: hardcopy without the save question", "Z\nB\n", kScreenCue + kHardcopyCue, "Z       ", 1, "B",
       "TEST.PS"},
      {"lists on bad answers; white on black not on top", "?\nd\ny\nx\na\n",
       kScreenCue + kScreenList + kScreenCue + kSaveCue + kHardcopyCue + kHardcopyList + kHardcopyCue, "/CGW    ", 0,
       "A", "TEST.HGL"},
      {"screen only", "a\n\n", kScreenCue + kSaveCue, "/GW     ", 1, " ", ""},
      {"a longer text between A and D is kept as typed", "ab\nn\n", kScreenCue + kSaveCue, "AB      ", 1, " ", ""},
      {"a text after D is refused; EPS has no file name yet", "dx\nc\nY\nc\n",
       kScreenCue + kScreenList + kScreenCue + kSaveCue + kHardcopyCue, "/GW     ", 0, "C", "TEST"},
      {"colour PostScript is named as PostScript", "z\nd\n", kScreenCue + kHardcopyCue, "Z       ", 1, "D", "TEST.PS"},
      {"an empty answer is refused", "\nz\ne\n", kScreenCue + kScreenList + kScreenCue + kHardcopyCue, "Z       ", 1,
       "E", "TEST"},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for each case, since the next test shows the options are asked only once per
    // run.
    freshRun();
    ConsoleCapture console(c.input);
    GRFOPT("TEST");
    const PlotDevice& dev = PLTDEV();
    EXPECT_EQ(console.out(), c.output);
    EXPECT_EQ(dev.screenType, c.scrdev);
    EXPECT_EQ(dev.onTop, c.ontop);
    EXPECT_EQ(dev.hardcopy, hardcopyWriter(c.hcopt));
    EXPECT_EQ(dev.hardcopyFile, c.hcfile);
  }
}

TEST_F(PlotTest, GraphicsOptionsAreAskedOncePerRun) {
  {
    ConsoleCapture console("Z\nB\n");
    GRFOPT("FIRST");
  }
  // The second call reads no input and prints nothing; the first call's writer and file name
  // stand.
  ConsoleCapture console("");
  GRFOPT("SECOND");
  EXPECT_EQ(console.out(), "");
  EXPECT_EQ(PLTDEV().hardcopyFile, "FIRST.PS");
  EXPECT_EQ(PLTDEV().hardcopy, hardcopyWriter("B"));
}

}  // namespace
}  // namespace varn
