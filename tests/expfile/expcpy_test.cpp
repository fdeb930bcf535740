// Continuing on a fresh copy: the copy's contents, the backup names and the failures that keep the old file.
#include <filesystem>

#include "expfile/file_names.h"
#include "expfile/startup.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

// HEXSTR writes its number as four upper-case hexadecimal digits with leading zeros, so 171 gives
// "00AB" and 65535 gives "FFFF".
TEST(HexString, FourUpperCaseDigits) {
  const std::vector<std::pair<int32_t, std::string>> cases = {{0, "0000"},   {1, "0001"},   {171, "00AB"},
                                                              {255, "00FF"}, {256, "0100"}, {65535, "FFFF"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(HEXSTR(n), text) << n;
}

class CopyTest : public ExpfileTest {
 protected:
  // An experiment whose records are out of key order, with a deleted record among them.
  static ExpFixture unsortedExperiment() {
    // In key order " EXPR  NHST" comes first, since a blank sorts before letters, and the
    // tilde-keyed record is left out of the copy.
    return ExpFixture().record("HST  1  HNAM", "name").record("~~~~~~~~~~~~").record(" EXPR  NHST", "    1");
  }
  // The copy: the old version record, then the live records from the title on in key order.
  static std::string sortedCopy() {
    // The copy ends with the ZZZZZZZZZZZZ end record; the tilde record does not appear.
    return expFileBytes({recordText("     VERSION", "    6     " + std::string(kFixtureDate)),
                         recordText("      DESCR ", "  Fixture experiment"), " EXPR  NHST    1",
                         recordText("HST  1  HNAM", "name"), recordText("ZZZZZZZZZZZZ", "  Last EXP file record")});
  }
};

// The old file is kept under the next backup number, one past the highest existing .Onn in
// hexadecimal: .O09 and .O00 lead to .O0A, and a leftover .NEW is not counted.
TEST_F(CopyTest, CopyModeKeepsTheOldFileAsTheNextBackup) {
  struct Case {
    std::vector<std::string> existing;
    std::string backup;
  };
  const std::vector<Case> cases = {
      {{}, "ABC.O01"},
      {{"ABC.O01", "ABC.O02"}, "ABC.O03"},
      {{"ABC.O09", "ABC.O00"}, "ABC.O0A"},
      {{"ABC.NEW"}, "ABC.O01"},  // a copy left by an interrupted run is not merged
  };
  commandLine({"abc"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backup);
    freshRun();
    // Each case starts from an empty directory, so backups from the case before do not change the
    // number chosen.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(entry);
    for (const std::string& name : c.existing) ExpFixture().record("STALE RECORD", "from " + name).write(name);
    unsortedExperiment().write("ABC.EXP");
    const std::string original = dir_.read("ABC.EXP");
    ConsoleCapture console;
    int32_t iexp = 0, ilst = 0, itrm = 0;
    // COPY mode on the experiment named by the argument "abc", which becomes ABC.EXP, makes the
    // copy while opening it; nothing is printed.
    STRTRN("KELDRAN", "COPY", "TERM", iexp, ilst, itrm);
    EXPECT_EQ(console.out(), "");
    EXPECT_EQ(units().fileName(iexp), "ABC.EXP");
    EXPECT_EQ(dir_.read("ABC.EXP"), sortedCopy());
    // The backup holds the old file byte for byte, unsorted and with its deleted record.
    EXPECT_EQ(dir_.read(c.backup), original);
    EXPECT_FALSE(fileExists("ABC.NEW"));
  }
}

// With DELETE the old file is not kept as a backup: the sorted copy under the old name is the only
// file left, and the unit number is unchanged.
TEST_F(CopyTest, DeleteStatusRemovesTheOldFile) {
  unsortedExperiment().write("ABC.EXP");
  openDirect(30, "ABC.EXP");
  ConsoleCapture console;
  int32_t unit = 30;
  EXPCPY(unit, "DELETE");
  EXPECT_EQ(unit, 30);
  EXPECT_EQ(dir_.read("ABC.EXP"), sortedCopy());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(CopyTest, FailuresLeaveTheOldFileAndNoCopy) {
  struct Case {
    std::string name;
    ExpFixture file;
    std::vector<std::string> existing;
    std::string message;
  };
  // ABC.OFF uses the last backup name, 255 in hexadecimal, so no backup name is free and nothing
  // is printed before the FORTRAN error line; a file with no title record cannot be copied and
  // says so first.
  const std::vector<Case> cases = {
      {"no room for another backup", unsortedExperiment(), {"ABC.OFF"}, ""},
      {"no title record to copy from",
       unsortedExperiment().noTitle(),
       {},
       " **** FATAL ERROR - copy of experiment file failed ****\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshRun();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(entry);
    for (const std::string& name : c.existing) dir_.write(name, "backup");
    c.file.write("ABC.EXP");
    const std::string original = dir_.read("ABC.EXP");
    openDirect(30, "ABC.EXP");
    ConsoleCapture console;
    int32_t unit = 30;
    const auto stopped = stopOf([&] { EXPCPY(unit, "KEEP"); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->status, kExitFailure);
    EXPECT_TRUE(console.out().starts_with(c.message + " FORTRAN error number")) << console.out();
    // All units are closed before the file is read back and the directory is counted.
    units().closeAll();
    EXPECT_EQ(dir_.read("ABC.EXP"), original);
    EXPECT_FALSE(fileExists("ABC.NEW"));
    // Only ABC.EXP and the backups the case made remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}),
              static_cast<std::ptrdiff_t>(1 + c.existing.size()));
  }
}

}  // namespace
}  // namespace varn::test
