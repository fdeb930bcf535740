// The settings commands: toggles, compression ratio limits, scale ranges and the settings listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/dialogue.h"
#include "morvite_test.h"
#include "option_commands.h"
#include "support/console_capture.h"

namespace varn::morvite {
namespace {

using OptionCommands = test::MorviteTest;

// Answers below 1 are raised to 1 and answers above 99 lowered to 99, so 0 and -3 give 1, 150
// gives 99 and 7 is kept.
TEST_F(OptionCommands, CompressionRatioKeptWithinLimits) {
  struct Case {
    std::string answer;
    int32_t compressionRatio;
  };
  const std::vector<Case> cases{{"0", 1}, {"150", 99}, {"7", 7}, {"-3", 1}};
  for (const Case& c : cases) {
    // Resets the shared state before each case so its answer is read from that case's console
    // alone.
    freshRun();
    test::ConsoleCapture console(c.answer + "\n");
    PlotSettings settings;
    askCompression(settings, 1);
    EXPECT_EQ(settings.compressionRatio, c.compressionRatio) << c.answer;
    EXPECT_EQ(console.out(), " Enter data compression ratio (1-99) >");
  }
}

// Each line is read as a position, then its multiplier from the next line: 1 and 2, 3 and 4, up to
// 9 and 10. After five ranges no sixth question is printed and 11 is never read.
TEST_F(OptionCommands, FiveScaleRangesWithoutASixthQuestion) {
  test::ConsoleCapture console("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
  PlotSettings settings;
  enterScaleRanges(settings);
  EXPECT_EQ(settings.scaleRangeCount, 5);
  EXPECT_EQ(settings.scaleRangeStarts, (std::array<float, 5>{1, 3, 5, 7, 9}));
  EXPECT_EQ(settings.scaleRangeFactors, (std::array<float, 5>{2, 4, 6, 8, 10}));
  std::string expected = " Previous scale ranges have been erased\n";
  for (int k = 0; k < 5; ++k)
    expected += " Enter next scale range position and multiplier (zero or / to stop) > Enter multiplier >";
  EXPECT_EQ(console.out(), expected);
}

// "2.5 /" gives position 2.5 with / taking the multiplier default 1, and 0 stops. The three
// earlier ranges are erased: unused starts are set to 0 and unused factors to 1.
TEST_F(OptionCommands, ScaleRangesEndAtZeroAndMultiplierDefaultsToOne) {
  test::ConsoleCapture console("2.5 /\n0\n");
  PlotSettings settings;
  settings.scaleRangeCount = 3;
  settings.scaleRangeStarts = {9, 9, 9, 9, 9};
  settings.scaleRangeFactors = {9, 9, 9, 9, 9};
  enterScaleRanges(settings);
  EXPECT_EQ(settings.scaleRangeCount, 1);
  EXPECT_EQ(settings.scaleRangeStarts, (std::array<float, 5>{2.5f, 0, 0, 0, 0}));
  EXPECT_EQ(settings.scaleRangeFactors, (std::array<float, 5>{1, 1, 1, 1, 1}));
}

// The axis always flips and the range count always ends at 0, but the erasure line is printed and
// starts[0] cleared only when ranges existed, as in the change back to d-spacing.
TEST_F(OptionCommands, XAxisToggleErasesOnlyRangesThatExist) {
  struct Case {
    const char* what;
    std::string histogramType;
    int32_t dSpacingAxis;
    int32_t scaleRangeCount;
    std::string out;
  };
  // Leaving d-spacing, the axis named depends on the histogram type: PNT gives time of flight, PXE
  // energy, and any other type 2-theta.
  const std::vector<Case> cases{
      {"to time of flight", "PNT ", 1, 0, " Plot will use TOF in msec\n"},
      {"to energy", "PXE ", 1, 0, " Plot will use energy in keV\n"},
      {"to 2-theta for any other type", "PNX ", 1, 0, " Plot will use 2-theta in deg\n"},
      {"back to d-spacing, ranges erased", "PNC ", 0, 2,
       " Plot will use D-spacing in angstroms\n Previous scale ranges have been erased\n"},
  };
  for (const Case& c : cases) {
    test::ConsoleCapture console;
    PlotSettings settings;
    settings.dSpacingAxis = c.dSpacingAxis;
    settings.scaleRangeCount = c.scaleRangeCount;
    settings.scaleRangeStarts[0] = 3.0f;
    switchXAxis(settings, c.histogramType);
    EXPECT_EQ(console.out(), c.out) << c.what;
    EXPECT_EQ(settings.dSpacingAxis, 1 - c.dSpacingAxis) << c.what;
    EXPECT_EQ(settings.scaleRangeCount, 0) << c.what;
    EXPECT_EQ(settings.scaleRangeStarts[0], c.scaleRangeCount > 0 ? 0.0f : 3.0f) << c.what;
  }
}

TEST_F(OptionCommands, ListingFollowsEveryToggle) {
  test::ConsoleCapture console;
  PlotSettings settings;
  settings.compressionRatio = 12;
  for (char letter : {'C', 'E', 'I', 'S'}) EXPECT_TRUE(toggleSetting(letter, settings));
  EXPECT_FALSE(toggleSetting('P', settings));
  settings.scaleRangeCount = 2;
  settings.scaleRangeStarts = {1.25f, 100.0f, 0, 0, 0};
  settings.scaleRangeFactors = {2.0f, 0.5f, 1, 1, 1};
  listSettings(settings, "PNT ");
  EXPECT_EQ(console.out(),
            " Cursor will be active\n"
            " Plot in high resolution mode (slow)\n"
            " Intensities will be divided by incident spectrum\n"
            " Plot scale will be requested before plot\n"
            "  A data compression ratio of 12 will be used\n"
            " Intensities will be divided by incident spectrum\n"
            " Plot will use D-spacing in angstroms\n"
            " Plot scale will be requested before plot\n"
            " Plot in high resolution mode (slow)\n"
            " Cursor will be active\n"
            " Plot scale ranges are:\n"
            " Plot scaled by  2.00 beyond      1.2\n"
            " Plot scaled by  0.50 beyond    100.0\n");
}

}  // namespace
}  // namespace varn::morvite
