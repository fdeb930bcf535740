// The reflection file reader: names, record lengths per kind, the record id, the mask and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "brendix/brendix_test.h"
#include "brendix/reflection_fixture.h"
#include "reflection_files.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::test {
namespace {

using brendix::ReflectionWords;

// Bit n of a mask selects word n + 3, as the checks below show; the crystal mask adds bit 19,
// which selects word 22.
constexpr int32_t kPowderMask = 0x6FF5;
constexpr int32_t kCrystalMask = 0x86FF5;

// Reflection i + 1 has indices (i + 1, -i, 2), status 11, d 1.5 + i and Fo squared 100 * (i + 1);
// for record 2 that is (2, -1, 2), d 2.5 and 200.
std::vector<Reflection> numbered(int count) {
  std::vector<Reflection> r(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    r[static_cast<std::size_t>(i)] = {{i + 1, -i, 2}, 11, 1.5f + i, 100.0f * (i + 1), 2.0f, 90.0f, 0.25f};
  return r;
}

// FFFFFFFF wraps to -1 as a 32-bit integer, leading blanks are accepted, and a digit that is not
// hexadecimal makes the whole value 0.
TEST(Hexint, ReadsEightHexadecimalDigits) {
  const std::vector<std::pair<std::string, int32_t>> cases{
      {"00006FF5", 0x6FF5}, {"00086FF5", 0x86FF5}, {"FFFFFFFF", -1}, {"     10A", 0x10A}, {"0000006g", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(brendix::HEXINT(text), value) << text;
}

class ReflectionFilesTest : public BrendixTest {};

// A record id is histogram * 100000 + record number, so 200001 is record 1 of histogram 2, read
// from ABC.R02.
TEST_F(ReflectionFilesTest, RecordIdNamesHistogramAndRecord) {
  openExperiment(ExpFixture());
  writeReflectionFile("ABC.R02", numbered(3), 18);
  std::vector<Reflection> third = numbered(2);
  third[0].hkl = {7, 8, 9};
  writeReflectionFile("ABC.R03", third, 18);
  ReflectionWords w;
  ASSERT_EQ(brendix::RDPREF(kExpUnit, 200001, kPowderMask, w), 0);
  // The open file stays in use: records of the same histogram need no new open.
  std::filesystem::remove("ABC.R02");
  ASSERT_EQ(brendix::RDPREF(kExpUnit, 200002, kPowderMask, w), 0);
  EXPECT_EQ(w.hkl, (std::array<float, 3>{2.0f, -1.0f, 2.0f}));
  EXPECT_EQ(w.integer(5), 11);
  EXPECT_EQ(w.real(7), 2.5f);
  EXPECT_EQ(w.real(9), 200.0f);
  // A new histogram number switches to ABC.R03, whose first record has its indices changed to 7,
  // 8, 9.
  ASSERT_EQ(brendix::RDPREF(kExpUnit, 300001, kPowderMask, w), 0);
  EXPECT_EQ(w.hkl, (std::array<float, 3>{7.0f, 8.0f, 9.0f}));
}

TEST_F(ReflectionFilesTest, MaskSelectsWordsAndLeavesTheOthers) {
  openExperiment(ExpFixture());
  writeReflectionFile("ABC.R01", numbered(1), 18);
  ReflectionWords w;
  // Words preset to 77 show which words the read leaves untouched when their mask bit is clear.
  w.word[4] = 77;
  w.word[6] = 77;
  w.word[15] = 77;
  ASSERT_EQ(brendix::RDPREF(kExpUnit, 100001, kPowderMask, w), 0);
  // Masked-in words with no named use hold the fixture's filler, here 1000 * n + 1 for record 1.
  for (int n : {8, 11, 13, 14, 16}) EXPECT_EQ(w.integer(n), fillerWord(n, 1)) << n;
  EXPECT_EQ(w.real(17), 0.25f);
  EXPECT_EQ(w.word[4], 77u);   // bit 1 not set
  EXPECT_EQ(w.word[6], 77u);   // bit 3 not set
  EXPECT_EQ(w.word[15], 77u);  // bit 12 not set
  // Word 18 is in the file but bit 15 is clear, so it keeps its initial zero.
  EXPECT_EQ(w.word[18], 0u);   // bit 15 not set
}

TEST_F(ReflectionFilesTest, SingleCrystalRecordLengthFromTheExperiment) {
  struct Case {
    std::string records;  // experiment records of histogram 1
    char letter;
    int words;
    std::string reflenAfter;
  };
  // NREFM reads the 22-word M file and writes no REFLEN; NREF with REFLEN 32 reads 32 words; NREF
  // without REFLEN reads 36 and writes REFLEN 36 into the experiment.
  const std::vector<Case> cases{
      {"HST  1 NREFM    2", 'M', 22, "missing"},
      {"HST  1 NREF     2\nHST  1REFLEN   32", 'S', 32, "   32"},
      {"HST  1 NREF     2", 'S', 36, "   36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    freshRun();
    openExperiment(ExpFixture().records(c.records));
    std::vector<Reflection> r = numbered(2);
    writeReflectionFile(std::string("ABC.") + c.letter + "01", r, c.words);
    ReflectionWords w;
    ASSERT_EQ(brendix::RDSREF(kExpUnit, 100002, kCrystalMask, w), 0);
    EXPECT_EQ(w.hkl, (std::array<float, 3>{2.0f, -1.0f, 2.0f}));
    EXPECT_EQ(w.real(17), 0.25f);
    // Word 22 is filler in every length tried, 22002 for record 2, so it proves the record was
    // read at the right offset.
    EXPECT_EQ(w.integer(22), fillerWord(22, 2));
    EXPECT_EQ(recordValue("HST  1REFLEN").substr(0, 5), c.reflenAfter.substr(0, 5));
  }
}

TEST_F(ReflectionFilesTest, EachFileStartsItsRecordLengthAfresh) {
  // Histogram 1 is a 22-word merged file and histogram 2 a 36-word S file with no REFLEN record.
  openExperiment(ExpFixture().records("HST  1 NREFM    1\nHST  2 NREF     2"));
  writeReflectionFile("ABC.M01", numbered(1), 22);
  writeReflectionFile("ABC.S02", numbered(2), 36);
  ReflectionWords w;
  ASSERT_EQ(brendix::RDSREF(kExpUnit, 100001, kCrystalMask, w), 0);
  // After a merged file the next file still takes its own 36 words, not the 22 of the one before.
  ASSERT_EQ(brendix::RDSREF(kExpUnit, 200002, kCrystalMask, w), 0);
  EXPECT_EQ(w.hkl, (std::array<float, 3>{2.0f, -1.0f, 2.0f}));
  EXPECT_EQ(recordValue("HST  2REFLEN").substr(0, 5), "   36");
}

// The same reflection is written once with integer and once with real indices; both must read back
// as the same reals.
TEST_F(ReflectionFilesTest, IndicesStoredAsRealsOrIntegers) {
  for (bool realIndices : {false, true}) {
    SCOPED_TRACE(realIndices);
    freshRun();
    openExperiment(ExpFixture().records("HST  1 NREF     1\nHST  1REFLEN   22"));
    std::vector<Reflection> r = numbered(1);
    r[0].hkl = {1, 1, 1};
    writeReflectionFile("ABC.S01", r, 22, realIndices);
    ReflectionWords w;
    ASSERT_EQ(brendix::RDSREF(kExpUnit, 100001, kCrystalMask, w), 0);
    EXPECT_EQ(w.hkl, (std::array<float, 3>{1.0f, 1.0f, 1.0f}));
  }
}

// Record 3 is past the end of a two-record file: the read fails and the words of record 2 remain,
// Fo squared 200 among them.
TEST_F(ReflectionFilesTest, RecordBeyondTheEndKeepsThePreviousWords) {
  openExperiment(ExpFixture());
  writeReflectionFile("ABC.R01", numbered(2), 18);
  ReflectionWords w;
  ASSERT_EQ(brendix::RDPREF(kExpUnit, 100002, kPowderMask, w), 0);
  EXPECT_NE(brendix::RDPREF(kExpUnit, 100003, kPowderMask, w), 0);
  EXPECT_EQ(w.real(9), 200.0f);
}

// 400001 names ABC.R04, which was never written, so the open fails and the run stops after the
// error report.
TEST_F(ReflectionFilesTest, MissingFileStopsWithTheFailureReport) {
  openExperiment(ExpFixture());
  ConsoleCapture console;
  ReflectionWords w;
  const auto stopped = stopOf([&] { brendix::RDPREF(kExpUnit, 400001, kPowderMask, w); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->status, kExitFailure);
  EXPECT_NE(console.out().find(" FORTRAN error number"), std::string::npos);
}

// REFLEN 40 lies outside 17 to 36 words, so the read stops with its own message instead of reading
// the record.
TEST_F(ReflectionFilesTest, UnusableRecordLengthStopsClearly) {
  openExperiment(ExpFixture().records("HST  1 NREF     1\nHST  1REFLEN   40"));
  writeReflectionFile("ABC.S01", numbered(1), 40);
  ConsoleCapture console;
  ReflectionWords w;
  const auto stopped = stopOf([&] { brendix::RDSREF(kExpUnit, 100001, kCrystalMask, w); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->text, "BRENDIX terminated");
  EXPECT_EQ(stopped->status, kExitFailure);
  EXPECT_EQ(console.out(), " **** The record length    40 of histogram 1 is not 17 to 36 words\n");
}

}  // namespace
}  // namespace varn::test
