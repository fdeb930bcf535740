// DBWS data files and their conversion into a raw data file of one bank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varn::dbwsconv {

inline constexpr int32_t kCountsPerLine = 8;
inline constexpr int32_t kCountsPerRecord = 10;
// The program holds 8000 counts: 1000 data lines.
inline constexpr int32_t kMaxDataLines = 1000;
// The range the raw file's STD layout reads back: six columns after the counter field.
inline constexpr int32_t kLowestCount = -99999;
inline constexpr int32_t kHighestCount = 999999;

// One (8I8) data line: blanks ignored, blank and missing fields 0, columns past 64 ignored.
// Returns the fields read before the first that does not read (8 for a data line).
int32_t readDataLine(std::string_view line, std::array<int32_t, kCountsPerLine>& counts);

struct DbwsData {
  std::string title;            // line 1, 80 characters
  std::vector<int32_t> counts;  // the data lines' counts, then the fields read of a line that ended the data
  int32_t channelCount = 0;     // counts of whole data lines
};

// The number of data records that carry channelCount counts, ten to a record.
inline int32_t recordCount(int32_t channelCount) { return (channelCount - 1) / kCountsPerRecord + 1; }

// The raw data file's lines: the title, "BANK 1 " with the channel and record counts in I5 and
// " CONST", then the records of ten counts (10I8), the last filled from what the counts hold past the
// channel count, else zeros.
std::vector<std::string> rawFileLines(const DbwsData& data);

}  // namespace varn::dbwsconv
