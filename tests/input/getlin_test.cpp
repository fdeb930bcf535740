// One answer line: cut or padded to the caller's length, comments and TABs blanked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/dialogue.h"
#include "support/console_capture.h"
#include "util/fixed_text.h"

namespace varn {
namespace {

struct LineCase {
  std::string typed;
  std::size_t lineLength;  // 0: an empty line argument
  std::string expected;    // before blank padding
};

TEST(Getlin, ReturnsTheLineAtTheCallersLength) {
  const std::vector<LineCase> cases = {
      {"abc", 0, "abc"},
      {std::string(300, 'x'), 0, std::string(kLineLength, 'x')},
      {"abcdefg", 4, "abcd"},
      {"ab", 4, "ab"},
      {"a!b\tc", 0, "a"},
      {"a\tb!c", 0, "a b"},
      {"\t!", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    resetDialogue();
    test::ConsoleCapture console(c.typed + "\n");
    std::string line(c.lineLength, '?');
    GETLIN("P", line);
    EXPECT_EQ(line, fixedText(c.expected, c.lineLength == 0 ? kLineLength : c.lineLength));
    EXPECT_EQ(console.out(), " P >");
  }
}

}  // namespace
}  // namespace varn
