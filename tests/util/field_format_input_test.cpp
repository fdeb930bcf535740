// Input of fields and records: blanks, implied decimals, exponents without their letter, text lengths, bad fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/field_format.h"

namespace varn::fmt {
namespace {

// Preset into every target, so a case can show that a failed read leaves its target unwritten.
constexpr int32_t kUntouched = -999;

// reads is what readInt returns, and value is the target afterwards, which stays kUntouched on
// failure.
struct IntCase {
  const char* field;
  bool reads;
  int32_t value;
};

TEST(FieldFormatInput, IntegerFields) {
  // Blanks are dropped anywhere, so "  1 2 3" reads 123 and an empty or all-blank field reads 0. A
  // lone sign, a point, a letter, a sign after digits, or a value past the int32 range fails. The
  // lowest value is spelled -2147483647 - 1 because 2147483648 is not an int literal.
  const std::vector<IntCase> cases = {
      {"  1 2 3", true, 123},
      {"", true, 0},
      {"     ", true, 0},
      {"  -  5", true, -5},
      {"+5", true, 5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, kUntouched},
      {"-", false, kUntouched},
      {"+", false, kUntouched},
      {"1.5", false, kUntouched},
      {"12a", false, kUntouched},
      {"1 -2", false, kUntouched},
  };
  for (const IntCase& c : cases) {
    int32_t value = kUntouched;
    EXPECT_EQ(readInt(c.field, value), c.reads) << '"' << c.field << '"';
    EXPECT_EQ(value, c.value) << '"' << c.field << '"';
  }
}

struct RealCase {
  const char* field;
  // d is the implied decimal count, applied when the field has no point. "12345" with d = 3 reads
  // 12.345, while "0.1" with d = 5 stays 0.1.
  int d;
  bool reads;
  double value;
};

TEST(FieldFormatInput, RealFields) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // "1e5" with d = 3 is 0.001 scaled by 1e5, which gives 100. A signed exponent may drop its
  // letter ("15-1" with d = 1 is 1.5e-1 = 0.15). E, D and Q count in either case, a lone sign or
  // point reads 0, and overflow gives infinity. An exponent letter without digits, a second point,
  // a comma or trailing text fails and leaves -1.
  const std::vector<RealCase> cases = {
      {"12345", 3, true, 12.345},   {"  123  45", 3, true, 12.345},
      {"-12345", 2, true, -123.45}, {"0.1", 5, true, 0.1},
      {"1e5", 3, true, 100.0},      {"1.5+02", 0, true, 150.0},
      {"1.5-2", 0, true, 0.015},    {"15-1", 1, true, 0.15},
      {"1.5E2", 0, true, 150.0},    {"1.5e2", 0, true, 150.0},
      {"1.5D2", 0, true, 150.0},    {"1.5d-2", 0, true, 0.015},
      {"1.5Q2", 0, true, 150.0},    {" 1 . 5 E 1", 0, true, 15.0},
      {"", 3, true, 0.0},           {"    ", 3, true, 0.0},
      {"-", 0, true, 0.0},          {".", 0, true, 0.0},
      {"1e999", 0, true, kInf},     {"0.30000000000000004", 0, true, 0.30000000000000004},
      {"1.5e", 0, false, -1.0},     {"1.5e+", 0, false, -1.0},
      {"abc", 0, false, -1.0},      {"1.2.3", 0, false, -1.0},
      {"1,2", 0, false, -1.0},      {"1.5E2x", 0, false, -1.0},
      {"1+", 0, false, -1.0},       {"+-", 0, false, -1.0},
  };
  for (const RealCase& c : cases) {
    double value = -1.0;
    EXPECT_EQ(readReal(c.field, c.d, value), c.reads) << '"' << c.field << '"';
    EXPECT_EQ(value, c.value) << '"' << c.field << '"';
  }
}

// Values a diverged refinement writes; what follows a blank after the word is not looked at.
TEST(FieldFormatInput, InfinityAndNaNFields) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // The words take blanks and one sign before them and may be in any case. A NaN may carry a
  // parenthesised tail without blanks. A partial or overlong word, blanks inside it, an unclosed
  // or blank-holding tail, or a doubled sign all fail.
  const std::vector<RealCase> cases = {
      {"     Infinity", 6, true, kInf}, {"  -  inf", 6, true, -kInf}, {"+INF 1", 6, true, kInf},
      {"   NaN", 6, true, kNaN},        {"-nan", 6, true, kNaN},      {"NaN(0x7fc)", 6, true, kNaN},
      {"NaN 5", 6, true, kNaN},         {"Infx", 6, false, -1.0},     {"infinit", 6, false, -1.0},
      {"I n f", 6, false, -1.0},        {"NaN(", 6, false, -1.0},     {"nan(a b)", 6, false, -1.0},
      {"--Inf", 6, false, -1.0},
  };
  for (const RealCase& c : cases) {
    double value = -1.0;
    float single = -1.0f;
    // Each field goes through both the double and the float overload. A NaN is checked with isnan
    // because it never compares equal to itself.
    EXPECT_EQ(readReal(c.field, c.d, value), c.reads) << '"' << c.field << '"';
    EXPECT_EQ(readReal(c.field, c.d, single), c.reads) << '"' << c.field << '"';
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(value) && std::isnan(single)) << '"' << c.field << '"';
    } else {
      EXPECT_EQ(value, c.value) << '"' << c.field << '"';
      EXPECT_EQ(single, static_cast<float>(c.value)) << '"' << c.field << '"';
    }
  }
}

