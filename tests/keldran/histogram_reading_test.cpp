// Reading a chosen histogram: constants and titles per scan, refinement records, refusals, damage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "histogram_reading.h"
#include "keldran/keldran_test.h"
#include "keldran/profile_fixture.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"

namespace varn::test {
namespace {

using namespace varn::keldran;  // the routines under test

// Pads or cuts the text to n characters, 66 unless given, which is the width at which the titles
// below are compared.
std::string padded(std::string text, std::size_t n = 66) {
  text.resize(n, ' ');
  return text;
}

class HistogramReadingTest : public KeldranTest {
 protected:
  // An experiment with histogram 1 of the given type and records, and its profile of three points.
  KeldranSession start(const std::string& type, const std::string& records, bool withRun = true) {
    // The CHANS record gives three points to match the profile written below. The run record
    // carries L-S cycle 12 in its last columns.
    ExpFixture exp;
    exp.title("Garnet test").histograms({type}).records(records).record("HST  1 CHANS", "                     3");
    if (withRun) exp.record("  RAXO  RUN ", std::string(43, ' ') + "  12");
    openExperiment(exp);
    // The first fields of the three points are 0, 4 and 0, which the tests expect back as
    // codeUnion 4. The positions 1000, 2000 and 3000 read back as 10, 20 and 30 for the PXC type.
    writeProfileFile("ABC.P01", {{0, 1000, 5, 4, 1, 0, 1}, {4, 2000, 6, 5, 1, 0, 1}, {0, 3000, 7, 6, 1, 0, 1}});
    // The session is filled in by hand with what the reading needs: the unit, the stem, the title
    // and the one histogram type.
    KeldranSession s;
    s.experimentUnit = kExpUnit;
    s.stem = "ABC";
    s.experimentTitle = padded("Garnet test");
    s.histogramCount = 1;
    s.histogramTypes[0] = type;
    return s;
  }
};

// Constants are scaled by type. For PXC, the third ICONS value −2.5 becomes zero −0.025. For PNT,
// 7000, −2 and 3 become difc 7, difa −0.002 and zero 0.003, and wave holds the bank's two-theta,
// 90. PXE keeps its angle 5 in wave. The unknown "PXX" reads no constants and leaves a blank head
// on the second title, keeping only the cycle.
TEST_F(HistogramReadingTest, ConstantsAndTitlesPerScan) {
  struct Case {
    const char* type;
    const char* records;
    bool run;
    std::string title2;
    float wave, difc, difa, zero, bkgscl;
  };
  const std::vector<Case> cases{
      {"PXC ", "HST  1 ICONS    1.5406     0.0    -2.5", true, "Lambda 1.5406 A, L-S cycle   12", 1.5406f, 0, 0,
       -0.025f, 180},
      {"PNT ",
       "HST  1 BANK     1\nHST  1BNKPAR                90.0\nHST  1 ICONS   7000.0    -2.0    3.0\nHST  1I ITYP        "
       "       20000",
       true, "Bank  1, 2-Theta    90.0, L-S cycle   12", 90.0f, 7.0f, -0.002f, 0.003f, 90.0f},
      {"PXE ", "HST  1 ICONS    5.0", true, "2-Theta 5.0000 , L-S cycle   12", 5.0f, 0, 0, 0, 250},
      {"PXC ", "HST  1 ICONS    1.5406", false, "Lambda 1.5406 A", 1.5406f, 0, 0, 0, 180},
      {"PXX ", "", true, "               , L-S cycle   12", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    freshRun();
    KeldranSession s = start(c.type, c.records, c.run);
    // The stale second title must be replaced, not kept.
    s.plotTitles[1] = padded("left over");
    ConsoleCapture console;
    readChosenHistogram(s, 1);
    const HistogramData& h = s.histogram;
    ASSERT_EQ(h.number, 1) << c.type << console.out();
    // The first plot title is the experiment title padded to 57 characters, followed by the
    // histogram number.
    EXPECT_EQ(s.plotTitles[0], padded("Garnet test", 57) + " Hist  1 ") << c.type;
    EXPECT_EQ(s.plotTitles[1], padded(c.title2)) << c.type;
    EXPECT_FLOAT_EQ(h.constants.wave, c.wave) << c.type;
    EXPECT_FLOAT_EQ(h.constants.difc, c.difc) << c.type;
    EXPECT_FLOAT_EQ(h.constants.difa, c.difa) << c.type;
    EXPECT_FLOAT_EQ(h.constants.zero, c.zero) << c.type;
    EXPECT_FLOAT_EQ(h.backgroundScale, c.bkgscl) << c.type;
    EXPECT_EQ(h.pointCount, 3) << c.type;
    EXPECT_EQ(h.codeUnion, 4) << c.type;
    EXPECT_EQ(h.hasCalculated, 1) << c.type;
  }
}

// The background has 6 terms, so only the first six of the eight values on the two BAKGD records
// are taken, and the rest stay 0. TRNGE gives the range 5 to 150.
TEST_F(HistogramReadingTest, RangeAndBackgroundOnlyAfterALeastSquaresRun) {
  const std::string coefficients =
      "HST  1BAKGD     2    6    Y\n"
      "HST  1BAKGD1   1.0            2.0            3.0            4.0\n"
      "HST  1BAKGD2   5.0            6.0            7.0            8.0\n"
      "HST  1 TRNGE    5.0     150.0";
  KeldranSession s = start("PXC ", coefficients);
  ConsoleCapture console;
  readChosenHistogram(s, 1);
  const HistogramData& h = s.histogram;
  EXPECT_EQ(h.backgroundType, 2);
  EXPECT_EQ(h.backgroundTermCount, 6);
  const std::vector<float> coef(h.backgroundCoefficients.begin(), h.backgroundCoefficients.begin() + 8);
  EXPECT_EQ(coef, (std::vector<float>{1, 2, 3, 4, 5, 6, 0, 0}));
  EXPECT_EQ(h.rangeMin, 5.0f);
  EXPECT_EQ(h.rangeMax, 150.0f);

  // The next histogram has no run record: range kept, background reset, coefficients cleared.
  freshRun();
  // Without the run record, the BAKGD record is not used: the type and term count go back to 0 and
  // the coefficients are cleared, while the range copied in from the first read stays.
  KeldranSession next = start("PXC ", "HST  1BAKGD     3   12    Y", false);
  // Copying the previous histogram in lets the test see what readChosenHistogram keeps and what it
  // resets.
  next.histogram = s.histogram;
  readChosenHistogram(next, 1);
  EXPECT_EQ(next.histogram.backgroundType, 0);
  EXPECT_EQ(next.histogram.backgroundTermCount, 0);
  EXPECT_EQ(next.histogram.backgroundCoefficients[0], 0.0f);
  EXPECT_EQ(next.histogram.rangeMax, 150.0f);
}

// Forty terms are asked for, but only 36 are kept, and the warning names both counts. Nine records
// of four values give exactly 36, so the last kept coefficient is 1. Without TRNGE, the range
// defaults to 1 to 100.
TEST_F(HistogramReadingTest, MissingRangeAndOverlongBackground) {
  std::string records = "HST  1BAKGD     1   40";
  for (int i = 1; i <= 9; ++i)
    records += "\nHST  1BAKGD" + std::to_string(i) + "   1.0            1.0            1.0            1.0";
  KeldranSession s = start("PXC ", records);
  ConsoleCapture console;
  readChosenHistogram(s, 1);
  EXPECT_EQ(s.histogram.rangeMin, 1.0f);
  EXPECT_EQ(s.histogram.rangeMax, 100.0f);
  EXPECT_EQ(s.histogram.backgroundTermCount, 36);
  EXPECT_EQ(s.histogram.backgroundCoefficients[35], 1.0f);
  EXPECT_NE(console.out().find(" **** WARNING ***** Background of   40 terms cut to 36 terms\n"), std::string::npos)
      << console.out();
}

// A refused type sets number to 0 and records the new type. The loaded type, the point count and
// the positions stay those of the PXC read before, so the third position, written as 3000, still
// reads 30.
TEST_F(HistogramReadingTest, RefusalsKeepTheHistogramReadBefore) {
  KeldranSession s = start("PXC ", "HST  1 ICONS    1.5406");
  ConsoleCapture console;
  readChosenHistogram(s, 1);
  ASSERT_EQ(s.histogram.number, 1);
  struct Case {
    std::string type;
    std::string line;
  };
  const std::vector<Case> cases{
      {"PNT*", " Requested histogram not ready for plotting\n"},
      {"PNTR", " Requested histogram not ready for plotting\n"},
  };
  for (const Case& c : cases) {
    s.histogramTypes[0] = c.type;
    ConsoleCapture refused;
    readChosenHistogram(s, 1);
    EXPECT_EQ(refused.out(), c.line);
    EXPECT_EQ(s.histogram.number, 0);
    EXPECT_EQ(s.histogram.type, c.type);
    EXPECT_EQ(s.histogram.loadedType, "PXC ");
    EXPECT_EQ(s.histogram.pointCount, 3);
    EXPECT_EQ(s.histogram.positions[2], 30.0f);
  }
}

// There is no CHANS record and no ABC.P01, and the histogram is refused with only this one message
// and no stop.
TEST_F(HistogramReadingTest, HistogramWithoutPointsIsRefused) {
  ExpFixture exp;
  exp.histograms({"PXCD"});
  openExperiment(exp);
  KeldranSession s;
  s.experimentUnit = kExpUnit;
  s.stem = "ABC";
  s.histogramCount = 1;
  s.histogramTypes[0] = "PXCD";
  ConsoleCapture console;
  readChosenHistogram(s, 1);
  EXPECT_EQ(console.out(), " Requested histogram has no profile points - not ready for plotting\n");
  EXPECT_EQ(s.histogram.number, 0);
  EXPECT_EQ(s.histogram.pointCount, 0);
}

// "1.5x06" cannot be read as a number, so the read stops the program with kExitFailure and names
// the record's key.
TEST_F(HistogramReadingTest, DamagedValueStopsNamingTheKey) {
  KeldranSession s = start("PXC ", "HST  1 ICONS    1.5x06");
  ConsoleCapture console;
  // stopOf returns the stop, if one is raised, while the lambda runs; it is empty when the call
  // returns normally.
  const auto stop = stopOf([&] { readChosenHistogram(s, 1); });
  ASSERT_TRUE(stop) << "no stop";
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_NE(console.out().find(" *** ERROR *** The value of record \"HST  1 ICONS\" cannot be read"), std::string::npos)
      << console.out();
}

}  // namespace
}  // namespace varn::test
