// The least-squares control summary: item lines, the limits they set, line counting and the missing-record stop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brendix/brendix_test.h"
#include "brendix/page_text.h"
#include "control_summary.h"
#include "expfile/listing_state.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::test {
namespace {

using brendix::leastSquaresLimits;

// Each test below writes its own experiment; tests that run several cases call freshRun() between
// them so limits and line counts set by one case do not reach the next.
class ControlSummaryTest : public BrendixTest {
 protected:
  // The summary written on the console for control records given as their values (value columns 1-68).
  std::string summaryOf(const std::vector<std::string>& records) {
    ExpFixture exp;
    // The keys run "  RAXO CDAT1", "  RAXO CDAT2", ..., so records[n] is stored under number n +
    // 1, the order LSCPRT reads them in.
    for (std::size_t n = 0; n < records.size(); ++n) exp.record("  RAXO CDAT" + std::to_string(n + 1), records[n]);
    openExperiment(exp);
    ConsoleCapture console;
    // LSCPRT reads the control records from the experiment unit and writes its summary on the
    // console unit, where ConsoleCapture collects it.
    brendix::LSCPRT(kExpUnit, kConsoleOut);
    return console.out();
  }
};

// The limits are 0.25 / d squared: DSMN 600 prints 0.600 and gives 0.25 / 0.36, DSMX1000 prints
// 10.00 and gives 0.25 / 100 = 0.0025. DSMN 5 prints 0.010 and leaves 2500 = 0.25 / 0.0001, as
// when no DSMN is given. DSMX 0 gives 0.25 / 10000, whose spacing of 100 overflows the field as
// *****.
TEST_F(ControlSummaryTest, ItemLinesAndLimits) {
  struct Case {
    std::string items;  // value columns 3 on
    std::string lines;
    float qdmin, qdmax;
    int32_t ifsq;
  };
  // Every case ends with this line except RFN-Fsq, which prints no cut-off; with RFN-Fo the SGLM
  // value 30 prints as 3.00.
  const std::string cutOff = " I/SigI cut-off is  1.00\n";
  const std::vector<Case> cases{
      {"DSMN   5DSMX   0", " Minimum D-spacing is  0.010\n Maximum D-spacing is *****\n" + cutOff, 2500.0f,
       0.25f / 10000.0f, 0},
      {"DSMN 600DSMX1000", " Minimum D-spacing is  0.600\n Maximum D-spacing is 10.00\n" + cutOff,
       0.25f / (0.6f * 0.6f), 0.0025f, 0},
      {"RFN-Fsq SGLM  30", " Refine on Fsq \n", 2500.0f, 0.0f, 1},
      {"RFN-Fo  SGLM  30", " Refine on Fo  \n I/SigI cut-off is  3.00\n", 2500.0f, 0.0f, 0},
      {"PRNT1025",
       " List changes, etc. in the Reciprocal Metric Tensor\n Write parameter name, value, esd file\n" + cutOff,
       2500.0f, 0.0f, 0},
      {"NEGI X  NEGI Z  NEGI O  ", " If I<0.0, set I=0.0\n Omit negative reflections with I<0.0\n" + cutOff, 2500.0f,
       0.0f, 0},
      {"MODWGT  CVRG-200CVRG 100",
       std::string(30, ' ') + "*****  Note  *****\n" + std::string(8, ' ') +
           " All single crystal weights are scaled by Min(Fo/Fc,Fc/Fo)**4\n" + std::string(30, ' ') +
           "*****  Note  *****\n Convergence for Sum(shift/esd)**2 less than   0.01\n"
           " Convergence for Sum(shift/esd)**2 less than  10.00\n" +
           cutOff,
       2500.0f, 0.0f, 0},
      {"WGHT   1WGT 2 50WGT 9  0",
       " The Single crystal Least Squares weight function is\n" + std::string(12, ' ') + " W = 1.0" +
           std::string(20, ' ') +
           "\n  Wght = 1.0/(SigmaFoSq)**2 for FoSq refinements\n"
           "  Wght = (2*Fo/SigmaFoSq)**2 for Fo refinements\n"
           " The Single crystal Least Squares weight function is\n    SigmaFoSq = SigmaFoSq + (  0.050*FoSq)^2\n"
           "  Wght = 1.0/(SigmaFoSq)**2 for FoSq refinements\n  Wght = (2*Fo/SigmaFoSq)**2 for Fo refinements\n"
           " The Single crystal Least Squares weight function is\n" +
           std::string(40, ' ') +
           "\n  Wght = 1.0/(SigmaFoSq)**2 for FoSq refinements\n  Wght = (2*Fo/SigmaFoSq)**2 for Fo refinements\n" +
           cutOff,
       2500.0f, 0.0f, 0},
      {"TUKE   6TUKE  -1TUKE abcCONJ   YCONJ   N",
       " Apply Tukey Robust/Resistantweighting. Disregard data when (obs-calc)/sig >   6\n"
       " Do not apply Tukey Robust/Resistant weighting\n Do not apply Tukey Robust/Resistant weighting\n"
       " Conjugate gradient method will be used\n Gauss elimination with pivots will be used\n" +
           cutOff,
       2500.0f, 0.0f, 0},
      {"VIBR   2FREE 500MARQ 1.5XRYX 154MBW  200MAXX 0.3MXCY   8ABCD1234",
       " RMS atom displacement applied before each cycle = 0.020\n"
       " Fraction of single crystal reflections used for Rfree = 0.050\n"
       " Marquardt factor for matrix inversion =  1.50\n Use data with Lambda <  1.5400\n"
       " LS Matrix bandwidth is   200\n Maximum atom shift is  0.30\n Maximum number of cycles is    8\n" +
           cutOff,
       2500.0f, 0.0f, 0},
  };
  // Limits are checked after each summary because LSCPRT sets them while it lists the items.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // Without this reset the limits and the line count of the previous case would carry into this
    // one.
    freshRun();
    // The two blanks fill value columns 1-2, so the 8-column items begin at column 3.
    EXPECT_EQ(summaryOf({"  " + c.items}), c.lines);
    EXPECT_FLOAT_EQ(leastSquaresLimits().inverseSquareDMin, c.qdmin);
    EXPECT_FLOAT_EQ(leastSquaresLimits().inverseSquareDMax, c.qdmax);
    EXPECT_EQ(leastSquaresLimits().refineOnFSquared, c.ifsq);
  }
}