TEST(FieldFormatInput, AFloatIsRoundedOnceFromTheDecimalText) {
  // Just above the midpoint between 1 and the next float: through double it would land on the
  // midpoint and round to even (1.0f).
  float value = 0;
  ASSERT_TRUE(readReal("1.0000000596046448", 0, value));
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
  // The implied decimal also lands on the float nearest one tenth, equal to the literal 0.1f.
  ASSERT_TRUE(readReal("1", 1, value));
  EXPECT_EQ(value, 0.1f);
}

TEST(FieldFormatRead, RecordsThroughLayouts) {
  int32_t i = 0, j = 0;
  double x = 0, y = 0;
  float f = 0;
  std::string text(4, '?');

  // I5 takes "   12" and F10.3 takes "     12345", which has no point, so it reads 12.345. 1X
  // skips a column, and A without a width fills the target's existing four characters.
  EXPECT_EQ(read("(I5,F10.3,1X,A)", "   12     12345 text and more", {&i, &x, &text}), 0);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(x, 12.345);
  EXPECT_EQ(text, "text");

  // a short record reads as padded with blanks
  EXPECT_EQ(read("(I5,F10.0,A)", "  7", {&i, &x, &text}), 0);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(text, "    ");

  // 10X skips "skip this ", then the first F5.1 reads "12345" as 1234.5 and the second reads "
  // 1.5".
  EXPECT_EQ(read("(10X,2F5.1)", "skip this 12345  1.5", {&x, &y}), 0);
  EXPECT_EQ(x, 1234.5);
  EXPECT_EQ(y, 1.5);

  // the layout ends where the targets do
  EXPECT_EQ(read("(3I2,:,'never read')", " 1 2 3", {&i, &j}), 0);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);

  // The group repeats twice for i and j, and F4.0 then fills the float.
  EXPECT_EQ(read("(2(I2,1X),F4.0)", " 3  4 1.25", {&i, &j, &f}), 0);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(j, 4);
  EXPECT_EQ(f, 1.25f);

  // groups nested ten deep, the innermost two beyond what the walk keeps in place
  std::string nested = "(";
  // Nine "1(" wrappers around "2(I2,1X)" make ten levels of groups, closed by nine parentheses
  // before ",F4.0".
  for (int depth = 0; depth < 9; ++depth) nested += "1(";
  nested += "2(I2,1X)" + std::string(9, ')') + ",F4.0)";
  EXPECT_EQ(read(nested, " 5  6 2.50", {&i, &j, &f}), 0);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(j, 6);
  EXPECT_EQ(f, 2.5f);

  // kP divides a value without exponent
  EXPECT_EQ(read("(2P,F8.2,F8.2)", "12345678   1.5E1", {&x, &y}), 0);
  // "12345678" under F8.2 is 123456.78, which 2P divides by 100 to give 1234.5678. "   1.5E1" has
  // an exponent, so it stays 15.
  EXPECT_EQ(x, 1234.5678);
  EXPECT_EQ(y, 15.0);

  EXPECT_EQ(read("(Z8,Z4)", "FFFFFFFF  ff", {&i, &j}), 0);
  // Z fills the integer's bits from hex digits, so FFFFFFFF is -1, and lower case is accepted.
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, 255);
}

