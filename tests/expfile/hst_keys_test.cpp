// Histogram key prefixes and the histogram type table.
#include "expfile/hst_keys.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::test {
namespace {

// HSTKEY puts the histogram number right-aligned after "HST " in a six-column prefix. HAPKEY puts
// the first number in column 4 and the second right-aligned in columns 5–6, so (9, 99) leaves no
// blank.
TEST(HistogramKeys, PrefixesHaveFixedColumns) {
  EXPECT_EQ(HSTKEY(1), "HST  1");
  EXPECT_EQ(HSTKEY(12), "HST 12");
  EXPECT_EQ(HAPKEY(1, 2), "HAP1 2");
  EXPECT_EQ(HAPKEY(9, 99), "HAP999");
}

class HistogramTypesTest : public ExpfileTest {};

TEST_F(HistogramTypesTest, ThirteenHistogramsTakeTwoTypeRecords) {
  std::vector<std::string> given;
  // Odd i gives "PNT " and even i gives "SXC ", so the given types alternate and start with "PNT
  // ".
  for (int i = 1; i <= 13; ++i) given.push_back(i % 2 ? "PNT " : "SXC ");
  ExpFixture().histograms(given).write("H.EXP");
  openDirect(20, "H.EXP");
  ConsoleCapture console;
  std::vector<std::string> types(24, "????");
  int32_t nhst = 0;
  HSTTYP(20, nhst, types);
  EXPECT_EQ(nhst, 13);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(types[i], i < 13 ? given[i] : "    ") << i;
  // A count that fits the table prints nothing, so the console must stay empty.
  EXPECT_EQ(console.out(), "");
}

TEST_F(HistogramTypesTest, MissingCountGivesNone) {
  ExpFixture().write("H.EXP");
  openDirect(20, "H.EXP");
  std::vector<std::string> types(12, "????");
  // nhst starts at 7 so the test can show that HSTTYP resets it to 0 when the file has no NHST
  // record.
  int32_t nhst = 7;
  HSTTYP(20, nhst, types);
  EXPECT_EQ(nhst, 0);
  EXPECT_EQ(types[0], "????");
}

TEST_F(HistogramTypesTest, CountBeyondTheTableIsCutWithAWarning) {
  // The file claims 150 histograms against a 12-entry table. HTYP1 holds only two types, so the
  // third slot comes back blank.
  ExpFixture().record(" EXPR  NHST", "  150").record(" EXPR  HTYP1", "  PXC  PXC ").write("H.EXP");
  openDirect(20, "H.EXP");
  ConsoleCapture console;
  std::vector<std::string> types(12, "????");
  int32_t nhst = 0;
  HSTTYP(20, nhst, types);
  EXPECT_EQ(nhst, 12);
  EXPECT_EQ(types[1], "PXC ");
  EXPECT_EQ(types[2], "    ");
  // The warning names both the claimed count and the number kept.
  EXPECT_EQ(console.out(), " **** WARNING ***** The file lists 150 histograms; only 12 are used\n");
}

TEST_F(HistogramTypesTest, CountThatDoesNotReadStopsClearly) {
  ExpFixture().record(" EXPR  NHST", "  abc").write("H.EXP");
  openDirect(20, "H.EXP");
  ConsoleCapture console;
  std::vector<std::string> types(12, "????");
  int32_t nhst = 0;
  // stopOf runs the call and captures the program stop instead of letting it end the test process.
  const auto stop = stopOf([&] { HSTTYP(20, nhst, types); });
  ASSERT_TRUE(stop) << "no stop";
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_EQ(stop->text, "Damaged experiment file");
  // The bad value is echoed at its full 68-column width: the 5 characters "  abc" plus 63 blanks.
  EXPECT_EQ(console.out(),
            " *** ERROR *** The number of histograms does not read:   abc" + std::string(63, ' ') + "\n");
}

}  // namespace
}  // namespace varn::test
