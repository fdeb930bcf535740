// The number syntax: exact value bits, error flag and scan position for each kind of text.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "input/number_syntax.h"

namespace varn {
namespace {

constexpr float kDefault = -7.25f;

struct PrsnumCase {
  std::string text;
  uint32_t bits;  // the float's bit pattern
  int32_t ierr;
  int32_t ipos;  // after the call, scanning from 1
  int32_t ndec = 0;
  int32_t nchar = -1;  // -1: the whole text
};

uint32_t bitsOf(float f) { return std::bit_cast<uint32_t>(f); }

TEST(Prsnum, ValuesErrorsAndPositions) {
  const uint32_t dflt = bitsOf(kDefault);
  const uint32_t zero = bitsOf(0.0f);
  const std::vector<PrsnumCase> cases = {
      // Plain decimals and exponents.
      {"12", bitsOf(12.0f), 0, 3},
      {"1.5e+2", bitsOf(150.0f), 0, 7},
      {"-.5", bitsOf(-0.5f), 0, 4},
      {"5.", bitsOf(5.0f), 0, 3},
      {"0.1", bitsOf(0.1f), 0, 4},
      // Powers of 0.1 in extended precision: one bit above the nearest float to -0.0015.
      {"-1.5E-3", 0xBAC49BA7u, 0, 8},
      // The mantissa is built in single precision digit by digit.
      {"123456789", 0x4CEB79A3u, 0, 10},
      // A sign after mantissa digits starts the exponent.
      {"15-1", bitsOf(1.5f), 0, 5},
      {"1.5-3", 0x3AC49BA7u, 0, 6},
      {"1E+-2", zero, 1, 5},
      {"--5", zero, 1, 3},
      // Fractions.
      {"3/4", bitsOf(0.75f), 0, 4},
      {"1/3", 0x3EAAAAABu, 0, 4},
      {"1/0", zero, 1, 4},
      {"1/", zero, 1, 3},
      {"1.5/2", zero, 1, 5},
      {"1/2.", zero, 1, 5},
      {"/4", dflt, 0, 3},
      // Degree prefixes, applied before the sign; blanks count as examined characters.
      {"S30", bitsOf(0.5f), 0, 4},
      {"s30", bitsOf(0.5f), 0, 4},
      {"-C60", bitsOf(-0.5f), 0, 5},
      {"C-60", bitsOf(-0.5f), 0, 5},
      {"T45", bitsOf(1.0f), 0, 4},
      {" S30", bitsOf(0.5f), 0, 5},
      {"  S30", zero, 1, 4},
      {"S", zero, 1, 2},
      {"SC30", zero, 1, 3},
      // No digits: the default.
      {"", dflt, 0, 1},
      {"   ", dflt, 0, 4},
      {"-", dflt, 0, 2},
      {".", dflt, 0, 2},
      {"/", dflt, 0, 2},
      // Syntax errors stop just past the offending character.
      {"E5", zero, 1, 2},
      {"1.2.3", zero, 1, 5},
      {"12*", zero, 1, 4},
      {"1E2E3", zero, 1, 5},
      {"1D3", zero, 1, 3},
      {"1\t2", zero, 1, 3},
      // Where the number ends.
      {" 7 8", bitsOf(7.0f), 0, 4},
      {"5,6", bitsOf(5.0f), 0, 3},
      {"1234", bitsOf(12.0f), 0, 3, 0, 2},
      {"99", dflt, 0, 1, 0, 0},
      // Implied decimals only without ".", exponent or "/".
      {"123", bitsOf(1.23f), 0, 4, 2},
      {"123.", bitsOf(123.0f), 0, 5, 2},
      {"3/4", bitsOf(0.75f), 0, 4, 2},
      // Results beyond single precision are errors; a huge exponent saturates.
      {"1E39", zero, 1, 5},
      {"1E99999999999", zero, 1, 14},
      {"1" + std::string(40, '0'), zero, 1, 42},
      {"1E-99999999999", zero, 0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    int32_t ipos = 1;
    int32_t ierr = -1;
    const int32_t nchar = c.nchar < 0 ? static_cast<int32_t>(c.text.size()) : c.nchar;
    const float value = PRSNUM(c.text, ipos, nchar, c.ndec, kDefault, ierr);
    EXPECT_EQ(bitsOf(value), c.bits) << value;
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(ipos, c.ipos);
  }
}

TEST(Prsnum, ScansFromTheGivenPosition) {
  int32_t ipos = 3;
  int32_t ierr = -1;
  const float value = PRSNUM("xx3/4yy", ipos, 3, 0, kDefault, ierr);
  EXPECT_EQ(value, 0.75f);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ipos, 6);
}

}  // namespace
}  // namespace varn
