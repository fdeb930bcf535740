// Reading run parameter files: the first run's named records and the later runs' values by position.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "run_file_reader.h"
#include "support/temp_dir.h"
#include "util/units.h"

namespace varn::talvern {
namespace {

// Unit number for the file under test; readText opens it before each read and closes it after.
constexpr int32_t kUnit = 20;

// Opens text as a file on kUnit and reads it with the reader given.
template <typename Read>
void readText(const std::string& text, Read read) {
  // Each call gets a fresh directory, so no case can see another case's file.
  test::TempDir dir;
  dir.write("RUN.PVE", text);
  // The file is opened as Old and for reading only, so it must exist and cannot be written by the
  // reader.
  ASSERT_EQ(units().open(kUnit, {dir.file("RUN.PVE"), FileStatus::Old, FileAction::Read}), 0);
  read();
  units().close(kUnit);
}

// Names are expected padded to 8 characters with underscores, with a blank inside a name turned
// into an underscore.
struct FirstFileCase {
  const char* what;
  std::string text;
  std::vector<std::string> names;
  std::vector<float> values;
  std::vector<float> sigmas;
};

// Records after the title are read until one fails, and every record before it is kept. Without a
// decimal point six decimals are implied, so 5 reads as 0.000005; blanks inside a number are
// skipped, so "2 5.0 " reads as 25.0; a blank or short line reads as zeros; Inf and -Infinity are
// read as values and do not end the list.
TEST(FirstRunFile, ReadsNamedRecordsUntilOneFails) {
  const std::string title = " run 1\n";
  const std::vector<FirstFileCase> cases = {
      {"plain record", title + "   SCALE            1.234567        0.001000\n", {"SCALE___"}, {1.234567f}, {0.001f}},
      {"no point: six implied decimals",
       title + "   A                       5         1234567\n",
       {"A_______"},
       {0.000005f},
       {1.234567f}},
      {"blanks inside a field", title + "   A              1 . 5          2 5.0 \n", {"A_______"}, {1.5f}, {25.0f}},
      {"inner blank in a name", title + "   CELL A            1.0             0.1\n", {"CELL_A__"}, {1.0f}, {0.1f}},
      {"blank line", title + "\n", {"________"}, {0.0f}, {0.0f}},
      {"short line", title + "   AB\n", {"AB______"}, {0.0f}, {0.0f}},
      {"trailing CR", title + "   B                 2.5             0.5\r\n", {"B_______"}, {2.5f}, {0.5f}},
      {"bad field ends the list",
       title + "   A                 1.0             0.1\n   B               x.y             0.1\n   C    1.0\n",
       {"A_______"},
       {1.0f},
       {0.1f}},
      {"a diverged value does not end the list",
       title + "   A                 Inf       -Infinity\n   B                 1.0             0.1\n",
       {"A_______", "B_______"},
       {std::numeric_limits<float>::infinity(), 1.0f},
       {-std::numeric_limits<float>::infinity(), 0.1f}},
      {"title record only", title, {}, {}, {}},
      {"empty file", "", {}, {}, {}},
      {"first parameter unreadable", title + "   A               bad\n   B     1.0\n", {}, {}, {}},
  };
  for (const FirstFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunParameters run;
    // The reader's result replaces run, so nothing from an earlier case is left in it.
    readText(c.text, [&] { run = readFirstRunFile(kUnit); });
    EXPECT_EQ(run.names, c.names);
    EXPECT_EQ(run.values, c.values);
    EXPECT_EQ(run.sigmas, c.sigmas);
  }
}

// 250 records, each a bare name whose empty fields read as zero; only the first 200 are kept, and
// the 200th is padded to P200____.
TEST(FirstRunFile, KeepsAtMost200Parameters) {
  std::string text = " run 1\n";
  for (int i = 1; i <= 250; ++i) text += "   P" + std::to_string(i) + "\n";
  RunParameters run;
  readText(text, [&] { run = readFirstRunFile(kUnit); });
  ASSERT_EQ(run.names.size(), 200u);
  EXPECT_EQ(run.names.back(), "P200____");
}

// complete is what readLaterRunFile is expected to return; values are compared only when it is
// true.
struct LaterFileCase {
  const char* what;
  std::string text;
  bool complete;
  std::vector<float> values;
};

// Later files are read by position with the name field skipped: exactly as many records as the
// parameter count must read, and records beyond that are ignored. A CR inside a short record's
// value field is accepted, and so is NaN in a sigma field.
TEST(LaterRunFile, ReadsValuesByPositionOrRefusesTheFile) {
  const std::string title = " run 2\n";
  // clang-format off
  const std::vector<LaterFileCase> cases = {
      {"names are not read",
       title + "   zzzzzzzz          1.0             0.1\n            2.0             0.2\n",
       true,
       {1.0f, 2.0f}},
      {"records beyond the parameters are ignored",
       title + "            1.0\n            2.0\n            3.0\n",
       true,
       {1.0f, 2.0f}},
      {"fewer records than parameters", title + "            1.0\n", false, {}},
      {"a field that does not read", title + "            1.0\n            abc\n", false, {}},
      {"CR inside the value field of a short record", title + "            1.0\r\n            2.0\r\n", true,
       {1.0f, 2.0f}},
      {"a diverged value", title + "            1.0\n            Infinity         NaN\n", true,
       {1.0f, std::numeric_limits<float>::infinity()}},
      {"no title record", "", false, {}},
  };
  // clang-format on
  for (const LaterFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunParameters run;
    bool complete = false;
    // The parameter count given here is 2, matching the two values of each complete case.
    readText(c.text, [&] { complete = readLaterRunFile(kUnit, 2, run); });
    EXPECT_EQ(complete, c.complete);
    // For a file that is refused, the contents of run are left unchecked.
    if (c.complete) {
      EXPECT_EQ(run.values, c.values);
    }
  }
}

}  // namespace
}  // namespace varn::talvern
