// The pen: wrap-around of style and colour, and the hardcopy lines written only on change.
#include <gtest/gtest.h>

#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/plot_fixture.h"

namespace varn {
namespace {

using Lines = std::vector<std::string>;

TEST(Pen, StyleAndColourWrapAround) {
  struct Case {
    int32_t style, wide, colour;
    int32_t expectStyle, expectColour;
    bool expectWide;
  };
  // Style wraps over 1..5 and colour over 1..7 (8 → 3, 9 → 2, 14 → 7). Zero and negatives become
  // 1, and any nonzero wide counts as true.
  for (const Case& c : {Case{1, 1, 1, 1, 1, true}, Case{8, 0, 9, 3, 2, false}, Case{5, 7, 7, 5, 7, true},
                        Case{10, 0, 14, 5, 7, false}, Case{0, 0, 0, 1, 1, false}, Case{-3, 0, -8, 1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.style) + "," + std::to_string(c.colour));
    const Pen pen = reducePen(c.style, c.wide, c.colour);
    EXPECT_EQ(pen.style, c.expectStyle);
    EXPECT_EQ(pen.colour, c.expectColour);
    EXPECT_EQ(pen.wide, c.expectWide);
  }
}

TEST(Pen, HardcopyLinesOnlyForWhatChanged) {
  struct Step {
    Pen pen;
    Lines lines;
  };
  struct Case {
    const char* hcopt;
    std::vector<Step> steps;
  };
  // A fresh PenMemory makes the first step write everything, and a repeated pen writes nothing.
  // For A and B a change of colour alone writes nothing, while D writes an srgb line before width
  // and dash.
  const std::vector<Case> cases{
      {"A",
       {{{1, true, 1}, {"WU1;PW0.50,1", "LT"}},
        {{1, true, 1}, {}},
        {{2, false, 3}, {"WU1;PW0.25,1", "LT1,0.5,1"}},
        {{5, false, 1}, {"LA1,1;LT4,4,1"}}}},
      {"B",
       {{{1, true, 1}, {"6 slw", "[] 0 sd"}},
        {{1, true, 5}, {}},
        {{3, false, 5}, {"3 slw", "[32 8] 16 sd"}},
        {{4, false, 5}, {"[16 8] 8 sd"}}}},
      {"D",
       {{{1, true, 1}, {" 0.0 0.0 0.0 srgb", "6 slw", "[] 0 sd"}},
        {{1, true, 5}, {" 0.8 0.4 0.0 srgb"}},
        {{2, false, 6}, {" 0.8 0.0 0.8 srgb", "3 slw", "[8 8] 0 sd"}},
        {{2, false, 6}, {}},
        {{5, true, 7}, {" 0.0 0.8 0.8 srgb", "6 slw", "[32 8 8 8] 16 sd"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hcopt);
    PenMemory memory;
    for (const Step& step : c.steps) {
      std::string out;
      hardcopyWriter(c.hcopt)->pen(out, memory, step.pen);
      EXPECT_EQ(test::linesOf(out), step.lines);
    }
  }
}

TEST(Pen, ScreenColourIndices) {
  // The screen's colour order differs from the pen's: colour 3 is index 4 and colour 4 is index 3.
  const std::vector<int32_t> expected{1, 2, 4, 3, 7, 6, 5};
  for (int32_t colour = 1; colour <= 7; ++colour) EXPECT_EQ(screenColourIndex(colour), expected[colour - 1u]);
}

using test::PlotTest;

TEST_F(PlotTest, PenOnScreenSetsStyleColourAndWidth) {
  useRecordingScreen();
  PLTDEV().screenType = "/GW";
  // Colour 3 is screen index 4 and wide gives width 4. Colour 9 wraps to 2, which is index 2, and
  // narrow gives width 2.
  PLTPEN(2, 1, 3);
  PLTPEN(1, 0, 9);
  EXPECT_EQ(calls, (Lines{"sls 2", "sci 4", "slw 4", "sls 1", "sci 2", "slw 2"}));
}

}  // namespace
}  // namespace varn
