// The shared time-map record and the look-ups of an entry by channel and by time (binary searches).
#include "time_map.h"

#include <algorithm>

#include "util/run_state.h"

namespace varn::morvite {

// A function-local static, so there is one record for the whole program, built on first use.
TimeMap& timeMap() {
  static TimeMap map;
  return map;
}

// Assigning a default record restores a clock width of 100, no entries in use and a blank scheme
// word.
void resetTimeMap() { timeMap() = TimeMap{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("time map", resetTimeMap);
}  // namespace

// With the default clock width of 100 a tick is 0.1 units, so this gives 10 ticks per unit.
float ticksPerUnit(const TimeMap& map) { return 1000.0f / map.clockWidth; }

int32_t entryForChannel(const TimeMap& map, int32_t channel) {
  const auto first = map.entries.begin();
  const auto last = first + map.entryCount;
  // Entry 0 is never compared, so a channel below entry 1's first channel gives 0. With first
  // channels 1, 500 and 900, channel 700 gives 1 and channel 900 gives 2.
  const auto after =
      std::upper_bound(first + 1, last, channel, [](int32_t c, const MapEntry& e) { return c < e.firstChannel; });
  return static_cast<int32_t>(after - first) - 1;
}

int32_t entryBeforeTime(const TimeMap& map, int64_t ticks) {
  const auto first = map.entries.begin();
  const auto last = first + map.entryCount;
  // With starts 0, 1000 and 3000, ticks 1000 gives 0 and ticks 1001 gives 1, because only a start
  // strictly before ticks counts.
  const auto notBefore =
      std::lower_bound(first + 1, last, ticks, [](const MapEntry& e, int64_t t) { return e.startTime < t; });
  return static_cast<int32_t>(notBefore - first) - 1;
}

}  // namespace varn::morvite
