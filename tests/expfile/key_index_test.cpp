// Keyed access: record layout, sorted index, search, walk, delete, append, slots and limits.
#include <algorithm>
#include <map>
#include <random>

#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/key_index.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

class KeyIndexTest : public ExpfileTest {
 protected:
  // Every keyed file in these tests is opened on this one unit.
  static constexpr int32_t kUnit = 20;

  // A bare file of records (no version, title or end record) opened on kUnit.
  void openRecords(const std::vector<std::string>& texts, bool readOnly = false) {
    // expFileBytes builds only the listed records, so the tests control every key the index sees.
    dir_.write("T.EXP", expFileBytes(texts));
    openDirect(kUnit, "T.EXP", readOnly);
  }

  // Reads key with a value buffer of the given size; returns {result, key after, value}.
  struct Read {
    int32_t result;
    std::string key;
    std::string value;
  };
  // The value buffer is pre-filled with '?' so any column EXPGET does not write stays visible. The
  // key is taken by copy and returned, because a walk with a blank key rewrites it to the key it
  // found. EXPGET returns 0 when it finds a record and 1 when it does not.
  Read get(std::string key, std::size_t valueSize = 68) {
    std::string value(valueSize, '?');
    const int32_t result = EXPGET(kUnit, key, value);
    return {result, key, value};
  }
};

TEST_F(KeyIndexTest, WalkFollowsKeyOrderAndSkipsDeletedRecords) {
  // The all-tilde key and the blank key both count as deleted. The remaining keys are stored out
  // of order, so the walk below must follow the sorted index, not record order.
  openRecords({recordText("B", "bee"), recordText("~~~~~~~~~~~~", ""), recordText("A", "ay"),
               recordText("", "blank key counts as deleted"), recordText("ZZZZZZZZZZZZ", "end"),
               recordText("C", "sea")});
  // Searching for "A" sets the walk's position; each blank-key call then returns the next live
  // key.
  ASSERT_EQ(get(fixedKey("A")).result, 0);
  const std::vector<std::string> expected = {"B", "C", "ZZZZZZZZZZZZ"};
  for (const std::string& key : expected) {
    const Read r = get(std::string(kBlankKey));
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.key, fixedKey(key));
  }
  // The end is sticky: each call past the last key returns 1, leaves the key blank and fills the
  // value with 68 blanks.
  for (int i = 0; i < 2; ++i) {
    const Read r = get(std::string(kBlankKey));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.key, std::string(kBlankKey));
    EXPECT_EQ(r.value, std::string(68, ' '));
  }
}

TEST_F(KeyIndexTest, FailedSearchLeavesTheWalkAtTheEnd) {
  openRecords({recordText("A", "1"), recordText("B", "2")});
  EXPECT_EQ(get("A").result, 0);
  const Read missing = get("X");
  EXPECT_EQ(missing.result, 1);
  EXPECT_EQ(missing.value, std::string(68, ' '));
  // After a failed search, a blank-key call does not resume after "A"; it reports the end straight
  // away.
  EXPECT_EQ(get(std::string(kBlankKey)).result, 1);
}

TEST_F(KeyIndexTest, ShortKeyFindsSmallestMatchAndReadsFromTheColumnAfterIt) {
  openRecords(
      {recordText("HST  2  HNAM", "second"), recordText("HST  1 BANK ", "bank"), recordText("HST  1  HNAM", "first")});
  // "HST  1  HNAM" is the smallest key starting with "HST ", because column 8 holds a blank where
  // "BANK" has 'B'. The value is read from column 5, so the rest of the key (" 1  HNAM", 8 chars)
  // comes first, then "first" and 55 blanks, making 68 in all.
  const Read r = get("HST ");
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.key, "HST ");
  EXPECT_EQ(r.value, (" 1  HNAMfirst" + std::string(55, ' ')));

  // The value is cut or padded to the caller's own length.
  EXPECT_EQ(get("HST  1  HNAM", 3).value, "fir");
  // A 70-column buffer gets "first" plus 65 blanks, padded past the 68 stored columns.
  EXPECT_EQ(get("HST  1  HNAM", 70).value, "first" + std::string(65, ' '));
}

