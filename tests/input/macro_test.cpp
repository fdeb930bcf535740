// Macro files: recording with "@M"/"@Q", replay with "@R", the help block, and end of input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/dialogue.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "support/temp_dir.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"

namespace varn {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

using Macro = test::FreshRunTest;

// One GETLIN call: the prompt given and the line expected back, compared after padding to
// kLineLength.
struct Read {
  std::string prompt;
  std::string line;  // returned, without its blank padding
};

// Files in before are written into the case's folder before the run. Those in after are read back
// and compared byte for byte. output is every byte written to the console.
struct MacroCase {
  std::string name;
  Files before;
  std::string input;
  std::vector<Read> reads;
  std::string output;
  Files after;
};

const std::string kAskName = " Enter the name of your macro file: ";
const std::string kNotFound = " File NOT found!!\a Enter \"QUIT\" to resume terminal input\n";
const std::string kMacroEmpty = " The macro file is empty, reading from the terminal is resumed.\n";
// The same report that AskTest expects when end of input is met a second time.
const std::string kEndOfInput = " FORTRAN error number  -1 on unit  5\n";

// The file name is padded to 80 characters, so this line carries trailing blanks before its
// newline.
std::string readingFrom(const std::string& file) {
  return " The commands will be read from " + fixedText(file, 80) + "\n";
}

// Expected for any "@" line that is not a known command, including a lone "@". It is framed by
// 80-dash rules with an empty line before and after.
std::string helpBlock() {
  const std::string rule = " " + std::string(80, '-') + "\n";
  return "\n" + rule +
         " The commands for creating and reading a macro file are:\n"
         "  @M - Create a macro file\n"
         "       The name of a file to hold the macro will be requested\n"
         "  @Q - Terminate the macro file\n"
         "  @R - Open and read a Macro file\n"
         "       The name of the file containing the macro will be requested\n" +
         rule + "\n";
}

TEST_F(Macro, RecordReplayAndCommands) {
  // In the first case, "3 ! three" is recorded as typed while GETLIN returns "3". The empty line
  // is recorded as one blank, and "  x  " is stored as "  x". "@M", the file name and "@Q" do not
  // reach the file.
  const std::vector<MacroCase> cases = {
      {"recording keeps lines as typed, an empty one as a blank; commands and names are not recorded",
       {},
       "@M\nrec.mac\n3 ! three\n\n  x  \n@Q\n4\n",
       {{"A", "3"}, {"B", ""}, {"C", "  x"}, {"D", "4"}},
       " A >" + kAskName + " A > B > C > D > D >",
       {{"rec.mac", "3 ! three\n \n  x\n"}}},
      {"lower-case commands work",
       {},
       "@m\nrec.mac\nx\n@q\ny\n",
       {{"A", "x"}, {"B", "y"}},
       " A >" + kAskName + " A > B > B >",
       {{"rec.mac", "x\n"}}},
      {"@M while recording names the file being written",
       {},
       "@M\nm1\n@M\n1\n@Q\n2\n",
       {{"A", "1"}, {"B", "2"}},
       " A >" + kAskName + " A > You are already writing a macro to" + fixedText("m1", 80) + "\n A > B > B >",
       {{"m1", "1\n"}}},
      {"@M never overwrites an existing file",
       {{"exists.mac", "old\n"}},
       "@M\nexists.mac\n5\n@Q\n6\n",
       {{"A", "5"}, {"B", "6"}},
       " A >" + kAskName + " Macro file could not be created\a\n A > B > You are NOT writing to a macro file!\a\n B >",
       {{"exists.mac", "old\n"}}},
      {"any other @ line writes the help block",
       {},
       "@X\n@\n1\n",
       {{"A", "1"}},
       " A >" + helpBlock() + " A >" + helpBlock() + " A >",
       {}},
      {"@R then QUIT stays at the terminal",
       {},
       "@R\nQUIT\n1\n",
       {{"A", "1"}},
       " A >" + kAskName + " Commands will be read from the terminal\n A >",
       {}},
      {"@R asks again until a file opens or QUIT, in capitals, is typed",
       {},
       "@r\nnone.mac\nquit\nQUITTING\n1\n",
       {{"A", "1"}},
       " A >" + kAskName + kNotFound + kAskName + kNotFound + kAskName +
           " Commands will be read from the terminal\n A >",
       {}},
      {"a replayed file is echoed behind the cue, then input returns to the terminal",
       {{"play.mac", "1 2\n3 ! c\n"}},
       "@R\nplay.mac\n9\n",
       {{"A", "1 2"}, {"B", "3"}, {"C", "9"}},
       " A >" + kAskName + readingFrom("play.mac") + " A > 1 2\n B > 3 ! c\n C >" + kMacroEmpty + " C >",
       {}},
      {"inside a replay @M takes its name from the file, @R gives help, replayed lines are recorded",
       {{"play.mac", "@M\nrec.mac\n5\n@R\n@Q\n6\n"}},
       "@R\nplay.mac\n",
       {{"A", "5"}, {"B", "6"}},
       " A >" + kAskName + readingFrom("play.mac") + " A >" + kAskName + " A > 5\n B >" + helpBlock() + " B > B > 6\n",
       {{"rec.mac", "5\n"}}},
      // Only the line's length is kept of a long line; one without an end within 1 MiB is a failed read.
      {"a long replayed line is cut to the line length",
       {{"long.mac", std::string(300000, 'y') + "\n"}},
       "@R\nlong.mac\n9\n",
       {{"A", std::string(kLineLength, 'y')}, {"B", "9"}},
       " A >" + kAskName + readingFrom("long.mac") + " A > " + std::string(kLineLength, 'y') + "\n B >" + kMacroEmpty +
           " B >",
       {}},
      {"a replayed line with no end within 1 MiB ends the replay",
       {{"endless.mac", std::string(2 << 20, 'z')}},
       "@R\nendless.mac\n9\n",
       {{"A", "9"}},
       " A >" + kAskName + readingFrom("endless.mac") + " A >" + kMacroEmpty + " A >",
       {}},
      {"@R of the file being recorded is refused: replaying it into itself would never end",
       {},
       "@M\nself.mac\n1\n@R\nself.mac\nQUIT\n2\n",
       {{"A", "1"}, {"B", "2"}},
       " A >" + kAskName + " A > B >" + kAskName + kNotFound + kAskName +
           " Commands will be read from the terminal\n B >",
       {}},
  };
  // Each case gets its own temporary folder as the working directory, so relative names such as
  // rec.mac are created there and no case sees another's files.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::WorkingDirectory cwd(dir.path());
    for (const auto& [file, bytes] : c.before) dir.write(file, bytes);
    {
      freshRun();
      test::ConsoleCapture console(c.input);
      for (const auto& r : c.reads) {
        std::string line;
        // An empty string is passed as the line. Its expected value is padded to kLineLength, the
        // length an empty argument receives.
        GETLIN(r.prompt, line);
        EXPECT_EQ(line, fixedText(r.line, kLineLength)) << "prompt " << r.prompt;
      }
      EXPECT_EQ(console.out(), c.output);
    }
    for (const auto& [file, bytes] : c.after) EXPECT_EQ(dir.read(file), bytes) << file;
  }
}

