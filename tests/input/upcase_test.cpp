// Upper-casing answers: only the letters a-z change, whatever the bytes around them.
#include <gtest/gtest.h>

#include <string>

#include "input/dialogue.h"

namespace varn {
namespace {

TEST(Upcase, ChangesOnlyLowerCaseAsciiLetters) {
  std::string text = "az{`@AZ 09\xC3\xA9 mixed Case\t";
  UPCASE(text);
  EXPECT_EQ(text, "AZ{`@AZ 09\xC3\xA9 MIXED CASE\t");
}

}  // namespace
}  // namespace varn
