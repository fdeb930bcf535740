// Header records: fields cut as the dialogue cuts them, numbers in its syntax, the layout word last.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rawdata/bank_header.h"
#include "util/fixed_text.h"

namespace varn::morvite {
namespace {

struct HeaderCase {
  std::string line;
  int32_t error;
  HeaderKind kind = HeaderKind::Bank;
  int32_t number = 0, points = 0, records = 0;
  std::string scheme = "";
  std::array<float, 4> coefficients{};
  DataLayout layout = DataLayout::Std;
};

TEST(Bankhdr, ParsesHeaderRecords) {
  // clang-format off
  const std::vector<HeaderCase> cases = {
      {"BANK 1 100 10 CONS 1000 25 0 0 ESD", 0, HeaderKind::Bank, 1, 100, 10, "CONS", {1000, 25, 0, 0}, DataLayout::Esd},
      // A word in a coefficient's place fails the header.
      {"BANK 1 100 10 CONS 1000 25 ESD", 1},
      {"BANK 1 100 10 CONS 1000 25", 0, HeaderKind::Bank, 1, 100, 10, "CONS", {1000, 25, 0, 0}},
      // Commas, fractions, degree prefixes and signs starting exponents.
      {"BANK 2,50,5,CONST,1/2,S30,1.5-3,-7,ALT", 0, HeaderKind::Bank, 2, 50, 5, "CONST", {0.5f, 0.5f, 0.0015f, -7},
       DataLayout::Alt},
      {"BANK\t3\t10\t1\tSLOG 1000 20000 0.001 0 FXYE", 0, HeaderKind::Bank, 3, 10, 1, "SLOG", {1000, 20000, 0.001f, 0},
       DataLayout::Fxye},
      {"BANK 1.9 10.7 2.2 EDS 1 2 3 4 FXY", 0, HeaderKind::Bank, 1, 10, 2, "EDS", {1, 2, 3, 4}, DataLayout::Fxy},
      {"BANK 1 10 2 EDS 1 2 3 4 FXYZ", 0, HeaderKind::Bank, 1, 10, 2, "EDS", {1, 2, 3, 4}, DataLayout::Fxy},
      // Layout words are case-sensitive; anything else is STD.
      {"BANK 1 100 10 CONS 1000 25 0 0 esd", 0, HeaderKind::Bank, 1, 100, 10, "CONS", {1000, 25, 0, 0}},
      {"BANK 1 100 10 CONS 1000 25 0 0 XYZ", 0, HeaderKind::Bank, 1, 100, 10, "CONS", {1000, 25, 0, 0}},
      // The scheme word keeps 8 characters.
      {"BANK 4 10 1 LONGWORDXY 1", 0, HeaderKind::Bank, 4, 10, 1, "LONGWORD", {1, 0, 0, 0}},
      // A time-map bank takes one number, then the layout.
      {"BANK 3 10 10 TIME_MAP 4 FXYE", 0, HeaderKind::Bank, 3, 10, 10, "TIME_MAP", {4, 0, 0, 0}, DataLayout::Fxye},
      {"BANK 3 10 10 TIME_MAP 4", 0, HeaderKind::Bank, 3, 10, 10, "TIME_MAP", {4, 0, 0, 0}},
      {"BANK 3 10 10 TIME_MAP X", 1},
      {"TIME_MAP 1 601 61 TIME_MAP 0.125", 0, HeaderKind::TimeMap, 1, 601, 61, "TIME_MAP", {0.125f, 0, 0, 0}},
      {"TIME_MAP 2 0 0 TIME_MAP 1", 0, HeaderKind::TimeMap, 2, 0, 0, "TIME_MAP", {1, 0, 0, 0}},
      // Channel and record counts outside their ranges, unreadable or too large numbers.
      {"BANK 1 90000 9000 CONS 1 1", 0, HeaderKind::Bank, 1, 90000, 9000, "CONS", {1, 1, 0, 0}},
      {"BANK 1 90001 9001 CONS 1 1", 1},
      {"BANK 1 0 1 CONS 1 1", 1},
      {"BANK 1 -5 1 CONS 1 1", 1},
      {"BANK 1 100 -1 CONS 1 1", 1},
      {"TIME_MAP 1 7 -1 TIME_MAP 1", 1},
      {"BANK X 100 10 CONS 1 1", 1},
      {"BANK 1 100 1E20 CONS 1 1", 1},
      {"BANK 1E20 100 1 CONS 1 1", 1},
      {"BANK", 1},
      {"HEADER 1 2 3", 1},
      {" BANK 1 100 10 CONS 1 1", 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    BankHeader h;
    int32_t error = -1;
    BANKHDR(fixedText(c.line, 80), h, error);
    EXPECT_EQ(error, c.error);
    if (c.error != 0) continue;
    EXPECT_EQ(h.kind, c.kind);
    EXPECT_EQ(h.number, c.number);
    EXPECT_EQ(h.points, c.points);
    EXPECT_EQ(h.records, c.records);
    EXPECT_EQ(h.scheme, fixedText(c.scheme, 8));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(h.coefficients[k], c.coefficients[k]) << k;
    EXPECT_EQ(h.layout, c.layout);
  }
}

TEST(Bankhdr, CoefficientsOfAnEarlierHeaderDoNotCarryOver) {
  BankHeader h;
  int32_t error = -1;
  BANKHDR(fixedText("BANK 1 10 1 EDS 1 2 3 4", 80), h, error);
  BANKHDR(fixedText("BANK 2 10 1 EDS 5", 80), h, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(h.coefficients, (std::array<float, 4>{5, 0, 0, 0}));
}

TEST(Bankhdr, AFailedHeaderStillGivesTheBlockToSkip) {
  BankHeader h;
  int32_t error = -1;
  BANKHDR(fixedText("BANK 1 100 10 CONS 1000 25 ESD", 80), h, error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(h.records, 10);
  BANKHDR(fixedText("BANK 1 100 -3 CONS", 80), h, error);
  EXPECT_EQ(h.records, 0);
}

}  // namespace
}  // namespace varn::morvite
