// One answer line: cut or padded to the caller's length, comments and TABs blanked; a prompt that cannot be
// written ends the run.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "support/temp_dir.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {
namespace {

using Getlin = test::FreshRunTest;

struct LineCase {
  std::string typed;
  std::size_t lineLength;  // 0: an empty line argument
  std::string expected;    // before blank padding
};

TEST_F(Getlin, ReturnsTheLineAtTheCallersLength) {
  const std::vector<LineCase> cases = {
      {"abc", 0, "abc"},      {std::string(300, 'x'), 0, std::string(kLineLength, 'x')},
      {"abcdefg", 4, "abcd"}, {"ab", 4, "ab"},
      {"a!b\tc", 0, "a"},     {"a\tb!c", 0, "a b"},
      {"\t!", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    freshRun();
    test::ConsoleCapture console(c.typed + "\n");
    std::string line(c.lineLength, '?');
    GETLIN("P", line);
    EXPECT_EQ(line, fixedText(c.expected, c.lineLength == 0 ? kLineLength : c.lineLength));
    EXPECT_EQ(console.out(), " P >");
  }
}

// A console that takes the first characters written and then fails, as a full device would; a
// buffering one holds what is written and fails only when it is flushed, as a real console does.
class ShortConsole : public std::streambuf {
 public:
  ShortConsole(std::size_t room, bool buffering) : room_(room), buffering_(buffering) {
    if (buffering_) setp(held_.data(), held_.data() + held_.size());
  }
  const std::string& written() const { return written_; }

 protected:
  int overflow(int c) override {
    if (room_ == 0 || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
    --room_;
    written_.push_back(traits_type::to_char_type(c));
    return c;
  }
  int sync() override { return buffering_ && pptr() != pbase() ? -1 : 0; }

 private:
  std::size_t room_;
  bool buffering_;
  std::array<char, 64> held_{};
  std::string written_;
};

// Reading on after a lost prompt would answer a question nobody saw.
TEST_F(Getlin, APromptThatCannotBeWrittenEndsTheRun) {
  struct Case {
    std::string what;
    std::string input;
    std::size_t room;  // characters the console takes
    std::string shown;
    bool buffering = false;
  };
  const std::vector<Case> cases = {
      {"the cue", "7\n", 0, ""},
      {"the cue, held in the console's buffer", "7\n", 0, "", true},
      {"the name of a macro to record", "@M\nrec.mac\n", 4, " P >"},
      {"the name of a macro to replay", "@R\nin.mac\n", 4, " P >"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshRun();
    test::TempDir dir;
    test::WorkingDirectory cwd(dir.path());
    dir.write("in.mac", "8\n");
    std::istringstream in(c.input);
    ShortConsole device(c.room, c.buffering);
    std::ostream out(&device);
    test::ConsoleCapture console;  // gives the console back afterwards and catches the report
    units().bindConsole(in, out);
    std::string line;
    const auto stopped = test::stopOf([&] { GETLIN("P", line); });
    ASSERT_TRUE(stopped) << "GETLIN returned \"" << line << '"';
    EXPECT_EQ(stopped->status, kExitRuntimeError);
    EXPECT_EQ(device.written(), c.shown);
    EXPECT_EQ(console.err(), "Run-time error: WRITE failed: Input/output error (status 5)\nUnit 6, file \"stdout\"\n");
    EXPECT_FALSE(fileExists("rec.mac"));
  }
}

}  // namespace
}  // namespace varn
