// The Model 6 clock's time map: entries where the step, (time / factor) + 1 ticks, changes.
#include "log6_map.h"

#include <limits>

#include "scheme_math.h"

namespace varn::morvite {

Log6Result buildLog6Map(TimeMap& map, float startMicroseconds, int32_t clockFactor, int32_t pointCount) {
  map.entryCount = 0;
  const auto start = truncatedInt(10.0f * startMicroseconds);
  if (!start || pointCount < 0 || pointCount >= kMaxMapChannel) return Log6Result::OutOfRange;
  const auto fits = [](int64_t t) {
    return t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max();
  };
  int64_t time = *start;
  int64_t step = time / clockFactor + 1;
  map.entries[0] = {1, *start, static_cast<int32_t>(step)};
  int32_t count = 1;
  for (int32_t channel = 2; channel <= pointCount + 1; ++channel) {
    time += step;
    if (!fits(time)) {
      map.entryCount = 0;
      return Log6Result::OutOfRange;
    }
    const int64_t next = time / clockFactor + 1;
    // The closing entry is made at pointCount + 1 whether or not the step changes there.
    if (next == step && channel <= pointCount) continue;
    if (count == kMaxMapEntries) {
      map.entryCount = count;
      return Log6Result::TooManyEntries;
    }
    step = next;
    map.entries[static_cast<std::size_t>(count++)] = {channel, static_cast<int32_t>(time), static_cast<int32_t>(step)};
  }
  map.entryCount = count;
  return Log6Result::Complete;
}

}  // namespace varn::morvite