// No reads are listed: the single GETLIN in the test must stop the run, not return.
struct EndCase {
  std::string name;
  Files before;
  std::string input;
  std::string output;
};

// In the exhausted-macro case, the empty file only triggers kMacroEmpty. The terminal's end of
// input is then forgiven once (" A > A >") before the report.
TEST_F(Macro, EndOfInputNeverLoops) {
  const std::vector<EndCase> cases = {
      {"end of input at the name after @M", {}, "@M\n", " A >" + kAskName + " A >" + kEndOfInput},
      {"end of input at the name after @R", {}, "@R\n", " A >" + kAskName + " A >" + kEndOfInput},
      {"an exhausted macro file does not count against the terminal",
       {{"empty.mac", ""}},
       "@R\nempty.mac\n",
       " A >" + kAskName + readingFrom("empty.mac") + " A >" + kMacroEmpty + " A > A >" + kEndOfInput},
      {"a console line with no end: each MiB is a failed read, the second ends the run",
       {},
       std::string((2 << 20) + 100, 'z'),
       " A > A > FORTRAN error number  75 on unit  5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::WorkingDirectory cwd(dir.path());
    for (const auto& [file, bytes] : c.before) dir.write(file, bytes);
    freshRun();
    test::ConsoleCapture console(c.input);
    std::string line;
    // A return here would mean end of input was met without stopping, and ASSERT_TRUE reports it.
    const auto stop = test::stopOf([&] { GETLIN("A", line); });
    ASSERT_TRUE(stop) << "GETLIN returned";
    // Both the end-of-input report (-1) and the failed read of an overlong line (75) stop with
    // kExitFailure.
    EXPECT_EQ(stop->status, kExitFailure);
    EXPECT_EQ(console.out(), c.output);
  }
}

}  // namespace
}  // namespace varn