// A record holds 8 items; reading goes on to the next numbered record until one is missing or an
// item is blank.
TEST_F(ControlSummaryTest, ItemsOfSeveralRecordsEndAtTheFirstBlankItem) {
  const std::string eight = "MXCY   1MXCY   2MXCY   3MXCY   4MXCY   5MXCY   6MXCY   7MXCY   8";
  // Record 3 is missing: the two records give 16 items; record 4 is never read.
  const std::string all = summaryOf({"  " + eight, "  " + eight});
  // Sixteen MXCY lines plus the closing cut-off line give 17 newlines.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 17);
  freshRun();
  // The blank item in columns 11-18 ends the list, so the MXCY 3 after it is never listed.
  const std::string cut = summaryOf({"  MXCY   1        MXCY   3"});
  EXPECT_EQ(cut, " Maximum number of cycles is    1\n I/SigI cut-off is  1.00\n");
}

TEST_F(ControlSummaryTest, LinesAreCountedOnTheListingPage) {
  // A full page: most items start a new page before their lines, CVRG after its line, NEGI without one.
  listingState().lineCount[kConsoleOut] = listingState().pageLength;
  const std::string cvrg = maskedDates(summaryOf({"  CVRG-200MXCY   2"}));
  EXPECT_EQ(cvrg.substr(0, 52), " Convergence for Sum(shift/esd)**2 less than   0.01\n");
  // CVRG prints its line first, so the new page starts right after it, at offset 52.
  EXPECT_EQ(cvrg.substr(52, 1), "1");
  freshRun();
  listingState().lineCount[kConsoleOut] = listingState().pageLength;
  // NEGI X prints nothing here, yet the page still starts first; the item lines follow the blank
  // line that ends the header.
  const std::string negi = maskedDates(summaryOf({"  NEGI X  MXCY   2"}));
  EXPECT_EQ(negi.substr(0, 1), "1");
  EXPECT_EQ(negi.substr(negi.find("\n\n") + 2), " Maximum number of cycles is    2\n I/SigI cut-off is  1.00\n");
  // The count restarts with the new page instead of growing past the page length.
  EXPECT_EQ(listingState().lineCount[kConsoleOut], 5);
}

// With no control record at all, LSCPRT writes the error block and then stops the run.
TEST_F(ControlSummaryTest, NoControlRecordStopsAfterTheErrorBlock) {
  openExperiment(ExpFixture());
  ConsoleCapture console;
  // Unit 30 is opened as the table file so the block can be checked in it as well as on the
  // console.
  units().open(30, {"ABC.TBL", FileStatus::Replace, FileAction::ReadWrite, FileAccess::Sequential, 0});
  const auto stop = stopOf([] { brendix::LSCPRT(kExpUnit, 30); });
  ASSERT_TRUE(stop) << "no stop";
  // The stop carries no text of its own; the report is the printed lines.
  EXPECT_EQ(stop->text, "");
  EXPECT_EQ(stop->status, kExitFailure);
  // The unit is closed before the file is read back, so everything written is in the file.
  units().close(30);
  const std::string block =
      "***** ERROR *****\n No SUNDAL control data was found.\n  You need to run the 'L' option in the\n"
      "  the main menu of VOLMAR\n ***** ERROR *****\n";
  // The ISAM key line goes to the console only; the table file gets just the error block.
  EXPECT_EQ(console.out(), block + " ISAM record with KEY = \"  RAXO CDAT1\" has problems.\n");
  EXPECT_EQ(dir_.read("ABC.TBL"), block);
}

}  // namespace
}  // namespace varn::test
