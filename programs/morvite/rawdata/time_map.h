// TMAPCOM: the bin scheme of the bank read last, shared by the reader and the position mapping.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn::morvite {

// Entries of a time map, the closing entry included.
inline constexpr int32_t kMaxMapEntries = 2048;

// A channel count no scheme builds a map for: far beyond the largest bank (90000 points).
inline constexpr int32_t kMaxMapChannel = 1000000;

struct MapEntry {
  int32_t firstChannel = 0;  // C
  int32_t startTime = 0;     // T, in clock ticks
  int32_t step = 0;          // S, ticks per channel
};

struct TimeMap {
  float clockWidth = 100.0f;  // one tick is clockWidth/1000 position units
  int32_t entryCount = 0;     // entries in use; the last one closes the map
  std::array<MapEntry, kMaxMapEntries> entries{};
  std::string scheme = "    ";  // the 4-character scheme word
  std::array<float, 4> coefficients{};
};

// The one record of the current bank's scheme.
TimeMap& timeMap();

// Back to the start-of-run record (no scheme, empty map).
void resetTimeMap();

// Ticks per position unit.
float ticksPerUnit(const TimeMap& map);

// Index of the last entry whose first channel is at most channel (entries ordered; at least one
// entry, and channel not below the first entry's).
int32_t entryForChannel(const TimeMap& map, int32_t channel);

// Index of the last entry whose start lies before ticks, or 0 when none does.
int32_t entryBeforeTime(const TimeMap& map, int64_t ticks);

}  // namespace varn::morvite