TEST_F(KeyIndexTest, EqualKeysAreFoundInTheOrderOfTheShellSort) {
  struct Case {
    std::string name;
    std::vector<std::string> keys;              // key of record 1, 2, ...
    std::map<std::string, int32_t> firstFound;  // key -> record a search finds
  };
  std::vector<std::string> sixty;
  // "ABCDE"[i*2%5] cycles C, E, B, D, A for i = 1..5, so each letter first appears in records 1 to
  // 5. The expected hits below are later records, which shows that the sort does not keep equal
  // keys in record order.
  for (int i = 1; i <= 60; ++i) sixty.push_back(std::string(1, "ABCDE"[i * 2 % 5]));
  const std::vector<Case> cases = {
      // The first pass (gap 3) carries record 3 ahead of record 1.
      {"eight records", {"K", "A", "K", "B", "C", "D", "E", "F"}, {{"K", 3}}},
      // Gaps 15, 7, 3, 1: the divisor turns from 8 to 4 at gap 15.
      {"sixty records", sixty, {{"A", 15}, {"B", 23}, {"C", 16}, {"D", 9}, {"E", 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs fresh keyed-file state before its file is opened again on the same unit.
    freshRun();
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < c.keys.size(); ++i) texts.push_back(recordText(c.keys[i], std::to_string(i + 1)));
    openRecords(texts);
    for (const auto& [key, record] : c.firstFound) {
      std::string number = std::to_string(record);
      // The value buffer is two wide, so record 3 reads back as "3 ". Padding the expected number
      // the same way makes the comparison exact.
      number.resize(2, ' ');
      EXPECT_EQ(get(fixedKey(key), 2).value, number) << key;
    }
  }
}

TEST_F(KeyIndexTest, SortsAThousandKeys) {
  std::vector<std::string> keys;
  // 7919 shares no factor with 1000, so i*7919%1000 takes each value 0..999 exactly once and all
  // 1000 keys are distinct.
  for (int i = 0; i < 1000; ++i) keys.push_back(fixedKey("K" + std::to_string(i * 7919 % 1000)));
  // A fixed seed keeps the shuffled order the same on every run.
  std::mt19937 random(5);
  std::shuffle(keys.begin(), keys.end(), random);
  std::vector<int32_t> index(keys.size());
  KEYSRT(keys, index, static_cast<int32_t>(keys.size()));
  std::vector<std::string> sorted;
  // KEYSRT fills index with 1-based record numbers in key order, hence the k - 1.
  for (int32_t k : index) sorted.push_back(keys[static_cast<std::size_t>(k - 1)]);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST_F(KeyIndexTest, NewKeyIsAppendedAndRewrittenInPlace) {
  std::vector<std::string> texts;
  for (int i = 1; i <= 10; ++i) texts.push_back(recordText("R" + std::to_string(i), "v"));
  openRecords(texts);
  {
    ConsoleCapture console;
    // The new key becomes record 11. Its trailing blanks are stored as the padding recordText also
    // produces.
    WRITEXP(kUnit, "NEW", "first value   ");
    texts.push_back(recordText("NEW", "first value"));
    EXPECT_EQ(dir_.read("T.EXP"), expFileBytes(texts));
    // Writing the same key again replaces record 11 rather than adding a record, and the NULs read
    // back as blank padding. The record count staying at 11 proves no record was added.
    WRITEXP(kUnit, "NEW", std::string("second") + '\0' + '\0');
    texts.back() = recordText("NEW", "second");
    EXPECT_EQ(units().recordCount(kUnit), 11);
  }
  EXPECT_EQ(dir_.read("T.EXP"), expFileBytes(texts));
}

TEST_F(KeyIndexTest, AppendedKeyTakesItsPlaceInKeyOrder) {
  openRecords({recordText("A", ""), recordText("C", ""), recordText("ZZZZZZZZZZZZ", "")});
  ConsoleCapture console;
  // "B" is stored after the end record "ZZZZZZZZZZZZ", yet the walk from "A" must meet it before
  // "C".
  WRITEXP(kUnit, "B", "bee");
  ASSERT_EQ(get("A").result, 0);
  EXPECT_EQ(get(std::string(kBlankKey)).key, fixedKey("B"));
  EXPECT_EQ(get(std::string(kBlankKey)).key, fixedKey("C"));
}

TEST_F(KeyIndexTest, DeleteKeepsThePlaceAndReopenedFileStillAppends) {
  openRecords({recordText("A", "ay"), recordText("HST  1  HNAM", "name"), recordText("C", "sea")});
  {
    ConsoleCapture console;
    // A short key deletes the record it finds, named by the key read.
    std::string key = "HST ";
    std::string remove = "DELETE";
    // A value of "DELETE" removes the record that the short key "HST " finds, and leaves the value
    // buffer as it was. The later search for the full key, and the repeat with the same prefix,
    // both return 1.
    EXPECT_EQ(EXPGET(kUnit, key, remove), 0);
    EXPECT_EQ(remove, "DELETE");
    EXPECT_EQ(get("HST  1  HNAM").result, 1);
    EXPECT_EQ(EXPGET(kUnit, key, remove), 1);
    ISAMCL(kUnit, "KEEP");
  }
  // On disk the deleted record keeps its slot, with a tilde key and a blank value.
  EXPECT_EQ(dir_.read("T.EXP"),
            expFileBytes({recordText("A", "ay"), recordText("~~~~~~~~~~~~", ""), recordText("C", "sea")}));

  openDirect(kUnit, "T.EXP");
  ConsoleCapture console;
  WRITEXP(kUnit, "D", "dee");
  EXPECT_EQ(units().recordCount(kUnit), 4);
  // After reopening, the new key goes to a fourth record; the deleted slot is not reused.
  EXPECT_EQ(recordTextsOf("T.EXP")[3], recordText("D", "dee"));
}

TEST_F(KeyIndexTest, RecordLayoutIsKeyValueAndCrLf) {
  // A record is a 12-column key, a 68-column value and CR LF, 82 bytes in all. A longer key or
  // value is cut to fit.
  EXPECT_EQ(formatRecord("KEY", "value"), "KEY         value" + std::string(63, ' ') + "\r\n");
  EXPECT_EQ(formatRecord("ABCDEFGHIJKLMN", std::string(70, 'x')), "ABCDEFGHIJKL" + std::string(68, 'x') + "\r\n");
}

TEST_F(KeyIndexTest, ValueOverSixtyEightCharactersIsAProgrammingError) {
  openRecords({recordText("A", "")});
  ConsoleCapture console;
  // 68 characters plus trailing blanks still fit, so trailing blanks do not count toward the
  // limit.
  WRITEXP(kUnit, "FITS", std::string(68, 'x') + "   ");
  const std::string tooLong(69, 'y');
  const auto stopped = stopOf([&] { WRITEXP(kUnit, "TOO LONG KEY", tooLong); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->text, "***** PROGRAMMER error detected in WRITEXP *****");
  EXPECT_EQ(stopped->status, kExitFailure);
  EXPECT_EQ(console.out(),
            " *****  PROGRAMMER ERROR ****  String length greater than 68 characters\n"
            "\n"
            " The string length is  69\n"
            " KEYVAL : TOO LONG KEY\n"
            " String : " +
                tooLong +
                "\n"
                "\n");
  // Two records remain, "A" and "FITS", so the rejected write added nothing.
  EXPECT_EQ(units().recordCount(kUnit), 2);
}

TEST_F(KeyIndexTest, FailedWriteStopsAndLeavesTheIndexAsTheDisk) {
  openRecords({recordText("A", "")}, /*readOnly=*/true);
  ConsoleCapture console;
  // The file was opened read-only, so the write fails and the run stops with the I/O error report.
  const auto stopped = stopOf([&] { WRITEXP(kUnit, "B", "bee"); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->status, kExitFailure);
  EXPECT_NE(console.out().find(" FORTRAN error number"), std::string::npos);
  // The failed key must not be findable afterwards, so the in-memory index stays in step with the
  // file.
  EXPECT_EQ(get("B").result, 1);
}

TEST_F(KeyIndexTest, AThirdKeyedFileHalts) {
  openRecords({recordText("A", "")});
  ConsoleCapture console;
  openDirect(21, "T.EXP");
  openDirect(22, "T.EXP");
  // Units 20 and 21 can both be keyed at once; a third STARTISAM halts.
  STARTISAM(kUnit);
  STARTISAM(21);
  const auto stopped = stopOf([] { STARTISAM(22); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->text, "Halt in STARTISAM");
  EXPECT_EQ(stopped->status, kExitFailure);
  EXPECT_EQ(console.out(), " *** ERROR *** No more ISAM style files can be opened\n");

  // Closing one frees its slot, and the file on its unit is closed too.
  ISAMCL(21, "KEEP");
  EXPECT_FALSE(units().isOpen(21));
  // ISAMOP gives 0 for the closed unit and 1 for the unit that took the freed slot.
  EXPECT_EQ(ISAMOP(21), 0);
  STARTISAM(22);
  EXPECT_EQ(ISAMOP(22), 1);
}

TEST_F(KeyIndexTest, RecordLimitIsEnforcedWhenIndexingAndAppending) {
  struct Case {
    int32_t records;
    bool append;
  };
  // 30001 records fail while indexing. 30000 index, but appending one more halts. Both cases put
  // the limit at 30000 records.
  for (const Case c : {Case{30001, false}, Case{30000, true}}) {
    SCOPED_TRACE(c.records);
    freshRun();
    std::vector<std::string> texts;
    for (int32_t i = 1; i <= c.records; ++i) texts.push_back(recordText("K" + std::to_string(i), ""));
    openRecords(texts);
    ConsoleCapture console;
    const auto stopped = stopOf([&] {
      STARTISAM(kUnit);
      if (c.append) WRITEXP(kUnit, "ONE MORE", "x");
    });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, "Halt in STARTISAM");
    EXPECT_TRUE(console.out().starts_with(" *** ERROR *** ")) << console.out();
    // The record count is unchanged in both cases, so a halted append writes nothing.
    EXPECT_EQ(units().recordCount(kUnit), c.records);
  }
}

}  // namespace
}  // namespace varn::test
