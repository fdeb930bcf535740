// Output through layouts and single-field calls: appending, layout spelling, and layouts or values that are wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/field_format.h"

namespace varn::fmt {
namespace {

// One single-field call and the text it must leave behind a ">" prefix; the prefix shows that the
// call appends rather than replaces.
struct PutCase {
  const char* what;
  std::function<void(std::string&)> put;
  const char* expected;
};

TEST(FieldFormatPut, SingleFieldsAppendTheirColumns) {
  // The expected strings fix the rules for each field. Minimum digits pad with zeros: -7 with
  // width 5 and 3 digits gives "-007", right-aligned to " -007". A field that cannot fit,
  // including minimum digits above the width, fills with asterisks. A scale factor of 1 prints
  // 0.05 as 0.50 and 150 as 1.5E+02. G rounds 0.9995 to 1.00 and pads four trailing blanks.
  const std::vector<PutCase> cases = {
      {"I of a 64-bit value", [](std::string& s) { putI(s, 12345678901LL, 12); }, "> 12345678901"},
      {"I, minimum digits", [](std::string& s) { putI(s, 7, 4, 3); }, "> 007"},
      {"I too wide", [](std::string& s) { putI(s, -100, 3); }, ">***"},
      {"I, minimum digits of a negative value", [](std::string& s) { putI(s, -7, 5, 3); }, "> -007"},
      {"I, minimum digits fill the field", [](std::string& s) { putI(s, -7, 4, 3); }, ">-007"},
      {"I, minimum digits too many", [](std::string& s) { putI(s, 7, 3, 4); }, ">***"},
      {"I of zero", [](std::string& s) { putI(s, 0, 3); }, ">  0"},
      {"I with a zero inside", [](std::string& s) { putI(s, -10305, 6); }, ">-10305"},
      {"I one digit too wide, odd count", [](std::string& s) { putI(s, 12345, 4); }, ">****"},
      {"I one digit too wide, even count", [](std::string& s) { putI(s, 10, 1); }, ">*"},
      {"I of zero with no minimum digit", [](std::string& s) { putI(s, 0, 3, 0); }, ">   "},
      {"I of the most negative 64-bit value", [](std::string& s) { putI(s, INT64_MIN, 20); }, ">-9223372036854775808"},
      {"F with scale", [](std::string& s) { putF(s, 0.05, 6, 2, 1); }, ">  0.50"},
      {"E with scale", [](std::string& s) { putE(s, 150.0, 8, 1, 1); }, "> 1.5E+02"},
      {"G of a double on a limit", [](std::string& s) { putG(s, 0.9995, 10, 3); }, ">  1.00    "},
      {"G of a float", [](std::string& s) { putG(s, 0.25f, 14, 6); }, ">  0.250000    "},
      {"Z", [](std::string& s) { putZ(s, 0xABCu, 5); }, ">  ABC"},
      {"A of its own length", [](std::string& s) { putA(s, "text "); }, ">text "},
      {"A cut to w", [](std::string& s) { putA(s, "abcdef", 3); }, ">abc"},
      {"A right-aligned in w", [](std::string& s) { putA(s, "ab", 5); }, ">   ab"},
  };
  for (const PutCase& c : cases) {
    std::string out = ">";
    c.put(out);
    // All cases run in one test, so `what` names the case that failed.
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

// In the throwing test, `expected` holds only a label for the failure message.
struct WriteCase {
  const char* layout;
  std::vector<Value> values;
  const char* expected;
};

TEST(FieldFormatWrite, LayoutsAreReadInEitherCaseAndWithBlanks) {
  // Blanks between tokens are ignored, and descriptors may be lower case. A colon ends output once
  // the values run out, so the 'never' literal and the last comma are not written.
  const std::vector<WriteCase> cases = {
      {"(a,i3,f6.2)", {"x", 5, 1.5}, "x  5  1.50"},
      {"( 2X , A , I 3 , 1P E 10.2 )", {"y", 7, 150.0}, "  y  7  1.50E+02"},
      {"(A,:,'never')", {"only"}, "only"},
      {"(3(A,:,','))", {"a", "b", "c"}, "a,b,c"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(write(c.layout, std::span<const Value>(c.values)), c.expected) << c.layout;
  }
}

// There are 1000 values for 401 fields. The first record takes 401 values, and then the last group
// repeats: 401 + 401 + 198 means two newlines in all.
TEST(FieldFormatWrite, AValueListOfThousandsOfFieldsMakesRecordsOfTheLastGroup) {
  std::vector<Value> values;
  for (int i = 0; i < 1000; ++i) values.push_back(i * 0.5);
  std::string out = write("(401(G14.6))", std::span<const Value>(values));
  ASSERT_EQ(out.size(), 1000 * 14 + 2);
  EXPECT_EQ(out[401 * 14], '\n');
  // The second newline sits one further along because the first newline comes before it.
  EXPECT_EQ(out[802 * 14 + 1], '\n');
  // Value 401 is 200.5, shown by G14.6 as "   200.500    ".
  EXPECT_EQ(out.substr(401 * 14 + 1, 14), "   200.500    ");
}

// Groups nested deeper than the walk keeps in place go on the heap; the repeats count the same.
TEST(FieldFormatWrite, DeeplyNestedGroupsRepeatAndRestart) {
  std::string layout = "(2(";
  for (int depth = 0; depth < 8; ++depth) layout += "1(";
  // The layout reads "(2(1(...1(2(A))...)))" with eight 1-groups between. Each record takes 2 × 2
  // = 4 values, and further values start new records on the same deep group.
  layout += "2(A)" + std::string(8, ')') + "))";
  const std::vector<std::pair<std::vector<Value>, const char*>> cases = {
      {{"a", "b", "c", "d"}, "abcd"},
      {{"a", "b", "c", "d", "e"}, "abcd\ne"},
      {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "abcd\nefgh\ni"},
  };
  for (const auto& [values, expected] : cases) {
    EXPECT_EQ(write(layout, std::span<const Value>(values)), expected) << values.size() << " values";
  }
}

// A line reused for records: each call appends, and what the line held before stays.
TEST(FieldFormatWrite, WriteIntoAppendsToTheLine) {
  std::string line = "> ";
  // The line's "> " prefix stays, and the fields follow it.
  writeInto(line, "(I3,F6.2)", {7, 1.5});
  EXPECT_EQ(line, ">   7  1.50");
  // A slash starts a new line inside the appended text, not in place of it.
  writeInto(line, "(A,/,A)", {"x", "y"});
  EXPECT_EQ(line, ">   7  1.50x\ny");
  line.clear();
  writeInto(line, "(2X,A)", {"z"});
  EXPECT_EQ(line, "  z");
}

TEST(FieldFormatWrite, WrongLayoutsAndValuesThrow) {
  // Each case needs std::invalid_argument. The faults are in the layout's spelling, in a value of
  // the wrong kind for its field, or in values with no field to take them. A scale factor must
  // stay above -d and at most d + 1, so with d = 4 both 6P and -4P are refused.
  const std::vector<WriteCase> cases = {
      {"A,I3", {"x", 1}, "no parentheses"},
      {"(A,I3", {"x", 1}, "unclosed"},
      {"(A,I3))", {"x", 1}, "text after the layout"},
      {"(Q5)", {1}, "unknown descriptor"},
      {"(F5)", {1.0}, "real without decimals"},
      {"(I)", {1}, "integer without width"},
      {"(0(A))", {"x"}, "group repeated 0 times"},
      {"(A,'open)", {"x"}, "unterminated text"},
      {"(-2X)", {}, "sign on a skip"},
      {"(I5)", {1.5}, "real for I"},
      {"(F5.1)", {1}, "integer for F"},
      {"(A)", {2}, "integer for A"},
      {"(I5,A)", {1, 2.0}, "real for A"},
      {"(1X)", {1}, "values but no field"},
      {"(6P,E12.4)", {1.0}, "scale factor beyond d + 1"},
      {"(-4P,E12.4)", {1.0}, "scale factor of -d"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_THROW(write(c.layout, std::span<const Value>(c.values)), std::invalid_argument) << c.expected;
  }
}

}  // namespace
}  // namespace varn::fmt
