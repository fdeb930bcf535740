// The one start-up call, for a program that reads its experiment and for one that may write it.
#include "expfile/banner.h"
#include "expfile/program_start.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

class ProgramStartTest : public ExpfileTest {
 protected:
  // The banner as the program shows it, written again on a fresh capture.
  static std::string bannerOf(std::string_view program, std::string_view description) {
    // The banner is rendered on its own capture to get the exact text that the start-up should
    // print.
    ConsoleCapture console;
    BANNER(kConsoleOut, program, description);
    return console.out();
  }
};

TEST_F(ProgramStartTest, ReadingProgramSeesBannerLastHistoryAndTitle) {
  ExpFixture()
      .title("Sodium chloride at 300K")
      .record("    HSTRY  1", "first refinement")
      .record("    HSTRY  2", "second refinement")
      .write("NACL.EXPX.EXP");
  const std::string before = dir_.read("NACL.EXPX.EXP");
  // The lower-case name is upper-cased and only the final ".EXP" is dropped, leaving the stem
  // "NACL.EXPX".
  commandLine({"nacl.expx.exp"});
  const std::string banner = bannerOf("KELDRAN", "Powder pattern plotting program");
  ConsoleCapture console;
  const StartedExperiment started = startExperiment({"KELDRAN", "Powder pattern plotting program"});
  EXPECT_EQ(console.out(),
            banner + " The last history record is :\n " + recordText("    HSTRY  2", "second refinement") + "\n");
  EXPECT_EQ(units().fileName(started.experimentUnit), "NACL.EXPX.EXP");
  EXPECT_EQ(started.listingUnit, kConsoleOut);
  EXPECT_EQ(started.consoleUnit, kConsoleOut);
  // The next history number is one past the highest one in the file (2).
  EXPECT_EQ(started.nextHistory, 3);
  // The title is padded to 66 columns: 23 characters plus 43 blanks.
  EXPECT_EQ(started.title, "Sodium chloride at 300K" + std::string(66 - 23, ' '));
  EXPECT_EQ(started.stem, "NACL.EXPX");
  // A reading start-up must leave the file byte for byte as it was.
  EXPECT_EQ(dir_.read("NACL.EXPX.EXP"), before);
}

TEST_F(ProgramStartTest, WritingProgramConvertsTheFileAndListsToItsListingFile) {
  // A version 5 file opened in "OLD" mode is converted, and its conversion messages print before
  // the banner.
  ExpFixture().version(5).title("Garnet").record("    HSTRY  1", "only run").write("ABC.EXP");
  commandLine({"abc"});
  const std::string banner = bannerOf("BRENDIX", "HKL table preparation routine");
  ConsoleCapture console;
  const StartedExperiment started = startExperiment({.program = "BRENDIX",
                                                     .description = "HKL table preparation routine",
                                                     .openMode = "OLD",
                                                     .listingMode = "LIST",
                                                     .showLastHistory = false});
  // The conversion's own lines come first; the banner ends what the start-up shows.
  EXPECT_TRUE(console.out().ends_with(banner)) << console.out();
  // With showLastHistory false, no history line is printed.
  EXPECT_EQ(console.out().find("history"), std::string::npos);
  EXPECT_EQ(units().fileName(started.listingUnit), "ABC.LST");
  EXPECT_EQ(started.consoleUnit, kConsoleOut);
  EXPECT_EQ(started.nextHistory, 1);
  // "Garnet" is 6 characters, padded with 60 blanks to the same 66-column width.
  EXPECT_EQ(started.title, "Garnet" + std::string(60, ' '));
  EXPECT_EQ(started.stem, "ABC");
  // The first record now reports version 6, so the conversion was written back to the file.
  EXPECT_EQ(recordTextsOf("ABC.EXP")[0], recordText("     VERSION", "    6"));
}

}  // namespace
}  // namespace varn::test