TEST(FieldFormatRead, ABadFieldStopsTheRecordWithAStatus) {
  int32_t i = kUntouched, j = kUntouched, k = kUntouched;
  // Reading stops at the bad field "x3": i already holds 1, while j and k keep the sentinel.
  EXPECT_EQ(read("(3I3)", "  1 x3  3", {&i, &j, &k}), kBadFieldStatus);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, kUntouched);
  EXPECT_EQ(k, kUntouched);

  double x = -1;
  EXPECT_EQ(read("(F8.2)", "  1.5e  ", {&x}), kBadFieldStatus);
  EXPECT_EQ(x, -1);
  // G is not a hex digit, and nine significant hex digits do not fit 32 bits.
  EXPECT_EQ(read("(Z8)", "12G4", {&i}), kBadFieldStatus);
  EXPECT_EQ(read("(Z9)", "1FFFFFFFF", {&i}), kBadFieldStatus);
}

struct TextCase {
  const char* layout;
  std::size_t size;  // the target's length before the read
  const char* record;
  const char* expected;
};

TEST(FieldFormatRead, TextTargetsKeepTheirOwnLength) {
  // Plain A takes the target's length and pads a short record with blanks. An Aw wider than the
  // target keeps the rightmost characters, so "abcd" padded to six columns gives "cd  ". A
  // narrower Aw fills from the left and pads the rest. A zero-length target takes w characters, or
  // with plain A the rest of the record.
  const std::vector<TextCase> cases = {
      {"(A)", 4, "abcdefgh", "abcd"}, {"(A)", 6, "abc", "abc   "},     {"(A8)", 4, "abcdefgh", "efgh"},
      {"(A6)", 4, "abcd", "cd  "},    {"(A2)", 4, "abcdefgh", "ab  "}, {"(A4)", 4, "abcdefgh", "abcd"},
      {"(A3)", 0, "abcdefgh", "abc"}, {"(A3)", 0, "a", "a  "},         {"(2X,A)", 0, "abcdefgh", "cdefgh"},
  };
  for (const TextCase& c : cases) {
    std::string target(c.size, '?');
    EXPECT_EQ(read(c.layout, c.record, {&target}), 0);
    EXPECT_EQ(target, c.expected) << c.layout << " into " << c.size << " characters from \"" << c.record << '"';
  }
}

TEST(FieldFormatRead, LayoutsThatCannotReadTheTargetsThrow) {
  int32_t i = 0;
  float f = 0;
  std::string s;
  EXPECT_THROW(read("(I5)", "1", {&f}), std::invalid_argument);
  EXPECT_THROW(read("(F5.0)", "1", {&i}), std::invalid_argument);
  EXPECT_THROW(read("(A)", "1", {&i}), std::invalid_argument);
  // A second target that (I2) or the field after a slash would have to serve also throws. So does
  // a quoted literal in a read layout. With one target, (I2/I2) ends before the slash and reads.
  EXPECT_THROW(read("(I2)", " 1 2", {&i, &i}), std::invalid_argument);
  EXPECT_THROW(read("(I2/I2)", " 1 2", {&i, &i}), std::invalid_argument);
  EXPECT_THROW(read("('x',I2)", " 1", {&i}), std::invalid_argument);
  EXPECT_EQ(read("(I2/I2)", " 1 2", {&i}), 0);
}

}  // namespace
}  // namespace varn::fmt
