// Reading banks: every layout in every physical form, counters, variances, widths and missing banks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morvite/rawdata/raw_file_fixture.h"
#include "rawdata/raw_reading.h"
#include "support/stop_of.h"
#include "util/program_stop.h"

namespace varn::morvite {
namespace {

using test::RawForm;

// Every field starts at a value RDBANK must replace, so a field it leaves alone stays visible.
struct Bank {
  int32_t pointCount = -1;
  std::string title;
  std::vector<float> x, y, var;
  int32_t error = -1;
};

// "PNC " keeps the counts as read; the bank's title, point count, positions, counts, variances and
// error are written into the result.
Bank readBank(RawDataFile& file, int32_t bankNumber, const std::string& histogramType = "PNC ") {
  Bank b;
  RDBANK(file, bankNumber, histogramType, b.title, b.pointCount, b.x, b.y, true, b.var, b.error);
  return b;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& records) {
  to.insert(to.end(), records.begin(), records.end());
}

// Title, instrument file record, a comment, then banks 1 to 5 in STD, ESD, ALT, FXY and FXYE.
std::vector<std::string> layoutsFile() {
  // Bank 1 is STD with header "CONS 1000 5", so its positions are 1000 + 5(i-1).
  std::vector<std::string> r = {"Five layouts", "Instrument parameter      INST.PRM", "# comment before the banks",
                                "BANK 1 12 2 CONS 1000 5 0 0"};
  std::vector<std::pair<int, int>> std;
  // The counters cycle 1, 2, 0 and the counts are 10, 20, …, 120.
  for (int i = 1; i <= 12; ++i) std.push_back({i % 3, 10 * i});
  append(r, test::stdRecords(std));
  r.push_back("BANK 2 6 2 CONST 1000 5 0 0 ESD");
  append(r, test::esdRecords({{100, 5}, {0, 0}, {-4, 0}, {9, -1}, {2.5, 0.5}, {7, 2}}));
  r.push_back("# comment between banks");
  r.push_back("BANK 3 6 2 RALF 32000 160 64000 0.0005 ALT");
  // The x32 values are 32 times the position (32000 is 1000), and y and e carry four implied
  // decimals (1000000 is 100, 10000 is 1).
  append(r, test::altRecords({{32000, 1000000, 10000},
                              {32320, 2000000, 0},
                              {32960, 30000, 5000},
                              {33600, 40000, 0},
                              {34560, 50000, 20000},
                              {35200, 60000, 0}}));
  r.push_back("BANK 4 3 3 EDS 0 1 0 0 FXY");
  // FXY data are free-format, separated by blanks or by a comma.
  append(r, {"100.0 50", "102.5,-3", "104 0"});
  r.push_back("BANK 5 2 2 EDS 0 1 0 0 FXYE");
  // The second FXYE record has no esd, so its variance falls back to 1.
  append(r, {"10 40 2", "12 30"});
  return r;
}

// Each test below runs once for every physical form, reading the same records.
class ReadBanks : public test::RawDataTest, public ::testing::WithParamInterface<RawForm> {};

TEST_P(ReadBanks, EveryLayoutReadsAlike) {
  RawDataFile file = open(layoutsFile(), GetParam());

  const Bank std = readBank(file, 1);
  ASSERT_EQ(std.error, 0);
  // The title is record 1 padded to 66 characters: 12 plus 54 blanks.
  EXPECT_EQ(std.title, std::string("Five layouts") + std::string(54, ' '));
  ASSERT_EQ(std.pointCount, 12);
  for (int i = 1; i <= 12; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // A counter of 0 is taken as 1, so points 3, 6, 9 and 12 have a variance equal to their
    // counts.
    const float counters = i % 3 == 0 ? 1.0f : static_cast<float>(i % 3);
    EXPECT_FLOAT_EQ(std.x[k], 1000.0f + 5.0f * static_cast<float>(i - 1)) << i;
    // Counts come back per counter's sum; their variance is counts over counters.
    EXPECT_FLOAT_EQ(std.y[k], 10.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(std.var[k], 10.0f * static_cast<float>(i) / counters) << i;
  }

  const Bank esd = readBank(file, 2);
  ASSERT_EQ(esd.pointCount, 6);
  EXPECT_EQ(esd.y, (std::vector<float>{100, 0, -4, 9, 2.5f, 7}));
  // e squared; without an esd the counts' size, or 1 for none.
  EXPECT_EQ(esd.var, (std::vector<float>{25, 1, 4, 9, 0.25f, 4}));
  // The ESD positions also follow "CONST 1000 5": point 6 is 1000 + 5 × 5.
  EXPECT_FLOAT_EQ(esd.x[5], 1025.0f);

  const Bank alt = readBank(file, 3);
  ASSERT_EQ(alt.pointCount, 6);
  // Each position is x32 divided by 32: 32320/32 is 1010 and 32960/32 is 1030.
  EXPECT_EQ(alt.x, (std::vector<float>{1000, 1010, 1030, 1050, 1080, 1100}));
  // Four implied decimals in both the counts and the esd.
  EXPECT_EQ(alt.y, (std::vector<float>{100, 200, 3, 4, 5, 6}));
  // Unlike the ESD layout, an ALT esd of 0 gives variance 1 even for counts of 200; an e of 5000
  // is 0.5, giving 0.25.
  EXPECT_EQ(alt.var, (std::vector<float>{1, 1, 0.25f, 1, 4, 1}));

  const Bank fxy = readBank(file, 4);
  EXPECT_EQ(fxy.x, (std::vector<float>{100, 102.5f, 104}));
  EXPECT_EQ(fxy.y, (std::vector<float>{50, -3, 0}));
  // FXY has no esd, so the variance is the counts when they are above 0 and 1 otherwise: 50, then
  // 1 for -3 and 1 for 0.
  EXPECT_EQ(fxy.var, (std::vector<float>{50, 1, 1}));

  const Bank fxye = readBank(file, 5);
  EXPECT_EQ(fxye.x, (std::vector<float>{10, 12}));
  EXPECT_EQ(fxye.y, (std::vector<float>{40, 30}));
  // An esd of 2 gives 4; the point without an esd gives 1.
  EXPECT_EQ(fxye.var, (std::vector<float>{4, 1}));
}

TEST_P(ReadBanks, TimeOfFlightCountsPerUnitOfWidth) {
  RawDataFile file = open(layoutsFile(), GetParam());
  // STD: width 5 from the scheme.
  const Bank std = readBank(file, 1, "PNT ");
  // "PNT " divides the counts by the width and the variance by the width squared: 10/5 and 10/25.
  EXPECT_FLOAT_EQ(std.y[0], 10.0f / 5.0f);
  EXPECT_FLOAT_EQ(std.var[0], 10.0f / 25.0f);
  // ALT: widths to the next point, the last taking the one before: 10, 20, 20, 30, 20, 20.
  const Bank alt = readBank(file, 3, "PNT ");
  const std::vector<float> widths = {10, 20, 20, 30, 20, 20};
  for (std::size_t k = 0; k < widths.size(); ++k) {
    // The reference is the same bank read as "PNC ", so only the division by the width differs.
    EXPECT_FLOAT_EQ(alt.y[k], readBank(file, 3).y[k] / widths[k]) << k;
  }
  // FXY: widths 2.5, 1.5 and the last 1.5.
  const Bank fxy = readBank(file, 4, "PNT ");
  EXPECT_EQ(fxy.y, (std::vector<float>{50 / 2.5f, -3 / 1.5f, 0}));
  // Counts of 0 stay 0 after the division, while their variance of 1 becomes 1/2.25.
  EXPECT_EQ(fxy.var, (std::vector<float>{50 / 6.25f, 1 / 2.25f, 1 / 2.25f}));
}

INSTANTIATE_TEST_SUITE_P(PhysicalForms, ReadBanks, ::testing::Values(RawForm::CrLf, RawForm::Bare, RawForm::Text));

class RawBanks : public test::RawDataTest {};

TEST_F(RawBanks, MissingBankLeavesThePointCountAlone) {
  RawDataFile file = open(layoutsFile());
  Bank b;
  b.pointCount = 77;
  // Bank 9 is not on the file: the error is 1, the point count keeps its 77 and nothing is
  // printed.
  RDBANK(file, 9, "PNC ", b.title, b.pointCount, b.x, b.y, false, b.var, b.error);
  EXPECT_EQ(b.error, 1);
  EXPECT_EQ(b.pointCount, 77);
  EXPECT_EQ(out(), "");
}

TEST_F(RawBanks, HeaderThatDoesNotTranslate) {
  // Bank 2 is asked for, but the bank 1 header before it fails to translate; that record is
  // printed padded to 80 (31 characters plus 49 blanks).
  RawDataFile file = open({"Title", "BANK 1 100 10 CONS 1000 25 ESD", "BANK 2 1 1 CONS 1 1"});
  const Bank b = readBank(file, 2);
  EXPECT_EQ(b.error, 1);
  EXPECT_EQ(out(),
            " **** ERROR *****\n"
            " Translation of the header record failed. Record read was\n"
            " BANK 1 100 10 CONS 1000 25 ESD" +
                std::string(49, ' ') +
                "\n"
                " **** ERROR *****\n"
                "\n");
}

TEST_F(RawBanks, DataEndingEarlyGiveZerosAndOneWarning) {
  // The header promises 25 points in 3 records, but only one record of ten points follows.
  std::vector<std::string> r = {"Short", "BANK 1 25 3 CONS 1000 5 0 0"};
  append(r, test::stdRecords(std::vector<std::pair<int, int>>(10, {1, 7})));
  RawDataFile file = open(r);
  const Bank b = readBank(file, 1);
  ASSERT_EQ(b.error, 0);
  ASSERT_EQ(b.pointCount, 25);
  EXPECT_FLOAT_EQ(b.y[9], 7.0f);
  for (std::size_t k = 10; k < 25; ++k) {
    EXPECT_FLOAT_EQ(b.y[k], 0.0f) << k;
    EXPECT_FLOAT_EQ(b.var[k], 1.0f) << k;
  }
  // The positions run on past the data: 1000 + 5 × 24 is 1120.
  EXPECT_FLOAT_EQ(b.x[24], 1120.0f);
  EXPECT_EQ(out(), " *** The data end before point 11 of 25; the points from there on are set to 0 ***\n");
}

TEST_F(RawBanks, PositionsContinueWhereCarriedPositionsEnd) {
  // Four points but only two records: the positions continue with the last step of 2 (14, 16) and
  // the missing counts are 0.
  RawDataFile file = open({"Short", "BANK 1 4 4 EDS 0 1 0 0 FXY", "10 1", "12 2"});
  const Bank b = readBank(file, 1);
  EXPECT_EQ(b.x, (std::vector<float>{10, 12, 14, 16}));
  EXPECT_EQ(b.y, (std::vector<float>{1, 2, 0, 0}));
}

TEST_F(RawBanks, UnreadableDataRecordStopsWithItsNumber) {
  // " x     5" does not read as an I2 counter; it is record 3 (title, header, data).
  RawDataFile file = open({"Bad", "BANK 1 3 1 CONS 1000 5 0 0", " x     5"});
  const auto stopped = test::stopOf([&] { readBank(file, 1); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->text, "");
  EXPECT_EQ(stopped->status, kExitFailure);
  // The stop carries no text; only the record number and the Fortran error 5010 on unit 11 are
  // printed.
  EXPECT_EQ(out(), " The record requested was     3\n FORTRAN error number5010 on unit 11\n");
}

TEST_F(RawBanks, SinglePointAndZeroWidths) {
  // One FXY point has no width of its own (1); two equal positions give width 0, taken as 1.
  RawDataFile file = open({"Widths", "BANK 1 1 1 EDS 0 1 0 0 FXY", "5 8", "BANK 2 2 2 EDS 0 1 0 0 FXY", "5 8", "5 6"});
  // Both banks come back with their counts unchanged, since each width is taken as 1.
  EXPECT_EQ(readBank(file, 1, "PNT ").y, (std::vector<float>{8}));
  EXPECT_EQ(readBank(file, 2, "PNT ").y, (std::vector<float>{8, 6}));
}

TEST_F(RawBanks, FileOfOneRecordEndsTheProgram) {
  // With only a title there is no header to search, and the run stops with kExitRuntimeError and
  // no text.
  RawDataFile file = open({"Only a title"});
  const auto stopped = test::stopOf([&] { readBank(file, 1); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->text, "");
  EXPECT_EQ(stopped->status, kExitRuntimeError);
}

}  // namespace
}  // namespace varn::morvite
