// The stem of a typed output name; names that name no file or a folder are refused with a line, any other
// name is the user's choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/console_capture.h"
#include "support/temp_dir.h"
#include "util/file_identity.h"
#include "util/output_name.h"

namespace varn {
namespace {

TEST(OutputName, StemIsCutAtTheFirstPeriodOfTheLastPart) {
  using enum StemEnd;
  struct Case {
    std::string typed;
    StemEnd end;
    std::string stem;
  };
  // clang-format off
  const Case cases[] = {
      {"PAT1        ", FirstBlank, "PAT1"},     {"table     ", LastNonBlank, "table"},
      {"pat1.dat    ", FirstBlank, "pat1"},     {"table.out.txt", LastNonBlank, "table"},
      {"a.b c       ", FirstBlank, "a"},        {"a.b c", LastNonBlank, "a"},
      {"ab cd.e     ", FirstBlank, "ab cd"},    {"ab cd.e", LastNonBlank, "ab cd"},
      // Without a period the two ends differ.
      {"ab cd       ", FirstBlank, "ab"},       {"ab cd     ", LastNonBlank, "ab cd"},
      {"            ", FirstBlank, ""},         {"    ", LastNonBlank, ""},
      {".TXT        ", FirstBlank, ""},         {".txt", LastNonBlank, ""},
      {"/           ", FirstBlank, "/"},        {"/   ", LastNonBlank, "/"},
      // A period or blank in the folder part is the folder's.
      {"s.d/p.x     ", FirstBlank, "s.d/p"},    {"runs.v2/table", LastNonBlank, "runs.v2/table"},
      {"../a b.c    ", FirstBlank, "../a b"},   {"my dir/x y ", LastNonBlank, "my dir/x y"},
      {"my dir/x y  ", FirstBlank, "my dir/x"}, {"runs.v2/table.txt", LastNonBlank, "runs.v2/table"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(typedFileStem(c.typed, c.end), c.stem) << '"' << c.typed << '"';
  }
}

TEST(OutputName, EmptyNamesAndFoldersAreRefusedWithALine) {
  struct Case {
    std::string typed;
    std::string file;  // the name that would be opened
    std::string line;  // the refusal, empty when the name is taken
  };
  const auto folder = [](const std::string& name) {
    return " *** " + name + " is a folder, not a file name - try again ***\n";
  };
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  std::filesystem::create_directory("sub");
  std::filesystem::create_directory("OUT.TXT");
  dir.write("plain", "a file");
  const Case cases[] = {
      {"/", "/.TXT", folder("/")},
      {"/           ", "/", folder("/")},
      {"sub", "sub", folder("sub")},
      {"sub/", "sub/.TXT", folder("sub/")},
      {".", ".", folder(".")},
      {"..", "..", folder("..")},
      {"", ".TXT", " *** No file name given - try again ***\n"},
      {"    ", "    ", " *** No file name given - try again ***\n"},
      // The name as typed is no folder, the file it gives is.
      {"OUT", "OUT.TXT", folder("OUT.TXT")},
      {"sub/OUT", "sub/OUT.TXT", ""},
      {"plain", "plain", ""},
      {"NEW", "NEW.TXT", ""},
      {"/dev/null", "/dev/null", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.typed + "]");
    test::ConsoleCapture console;
    EXPECT_EQ(refusedOutputName(c.typed, {c.file}), !c.line.empty());
    EXPECT_EQ(console.out(), c.line);
  }
}

// Each file the name gives is checked: the second of two may be the folder.
TEST(OutputName, EveryFileOfTheNameIsChecked) {
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  std::filesystem::create_directory("pat.PLT");
  test::ConsoleCapture console;
  EXPECT_TRUE(refusedOutputName("pat", {"pat.TXT", "pat.PLT"}));
  EXPECT_EQ(console.out(), " *** pat.PLT is a folder, not a file name - try again ***\n");
}

// A file being read is refused under any name for it, judged by the file and not by the spelling; a
// copy of it, or a name of no file yet, is another file.
TEST(OutputName, FilesBeingReadAreRefusedUnderAnyName) {
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  std::filesystem::create_directory("sub");
  dir.write("IN.DAT", "counts");
  dir.write("COPY.DAT", "counts");
  dir.write("PARM.PRM", "constants");
  std::filesystem::create_symlink("../IN.DAT", "sub/LINK.DAT");
  std::filesystem::create_hard_link("PARM.PRM", "sub/HARD.PRM");
  const FileRead reads[] = {{*pathIdentity("IN.DAT"), "raw data file"},
                            {*pathIdentity("PARM.PRM"), "instrument parameter file"}};
  const std::string raw = " *** The output file cannot be the raw data file ***\n";
  const std::string instrument = " *** The output file cannot be the instrument parameter file ***\n";
  struct Case {
    std::string typed;
    std::string line;  // the refusal, empty when the name is taken
  };
  const Case cases[] = {
      {"IN.DAT", raw},           {"./IN.DAT", raw},     {"sub/../IN.DAT", raw},
      {dir.file("IN.DAT"), raw}, {"sub/LINK.DAT", raw}, {"sub/HARD.PRM", instrument},
      {"COPY.DAT", ""},          {"NEW.DAT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test::ConsoleCapture console;
    EXPECT_EQ(refusedOutputName(c.typed, {c.typed}, reads), !c.line.empty());
    EXPECT_EQ(console.out(), c.line);
  }
}

// A file is known by what it was when it was opened: renamed since, it is refused under its new name,
// and its old name is free, whether it names nothing or a new file.
TEST(OutputName, AFileRenamedSinceItWasOpenedIsRefusedUnderItsNewName) {
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  dir.write("IN.DAT", "counts");
  const FileRead reads[] = {{*pathIdentity("IN.DAT"), "raw data file"}};
  std::filesystem::rename("IN.DAT", "OLD.DAT");
  test::ConsoleCapture console;
  EXPECT_TRUE(refusedOutputName("OLD.DAT", {"OLD.DAT"}, reads));
  EXPECT_FALSE(refusedOutputName("IN.DAT", {"IN.DAT"}, reads));
  dir.write("IN.DAT", "new counts");
  EXPECT_FALSE(refusedOutputName("IN.DAT", {"IN.DAT"}, reads));
  EXPECT_EQ(console.out(), " *** The output file cannot be the raw data file ***\n");
}

}  // namespace
}  // namespace varn
