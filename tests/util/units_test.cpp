// The unit table: open statuses, sequential text, direct records, close with delete.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/write_confinement.h"
#include "util/units.h"

namespace varn {
namespace {

using Units = test::FreshRunTest;

TEST_F(Units, OpenStatuses) {
  test::TempDir dir;
  dir.write("old.txt", "kept\n");
  struct Case {
    const char* name;
    FileStatus status;
    int ioStatus;
    std::string contentAfter;
  };
  const Case cases[] = {
      {"old.txt", FileStatus::Old, 0, "kept\n"},
      {"missing.txt", FileStatus::Old, ENOENT, ""},
      {"old.txt", FileStatus::New, EEXIST, "kept\n"},
      {"old.txt", FileStatus::Unknown, 0, "kept\n"},  // never truncated by the open
      {"fresh.txt", FileStatus::Unknown, 0, ""},
      {"old.txt", FileStatus::Replace, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "old.txt") dir.write("old.txt", "kept\n");
    EXPECT_EQ(units().open(20, {dir.file(c.name), c.status}), c.ioStatus);
    units().close(20);
    EXPECT_EQ(dir.read(c.name), c.contentAfter);
  }
}

TEST_F(Units, IsConnectedKnowsAFileUnderAnyOfItsNames) {
  test::TempDir dir;
  dir.write("held.txt", "kept\n");
  dir.write("other.txt", "");
  ASSERT_EQ(units().open(26, {dir.file("held.txt"), FileStatus::Unknown}), 0);
  EXPECT_TRUE(units().isConnected(dir.file("held.txt")));
  EXPECT_TRUE(units().isConnected(dir.path().string() + "/./held.txt"));
  EXPECT_FALSE(units().isConnected(dir.file("other.txt")));
  EXPECT_FALSE(units().isConnected(dir.file("missing.txt")));
  units().close(26);
  EXPECT_FALSE(units().isConnected(dir.file("held.txt")));
}

TEST_F(Units, SequentialLinesStripCarriageReturnAndWriteTruncates) {
  test::TempDir dir;
  dir.write("t.txt", "one\r\ntwo\nthree");
  ASSERT_EQ(units().open(21, {dir.file("t.txt"), FileStatus::Old}), 0);
  std::string line;
  EXPECT_EQ(units().readLine(21, line), 0);
  EXPECT_EQ(line, "one");
  // A write after reading replaces the rest of the file, as sequential files behave.
  EXPECT_EQ(units().writeLine(21, "TWO"), 0);
  units().close(21);
  EXPECT_EQ(dir.read("t.txt"), "one\r\nTWO\n");

  ASSERT_EQ(units().open(21, {dir.file("t.txt"), FileStatus::Old, FileAction::Read}), 0);
  EXPECT_EQ(units().readLine(21, line), 0);
  EXPECT_EQ(units().readLine(21, line), 0);
  EXPECT_EQ(line, "TWO");
  EXPECT_EQ(units().readLine(21, line), kIosEnd);
  EXPECT_NE(units().writeLine(21, "x"), 0);  // read-only
  units().close(21);
}

TEST_F(Units, AppendAddsAtTheEnd) {
  test::TempDir dir;
  dir.write("a.LST", "first\n");
  ASSERT_EQ(units().open(22, {dir.file("a.LST"), FileStatus::Unknown, FileAction::ReadWrite, FileAccess::Append}), 0);
  units().writeLine(22, "second");
  units().close(22);
  EXPECT_EQ(dir.read("a.LST"), "first\nsecond\n");
}

TEST_F(Units, DirectRecordsInPlaceAndPastTheEnd) {
  test::TempDir dir;
  OpenSpec spec{dir.file("d.EXP"), FileStatus::Replace, FileAction::ReadWrite, FileAccess::Direct, 6};
  ASSERT_EQ(units().open(23, spec), 0);
  EXPECT_EQ(units().writeRecord(23, 1, "AAAA\r\n"), 0);
  EXPECT_EQ(units().writeRecord(23, 2, "BB"), 0);  // blank-padded to the record length
  EXPECT_EQ(units().writeRecord(23, 1, "CCCC\r\n"), 0);
  EXPECT_EQ(units().recordCount(23), 2);
  std::string rec;
  EXPECT_EQ(units().readRecord(23, 2, rec), 0);
  EXPECT_EQ(rec, "BB    ");
  EXPECT_EQ(units().readRecord(23, 3, rec), kIosEnd);
  units().close(23);
  EXPECT_EQ(dir.read("d.EXP"), "CCCC\r\nBB    ");
}

TEST_F(Units, CloseWithDeleteAndFileNames) {
  test::TempDir dir;
  ASSERT_EQ(units().open(24, {dir.file("gone.TMP"), FileStatus::Replace}), 0);
  EXPECT_EQ(units().fileName(24), dir.file("gone.TMP"));
  EXPECT_EQ(units().close(24, true), 0);
  EXPECT_FALSE(fileExists(dir.file("gone.TMP")));
  EXPECT_EQ(units().fileName(24), "");
  EXPECT_EQ(units().open(25, {"", FileStatus::Scratch}), 0);
  EXPECT_EQ(units().writeLine(25, "scratch"), 0);
  units().close(25);
}

// The scratch file goes into TMPDIR; a TMPDIR that names no folder leaves it in the working folder.
TEST_F(Units, ScratchFileFolders) {
  struct Case {
    const char* what;
    std::optional<std::string> tmpdir;  // relative to the test's folder; nullopt: not set
    std::string folder;                 // where the file is made
  };
  const Case cases[] = {
      {"TMPDIR not set", std::nullopt, "."},       {"TMPDIR empty", "", "."},       {"TMPDIR a folder", "tmp", "tmp"},
      {"TMPDIR a missing folder", "missing", "."}, {"TMPDIR a file", "plain", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::WorkingDirectory cwd(dir.path());
    std::filesystem::create_directory("tmp");
    dir.write("plain", "a file");
    test::ScopedEnv tmpdir("TMPDIR", c.tmpdir);  // after the test folders: TempDir reads it
    ASSERT_EQ(units().open(27, {"", FileStatus::Scratch}), 0);
    EXPECT_EQ(units().writeLine(27, "scratch"), 0);
    EXPECT_TRUE(units().fileName(27).starts_with(c.folder + "/scratch.")) << units().fileName(27);
    EXPECT_EQ(units().close(27), 0);
    EXPECT_TRUE(std::filesystem::is_empty("tmp"));
  }
}

// A TMPDIR this run may not write in (outside the folder it is confined to; permissions alone do not
// stop root) leaves the scratch file in the working folder.
TEST_F(Units, ScratchFileLeavesATmpdirItMayNotWriteIn) {
  test::TempDir dir;
  test::TempDir elsewhere;
  test::WorkingDirectory cwd(dir.path());
  test::ScopedEnv tmpdir("TMPDIR", elsewhere.path().string());
  EXPECT_EXIT(
      {
        if (!test::confineWrites({dir.path().string()}).empty()) std::_Exit(3);
        const bool made = units().open(27, {"", FileStatus::Scratch}) == 0 && units().writeLine(27, "scratch") == 0;
        std::_Exit(made && units().fileName(27).starts_with("./scratch.") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Units, ConsoleFlushesBeforeReading) {
  test::ConsoleCapture console("answer\r\n");
  units().writeText(kConsoleOut, " cue >");
  std::string line;
  EXPECT_EQ(units().readLine(kConsoleIn, line), 0);
  EXPECT_EQ(line, "answer");
  EXPECT_EQ(console.out(), " cue >");
  EXPECT_EQ(units().readLine(kConsoleIn, line), kIosEnd);
}

// Kept and limited lines read the same from a file (across its read blocks) and from the console.
TEST_F(Units, LinesKeptShortAndLimitedInLength) {
  struct Step {
    int ioStatus;
    std::string line;
  };
  const std::string big(200000, 'x');
  const std::string input = "abc\r\n" + std::string(10, 'y') + "\n" + "12345\r\n" + big + "\n" + big + "tail";
  // keep 5, limit 200000: the CR of a line of exactly 5 characters is stripped; a line of exactly
  // the limit is read; one byte more is a failed read, and reading goes on behind it.
  const std::vector<Step> steps{{0, "abc"},      {0, "yyyyy"}, {0, "12345"}, {0, "xxxxx"},
                                {EOVERFLOW, ""}, {0, "tail"},  {kIosEnd, ""}};
  test::TempDir dir;
  dir.write("long.txt", input);
  ASSERT_EQ(units().open(26, {dir.file("long.txt"), FileStatus::Old, FileAction::Read}), 0);
  test::ConsoleCapture console(input);
  for (int unit : {26, kConsoleIn}) {
    SCOPED_TRACE(unit);
    for (const Step& step : steps) {
      std::string line;
      EXPECT_EQ(units().readLine(unit, line, 5, 200000), step.ioStatus);
      if (step.ioStatus == 0) {
        EXPECT_EQ(line, step.line);
      }
    }
  }
  units().close(26);
}

}  // namespace
}  // namespace varn
