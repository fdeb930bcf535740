// The time map of a Model 6 clock, whose step grows with the time of flight.
#pragma once

#include <cstdint>

#include "time_map.h"

namespace varn::morvite {

enum class Log6Result { Complete, TooManyEntries, OutOfRange };

// Fills map (ticks of 0.1 microsecond) for pointCount points from startMicroseconds with clock factor 1024
// or 4096: channel 1 at trunc(10 * start), each channel's step (time / factor) + 1 ticks, a new entry
// where the step changes, closed by an entry at channel pointCount + 1. TooManyEntries leaves the map with
// the entries made; OutOfRange (a start or a time beyond 32-bit ticks, a count beyond any bank) leaves
// it empty.
Log6Result buildLog6Map(TimeMap& map, float startMicroseconds, int32_t clockFactor, int32_t pointCount);

}  // namespace varn::morvite
