// Text in the hardcopy forms: HP-GL label lines, PostScript font, rotation and string escapes.
#include <gtest/gtest.h>

#include "plot/plot_device.h"
#include "plot/plot_fixture.h"
#include "plot/postscript_writer.h"

namespace varn {
namespace {

using Lines = std::vector<std::string>;

// Runs the device's hardcopy text routine into one string and splits it into lines, so each case
// compares the whole command sequence; the page width from the device is passed along with the
// text.
Lines textCommands(const PlotDevice& dev, float size, float angle, std::string_view text) {
  std::string out;
  dev.hardcopy->text(out, size, angle, text, dev.hardcopyWidth);
  return test::linesOf(out);
}

// The option letter picks the hardcopy writer: "B" yields PostScript commands and "A" yields HP-GL
// commands, as the expected lines below show. The page is 14 by 10.
PlotDevice pageDevice(const char* hcopt) {
  PlotDevice dev;
  dev.hardcopy = hardcopyWriter(hcopt);
  dev.hardcopyWidth = 14.0f;
  dev.hardcopyHeight = 10.0f;
  return dev;
}

TEST(TextCommands, PostScriptFontRotationAndLength) {
  struct Case {
    const char* name;
    float size, angle;
    std::string text;
    Lines lines;
  };
  // The angle is rounded to whole degrees, with half a degree going away from zero (-0.5 gives
  // -1). An angle that rounds to 0 writes no rotation at all (0.3 is written upright), and any
  // other angle wraps the string in the "gct" ... "gr" pair.
  const std::vector<Case> cases{
      {"tick label", 0.18f, 0.0f, " 0.0    ", {"Cf  71 sf", "( 0.0    ) s"}},
      {"upright, small angle", 0.1f, 0.3f, "abc", {"Cf  39 sf", "(abc) s"}},
      {"rotated", 0.18f, 90.0f, "Counts", {"Cf  71 sf", "gct", "  90 r", "(Counts) s", "gr"}},
      {"half a degree rounds away from zero", 0.13f, -0.5f, "x", {"Cf  51 sf", "gct", "  -1 r", "(x) s", "gr"}},
      {"empty text is one blank", 0.18f, 0.0f, "", {"Cf  71 sf", "( ) s"}},
      {"cut to 128 characters", 0.18f, 0.0f, std::string(130, 'a'), {"Cf  71 sf", "(" + std::string(128, 'a') + ") s"}},
  };
  const PlotDevice dev = pageDevice("B");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textCommands(dev, c.size, c.angle, c.text), c.lines);
  }
}

TEST(TextCommands, HpglDirectionSizeAndLabel) {
  const PlotDevice dev = pageDevice("A");
  // The label ends with the 0x03 terminator. The SI sizes scale linearly with text size: 0.21857 /
  // 0.12143 = 1.8 = 0.18 / 0.1, and the same holds for the second number.
  EXPECT_EQ(textCommands(dev, 0.18f, 0.0f, "Two theta  "),
            (Lines{"DI 1.00000 0.00000", "SI 0.21857 0.32349", "LBTwo theta  \x03"}));
  EXPECT_EQ(textCommands(dev, 0.1f, 90.0f, "y"), (Lines{"DI 0.00000 1.00000", "SI 0.12143 0.17971", "LBy\x03"}));
  // A terminator or line end inside the text would end the label early.
  EXPECT_EQ(textCommands(dev, 0.1f, 90.0f,
                         std::string("a\x03"
                                     "b\nc\0d\x7f",
                                     8)),
            (Lines{"DI 0.00000 1.00000", "SI 0.12143 0.17971", "LBa b c d \x03"}));
}

// Parentheses are escaped even when balanced, and backslashes are doubled. Control characters
// become blanks, one each, so "\r\n" turns into two blanks.
TEST(TextCommands, PostScriptStringEscapes) {
  struct Case {
    std::string text, body;
  };
  for (const Case& c :
       {Case{"Phase (1) of 2", "Phase (1) of 2"}, Case{"a\\b", "a\\\\b"}, Case{"x) and (y", "x\\) and \\(y"},
        Case{"((x)", "\\(\\(x\\)"}, Case{"(a\\)", "(a\\\\)"}, Case{"a\r\nb\tc\x1f", "a  b c "}}) {
    SCOPED_TRACE(c.text);
    // Only the string body is compared, without the enclosing parentheses that the text commands
    // add.
    EXPECT_EQ(postScriptStringBody(c.text), c.body);
  }
}

}  // namespace
}  // namespace varn
