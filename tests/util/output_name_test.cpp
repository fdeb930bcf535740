// Output names that name a folder are refused with a line; any other name is the user's choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/console_capture.h"
#include "support/temp_dir.h"
#include "util/output_name.h"

namespace varn {
namespace {

TEST(OutputName, FoldersAreRefusedWithALine) {
  struct Case {
    std::string name;
    bool refused;
  };
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  std::filesystem::create_directory("sub");
  dir.write("plain", "a file");
  const Case cases[] = {
      {"/", true},           {"/           ", true}, {"sub", true},      {"sub/", true},      {".", true},
      {"..", true},          {"sub/OUT", false},     {"plain", false},   {"NEW", false},      {"", false},
      {"/dev/null", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.name + "]");
    test::ConsoleCapture console;
    EXPECT_EQ(refusedAsFolder(c.name), c.refused);
    const std::string typed = c.name.substr(0, c.name.find_last_not_of(' ') + 1);
    EXPECT_EQ(console.out(), c.refused ? " *** " + typed + " is a folder, not a file name - try again ***\n" : "");
  }
}

}  // namespace
}  // namespace varn
