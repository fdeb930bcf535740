// FLDNUM: header fields read with the dialogue's number syntax and a 0.0 default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/field_number.h"

namespace varn {
namespace {

struct FieldCase {
  std::string text;
  int32_t nchar;
  float value;
  int32_t ierr;
};

TEST(Fldnum, ReadsFieldsWithTheNumberSyntax) {
  const std::vector<FieldCase> cases = {
      {"1000", 4, 1000.0f, 0},
      {"-2.5", 4, -2.5f, 0},
      {"1/2", 3, 0.5f, 0},
      {"S30", 3, 0.5f, 0},
      {"1.5-3", 5, 0.0015f, 0},
      {"25", 2, 25.0f, 0},
      // No implied decimals: "123" stays 123.
      {"123", 3, 123.0f, 0},
      // A blank field and an empty one are 0.0 and good.
      {"        ", 8, 0.0f, 0},
      {"", 0, 0.0f, 0},
      // Words are not numbers.
      {"STD", 3, 0.0f, 1},
      {"ESD", 3, 0.0f, 1},
      {"CONS", 4, 0.0f, 1},
      {"1/0", 3, 0.0f, 1},
      // Only the first nchar characters count: the token's delimiter is left out.
      {"12,", 2, 12.0f, 0},
      {"12x", 2, 12.0f, 0},
      {"12x", 3, 0.0f, 1},
      // A length beyond the text reads the text only.
      {"42", 80, 42.0f, 0},
      {"7", -3, 0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" nchar " + std::to_string(c.nchar));
    int32_t ierr = -1;
    const float value = FLDNUM(c.text, c.nchar, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_FLOAT_EQ(value, c.value);
  }
}

}  // namespace
}  // namespace varn
