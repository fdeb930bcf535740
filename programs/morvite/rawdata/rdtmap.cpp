// RDTMAP: finds a TIME_MAP block and makes its map the current bank's scheme.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "header_scan.h"
#include "raw_reading.h"
#include "scheme_math.h"
#include "time_map.h"
#include "util/field_format.h"
#include "util/iofail.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// Each (10I8) record holds ten 8-column integers.
constexpr int32_t kValuesPerRecord = 10;
// A TIME_MAP block with this number serves a bank that asks for any map.
constexpr int32_t kAnyMap = 10;

// The block's values in (10I8) records after its header; a record that is missing or does not
// read ends the program with the I/O failure report.
std::vector<int32_t> mapValues(const RawDataFile& file, int64_t header, int32_t count) {
  // Value k is in record header + 1 + k / 10 at column offset 8·(k % 10); for example, k 23 is in
  // the third record after the header, at offset 24.
  std::vector<int32_t> values(static_cast<std::size_t>(count));
  for (int32_t k = 0; k < count; ++k) {
    const int64_t record = header + 1 + k / kValuesPerRecord;
    if (!file.records.has(record)) IOFAIL(kIosEnd, file.unit);
    const std::size_t at = static_cast<std::size_t>(k % kValuesPerRecord) * 8;
    if (!fmt::readInt(file.records.record(record).substr(at, 8), values[static_cast<std::size_t>(k)])) {
      IOFAIL(fmt::kBadFieldStatus, file.unit);
    }
  }
  return values;
}

// Why a map cannot serve as a bank's scheme, or empty when it can.
std::string mapFault(const std::vector<MapEntry>& entries, int64_t endTime, float clockWidth) {
  // The limit leaves room for the closing entry that RDTMAP adds after the map's own entries.
  if (entries.empty() || static_cast<int32_t>(entries.size()) > kMaxMapEntries - 1) {
    return "it must have 1 to " + std::to_string(kMaxMapEntries - 1) + " entries";
  }
  if (!(clockWidth > 0.0f) || !std::isfinite(clockWidth)) return "its clock width is not above 0";
  // Each step must be positive, and first channels and start times must rise strictly from one
  // entry to the next.
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (entries[k].step <= 0) return "a step is not above 0";
    if (k > 0 &&
        (entries[k].firstChannel <= entries[k - 1].firstChannel || entries[k].startTime <= entries[k - 1].startTime)) {
      return "its entries are out of order";
    }
  }
  if (endTime <= entries.back().startTime) return "its end time is not after its last entry";
  return "";
}

}  // namespace

// Scans headers from firstRecord, checks the block, then replaces the current map; on any error
// the current map is left as it was.
void RDTMAP(const RawDataFile& file, int64_t firstRecord, int32_t mapNumber, int32_t& coveredChannels, int32_t& error) {
  int64_t pos = firstRecord;
  BankHeader header;
  for (;;) {
    const ScanStep step = nextHeader(file, pos, header, error);
    if (step == ScanStep::EndOfFile) {
      error = 2;
      return;
    }
    if (step == ScanStep::Failed) return;
    // The first block that matches is taken, so a block numbered 10 that comes before mapNumber's
    // own block serves the bank.
    if (header.kind == HeaderKind::TimeMap && (header.number == mapNumber || header.number == kAnyMap)) break;
    pos = afterBlock(pos, header);
  }
  // The header's point count is the number of values: three per entry plus the end time. For
  // example, 7 gives 2 entries and 7 values read. A count out of range leaves the entries empty,
  // and mapFault then reports the entry count.
  const int32_t entryCount = header.points / 3;
  const float clockWidth = header.coefficients[0];
  std::vector<MapEntry> entries;
  int64_t endTime = 0;
  if (entryCount >= 1 && entryCount < kMaxMapEntries) {
    const std::vector<int32_t> values = mapValues(file, pos, 3 * entryCount + 1);
    for (int32_t k = 0; k < entryCount; ++k) {
      const auto at = static_cast<std::size_t>(3 * k);
      entries.push_back({values[at], values[at + 1], values[at + 2]});
    }
    endTime = values.back();
  }
  const std::string fault = mapFault(entries, endTime, clockWidth);
  const MapEntry last = entries.empty() ? MapEntry{} : entries.back();
  // Example: a last entry {first channel 101, start 5000, step 10} with end time 5100 gives (10 +
  // 99) / 10 = 10, so covered is 111.
  const int64_t covered =
      fault.empty() ? (last.step + endTime - last.startTime - 1) / last.step + last.firstChannel : 0;
  // Gives no value when the closing channel does not fit in an int32_t, and the map is then
  // refused.
  const auto closingChannel = truncatedInt(static_cast<double>(covered) + 1);
  if (!fault.empty() || !closingChannel) {
    const std::string why = fault.empty() ? "it covers too many channels" : fault;
    writeLineOrAbort(kConsoleOut,
                     " *** Time map " + std::to_string(header.number) + " cannot be used: " + why + " ***");
    error = 3;
    return;
  }
  TimeMap& map = timeMap();
  // The old map is cleared first so that no entries from an earlier, longer map remain past the
  // new closing entry.
  map = TimeMap{};
  map.scheme = "TIME";
  map.clockWidth = clockWidth;
  std::copy(entries.begin(), entries.end(), map.entries.begin());
  // The closing entry marks the end time with step 0; mapChannel treats a time beyond it as above
  // the map.
  map.entries[entries.size()] = {*closingChannel, static_cast<int32_t>(endTime), 0};
  map.entryCount = static_cast<int32_t>(entries.size()) + 1;
  // This is the closing entry's channel minus 1; in the example above it is 111.
  coveredChannels = *closingChannel - 1;
  error = 0;
}

}  // namespace varn::morvite
