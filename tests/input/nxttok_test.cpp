// Cutting fields out of a line: the token with its delimiter, the field length and the next position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/dialogue.h"
#include "util/fixed_text.h"

namespace varn {
namespace {

struct Field {
  std::string token;  // as cut, before blank padding
  int32_t ltok;
  int32_t ipos;  // after the call
};

struct NxttokCase {
  std::string line;
  std::size_t tokenLength;
  std::vector<Field> fields;  // successive calls from position 1
};

TEST(Nxttok, CutsSuccessiveFields) {
  const std::vector<NxttokCase> cases = {
      {"5,6", kLineLength, {{"5,", 1, 3}, {"6", 1, 4}, {"", 0, 4}}},
      {"5 , 6", kLineLength, {{"5 ", 1, 3}, {",", 0, 4}, {"6", 1, 6}}},
      {",,", kLineLength, {{",", 0, 2}, {",", 0, 3}, {"", 0, 3}}},
      {"  ab\tcd  ", kLineLength, {{"ab\t", 2, 6}, {"cd ", 2, 9}, {" ", 0, 10}, {"", 0, 10}}},
      {"   7", kLineLength, {{"7", 1, 5}}},
      {"x/ 4", kLineLength, {{"x/ ", 2, 4}, {"4", 1, 5}}},
      {"", kLineLength, {{"", 0, 1}}},
      {"abcdef gh", 3, {{"abc", 6, 8}, {"gh", 2, 10}}},
  };
  for (const auto& c : cases) {
    int32_t ipos = 1;
    std::string token(c.tokenLength, 'x');
    int32_t ltok = -1;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      NXTTOK(c.line, ipos, token, ltok);
      const Field& want = c.fields[i];
      SCOPED_TRACE("line \"" + c.line + "\" field " + std::to_string(i + 1));
      EXPECT_EQ(token, fixedText(want.token, c.tokenLength));
      EXPECT_EQ(ltok, want.ltok);
      EXPECT_EQ(ipos, want.ipos);
    }
  }
}

TEST(Nxttok, EmptyTokenReceivesTheFullLength) {
  int32_t ipos = 1;
  std::string token;
  int32_t ltok = 0;
  NXTTOK("12 3", ipos, token, ltok);
  EXPECT_EQ(token, fixedText("12 ", kLineLength));
}

}  // namespace
}  // namespace varn
