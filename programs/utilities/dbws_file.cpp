// Reading DBWS data lines and laying out the converted raw data file.
#include "dbws_file.h"

#include "util/field_format.h"

namespace varn::dbwsconv {

namespace {
constexpr std::size_t kFieldWidth = 8;
}  // namespace

int32_t readDataLine(std::string_view line, std::array<int32_t, kCountsPerLine>& counts) {
  for (std::size_t k = 0; k < counts.size(); ++k) {
    // Clamping keeps substr in range on a short line: with 20 characters, field 2 reads columns 17
    // to 20 and fields 3 to 7 get an empty view.
    const std::size_t at = std::min(line.size(), k * kFieldWidth);
    if (!fmt::readInt(line.substr(at, kFieldWidth), counts[k])) return static_cast<int32_t>(k);
  }
  return kCountsPerLine;
}

std::vector<std::string> rawFileLines(const DbwsData& data) {
  // With 24 channels, (24 - 1) / 10 + 1 gives 3 records, so 30 places are written.
  const int32_t records = recordCount(data.channelCount);
  std::vector<std::string> lines = {fmt::write("(A)", {std::string_view(data.title)}),
                                    fmt::write("(A,2I5,A)", {"BANK 1 ", data.channelCount, records, " CONST"})};
  for (int32_t r = 0; r < records; ++r) {
    std::string record;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kCountsPerRecord); ++k) {
      const std::size_t place = static_cast<std::size_t>(r * kCountsPerRecord) + k;
      // Places past the counts are written as 0, while places past channelCount still take any
      // fields read of the line that ended the data.
      fmt::putI(record, place < data.counts.size() ? data.counts[place] : 0, static_cast<int>(kFieldWidth));
    }
    lines.push_back(record);
  }
  return lines;
}

}  // namespace varn::dbwsconv
