// Output names that name no file or a folder are refused with a line; any other name is the user's choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/console_capture.h"
#include "support/temp_dir.h"
#include "util/output_name.h"

namespace varn {
namespace {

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

}  // namespace
}  // namespace varn
