// Time maps read from TIME_MAP blocks: finding the map, its closing entry, short and refused maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morvite/rawdata/raw_file_fixture.h"
#include "rawdata/bin_schemes.h"
#include "rawdata/raw_reading.h"
#include "rawdata/time_map.h"
#include "support/stop_of.h"
#include "util/program_stop.h"

namespace varn::morvite {
namespace {

// Values of a map in (10I8) records.
std::vector<std::string> valueRecords(const std::vector<int>& values) {
  // Each value takes eight columns and ten fill a record; the last record may be shorter, and no
  // values give no records.
  std::vector<std::string> records;
  std::string record;
  for (std::size_t k = 0; k < values.size(); ++k) {
    char field[16];
    std::snprintf(field, sizeof field, "%8d", values[k]);
    record += field;
    if (k % 10 == 9 || k + 1 == values.size()) {
      records.push_back(record);
      record.clear();
    }
  }
  return records;
}

// A map block: header and value records.
std::vector<std::string> mapBlock(int number, const std::vector<int>& values, const std::string& clock = "1000") {
  std::vector<std::string> block = valueRecords(values);
  // The header is "TIME_MAP number valueCount recordCount TIME_MAP clock"; the record count is
  // taken before the header is inserted.
  block.insert(block.begin(), "TIME_MAP " + std::to_string(number) + " " + std::to_string(values.size()) + " " +
                                  std::to_string(block.size()) + " TIME_MAP " + clock);
  return block;
}

std::vector<std::string> fileWith(std::vector<std::vector<std::string>> blocks) {
  // The title always comes first; the blocks follow in the order given.
  std::vector<std::string> records = {"Time maps"};
  for (const auto& b : blocks) records.insert(records.end(), b.begin(), b.end());
  return records;
}

struct Read {
  int32_t error = -1;
  int32_t pointCount = -1;
  std::vector<float> x, y, var;
};

Read readBank(RawDataFile& file, int32_t bankNumber) {
  Read r;
  std::string title;
  // Every read here uses "PNT ", so the counts are divided by the widths from the map.
  RDBANK(file, bankNumber, "PNT ", title, r.pointCount, r.x, r.y, false, r.var, r.error);
  return r;
}

class TimeMapFile : public test::RawDataTest {};

// Two entries of (first channel, start time, step): channel 1 from 1000 by 10 and channel 5 from
// 1040 by 20, then the end time 1100.
const std::vector<int> kTwoEntries = {1, 1000, 10, 5, 1040, 20, 1100};

TEST_F(TimeMapFile, MapAfterTheBankWithItsClosingEntry) {
  std::vector<std::pair<int, int>> counts;
  for (int i = 1; i <= 9; ++i) counts.push_back({1, 10 * i});
  // Bank 1 names map 2, which comes after the bank's data on the file.
  RawDataFile file = open(fileWith({{"BANK 1 9 1 TIME_MAP 2"}, test::stdRecords(counts), mapBlock(2, kTwoEntries)}));
  const Read r = readBank(file, 1);
  ASSERT_EQ(r.error, 0);
  // Covered: (20 + 1100 - 1040 - 1) / 20 + 5 = 8 channels; the closing entry at 9 starts at the end time.
  EXPECT_EQ(r.x, (std::vector<float>{1000, 1010, 1020, 1030, 1040, 1060, 1080, 1100, 1100}));
  // Counts per unit width: 10 in the first entry, 20 in the second, and 1 for the closing channel.
  EXPECT_EQ(r.y, (std::vector<float>{1, 2, 3, 4, 2.5f, 3, 3.5f, 4, 90}));
  const TimeMap& map = timeMap();
  // Reading adds a closing third entry: channel 9, starting at the end time 1100, with step 0.
  ASSERT_EQ(map.entryCount, 3);
  EXPECT_EQ(map.scheme, "TIME");
  EXPECT_EQ(map.entries[2].firstChannel, 9);
  EXPECT_EQ(map.entries[2].startTime, 1100);
  EXPECT_EQ(map.entries[2].step, 0);
  const std::string bell = "\a";
  // Each warning line carries a bell character; the bank's 9 points are one more than the map's 8
  // channels.
  EXPECT_EQ(out(), " ******     WARNING       ******" + bell +
                       "\n This time map is smaller than the data set\n There are     9 data points\n"
                       " The time map can handle only     8 data points" +
                       bell + "\n The last    1 points will be ignored" + bell + "\n ******     WARNING       ******" +
                       bell + "\n");
}

TEST_F(TimeMapFile, MapNumberTenServesAnyBankWhenItComesFirst) {
  // The bank names map 3, but map 10 comes first and is used instead, giving positions 500 and 505
  // from its start 500 and step 5.
  RawDataFile file = open(fileWith({mapBlock(10, {1, 500, 5, 600}),
                                    mapBlock(3, kTwoEntries),
                                    {"BANK 1 2 1 TIME_MAP 3"},
                                    test::stdRecords({{1, 10}, {1, 20}})}));
  const Read r = readBank(file, 1);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(r.x, (std::vector<float>{500, 505}));
}

TEST_F(TimeMapFile, MissingMapRefusesTheBank) {
  RawDataFile file = open(fileWith({mapBlock(2, kTwoEntries),
                                    {"BANK 1 2 1 CONS 1000 5"},
                                    test::stdRecords({{1, 10}, {1, 20}}),
                                    {"BANK 2 2 1 TIME_MAP 3"},
                                    test::stdRecords({{1, 10}, {1, 20}})}));
  ASSERT_EQ(readBank(file, 1).error, 0);
  const Read r = readBank(file, 2);
  // Map 3 is absent: error 2, and the point count stays at the -1 it started with.
  EXPECT_EQ(r.error, 2);
  EXPECT_EQ(r.pointCount, -1);
  // The previous bank's scheme stays as it was.
  EXPECT_EQ(timeMap().scheme, "CONS");
  EXPECT_EQ(out(), " *** Time map 3 not found ***\n");
}

TEST_F(TimeMapFile, UnusableMapsAreRefused) {
  struct Case {
    std::vector<int> values;
    std::string clock;
    std::string why;
  };
  const std::vector<Case> cases = {
      {{1000, 10}, "1000", "it must have 1 to 2047 entries"},
      {{1, 1000, 0, 1100}, "1000", "a step is not above 0"},
      {{1, 1000, -5, 1100}, "1000", "a step is not above 0"},
      {{1, 1000, 10, 1100}, "0", "its clock width is not above 0"},
      {{1, 1000, 10, 1100}, "-1", "its clock width is not above 0"},
      {{1, 1000, 10, 5, 900, 10, 1100}, "1000", "its entries are out of order"},
      {{5, 1000, 10, 2, 1100, 10, 1200}, "1000", "its entries are out of order"},
      {{1, 1000, 10, 1000}, "1000", "its end time is not after its last entry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh console and a closed file in each case keep each message on its own and free the
    // unit.
    resetConsole();
    RawDataFile file = open(
        fileWith({{"BANK 1 2 1 TIME_MAP 1"}, test::stdRecords({{1, 10}, {1, 20}}), mapBlock(1, c.values, c.clock)}));
    EXPECT_EQ(readBank(file, 1).error, 3);
    EXPECT_EQ(out(), " *** Time map 1 cannot be used: " + c.why + " ***\n");
    closeRawFile(file);
  }
}

TEST_F(TimeMapFile, TooManyEntriesAreRefusedBeforeTheirValuesAreRead) {
  RawDataFile file = open(fileWith(
      {{"BANK 1 2 1 TIME_MAP 1"}, test::stdRecords({{1, 10}, {1, 20}}), {"TIME_MAP 1 6145 615 TIME_MAP 1000"}}));
  EXPECT_EQ(readBank(file, 1).error, 3);
}

TEST_F(TimeMapFile, TruncatedMapEndsTheProgram) {
  RawDataFile file = open(fileWith({{"BANK 1 2 1 TIME_MAP 1"},
                                    test::stdRecords({{1, 10}, {1, 20}}),
                                    {"TIME_MAP 1 31 4 TIME_MAP 1000"},
                                    valueRecords({1, 1000, 10, 5, 1040})}));
  const auto stopped = test::stopOf([&] { readBank(file, 1); });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->text, "");
  EXPECT_EQ(stopped->status, kExitFailure);
  // The end of the file stops the program with kExitFailure and the Fortran end-of-file number -1.
  EXPECT_EQ(out(), " FORTRAN error number  -1 on unit 11\n");
}

TEST_F(TimeMapFile, ClockWidthSetsTheTick) {
  // Ticks of an eighth of a unit: entries at 8000 ticks are 1000 units.
  RawDataFile file = open(fileWith(
      {mapBlock(1, {1, 8000, 80, 8160}, "125"), {"BANK 1 2 1 TIME_MAP 1"}, test::stdRecords({{1, 10}, {1, 20}})}));
  const Read r = readBank(file, 1);
  // Times are ticks × 125/1000: 8000 ticks give 1000, a step of 80 gives 10 and the end 8160 gives
  // 1020.
  EXPECT_EQ(r.x, (std::vector<float>{1000, 1010}));
  int32_t channel = 0, outsideBank = -1;
  float width = 0, start = 0;
  // POSCHN takes no map argument; it uses the time map left by the last RDBANK: 1015 lies in
  // channel 2, which starts at 1010 and is 10 wide.
  POSCHN(1015.0f, channel, width, start, outsideBank);
  EXPECT_EQ(channel, 2);
  EXPECT_FLOAT_EQ(start, 1010.0f);
  EXPECT_FLOAT_EQ(width, 10.0f);
}

}  // namespace
}  // namespace varn::morvite
