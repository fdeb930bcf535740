// POSCHN: the channel holding a position under the current bank's scheme.
#include <cmath>
#include <cstdlib>

#include "bin_schemes.h"
#include "scheme_math.h"
#include "time_map.h"
#include "util/degree_trig.h"
#include "util/pi.h"

namespace varn::morvite {

namespace {

// The EDS search gives up after this many steps.
constexpr int kEdsSteps = 100;
// The channel reported for a time beyond the end of a map.
constexpr int32_t kAboveMap = 100000;

// The current map's four coefficients under the names the scheme formulas use.
struct Coefficients {
  float b1, b2, b3, b4;
};

// Marks the position outside the bank; the channel is 0 unless a caller gives one.
void outside(int32_t& channelNumber, int32_t& outsideBank, int32_t channel = 0) {
  channelNumber = channel;
  outsideBank = 1;
}

// Sets channelNumber from a computed channel, or flags the position when that is no channel at all.
void setChannel(std::optional<int32_t> channel, int32_t& channelNumber, int32_t& outsideBank) {
  // An empty optional means the computed value gave no integer channel.
  if (channel) {
    channelNumber = *channel;
  } else {
    outside(channelNumber, outsideBank);
  }
}

// RALF works on the position in 32nds: channels are linear from b1 in steps of b2 up to b3, and
// logarithmic with ratio b4 beyond it. Example: b1 64, b2 2, x 3 gives j 96, channel trunc(32 / 2
// + 1) = 17 and channelStart (64 + 16 * 2) / 32 = 3.
void ralfChannel(const Coefficients& c, float x, int32_t& channelNumber, float& width, float& channelStart,
                 int32_t& outsideBank) {
  width = 1.0f;
  const auto j = nearestInt(32.0f * x);
  const auto linearStart = truncatedInt(c.b1);
  const auto linearEnd = truncatedInt(c.b3);
  if (!j || !linearStart || !linearEnd || *j < *linearStart) return outside(channelNumber, outsideBank);
  const auto fj = static_cast<float>(*j);
  if (*j <= *linearEnd) {
    setChannel(truncatedInt((fj - c.b1) / c.b2 + 1.0f), channelNumber, outsideBank);
    if (outsideBank == 0) channelStart = (c.b1 + static_cast<float>(channelNumber - 1) * c.b2) / 32.0f;
    return;
  }
  // On the logarithmic part the width stays 1 and channelStart is the position itself.
  const auto logPart = nearestInt(std::log(fj / c.b3) / c.b4);
  const auto linearChannels = truncatedInt((c.b3 - c.b1) / c.b2);
  if (!logPart || !linearChannels) return outside(channelNumber, outsideBank);
  setChannel(truncatedInt(static_cast<double>(*logPart) + *linearChannels - 1), channelNumber, outsideBank);
  channelStart = x;
}

// The difference b2 + b3(2i+1) + b4(3i²+3i+1) is f(i+1) - f(i) for f(i) = b1 + b2·i + b3·i² +
// b4·i³.
float edsWidth(const Coefficients& c, int32_t channel) {
  const auto i = static_cast<float>(channel);
  return c.b2 + c.b3 * (2.0f * i + 1.0f) + c.b4 * (3.0f * i * i + 3.0f * i + 1.0f);
}

// Solves x = b1 + b2·i + b3·i² + b4·i³ for i by repeated substitution from the linear guess,
// accepting i once the next guess is within 1 of it; 100 steps or a guess that is no integer put
// the position outside.
void edsChannel(const Coefficients& c, float x, int32_t& channelNumber, float& width, int32_t& outsideBank) {
  auto i = truncatedInt((x - c.b1) / c.b2);
  for (int step = 0; i && step < kEdsSteps; ++step) {
    const auto fi = static_cast<float>(*i);
    const auto next = nearestInt(((x - c.b1) - c.b3 * fi * fi - c.b4 * fi * fi * fi) / c.b2);
    if (!next) break;
    if (std::abs(static_cast<int64_t>(*next) - *i) <= 1) {
      channelNumber = *i;
      width = edsWidth(c, channelNumber);
      return;
    }
    i = next;
  }
  outside(channelNumber, outsideBank);
}

// Converts x to clock ticks, rounding by adding 0.5, and caps it at 1.1 times the closing entry's
// start so a very large x still reaches the above-map case with a finite value.
void mapChannel(const TimeMap& map, float x, int32_t& channelNumber, float& width, float& channelStart,
                int32_t& outsideBank) {
  const int32_t n = map.entryCount;
  width = 0.0f;
  if (n == 0) return outside(channelNumber, outsideBank);
  const float perUnit = ticksPerUnit(map);
  const MapEntry& lastEntry = map.entries[static_cast<std::size_t>(n - 1)];
  float t = x * perUnit + 0.5f;
  const float cap = 1.1f * static_cast<float>(lastEntry.startTime);
  if (t > cap) t = cap;
  if (!std::isfinite(t) || t < static_cast<float>(map.entries[0].startTime)) return outside(channelNumber, outsideBank);
  const auto j = static_cast<int64_t>(t);
  if (j < map.entries[0].startTime) return outside(channelNumber, outsideBank);
  // A time past the closing entry gives channel 100000 with outsideBank set.
  if (j > lastEntry.startTime) return outside(channelNumber, outsideBank, kAboveMap);
  // Example: an entry {first channel 1, start 1000, step 10} and j 1035 give 3 steps, channel 4, a
  // channel start of 1030 ticks and a width of 10 ticks, both divided by ticksPerUnit.
  const MapEntry& e = map.entries[static_cast<std::size_t>(entryBeforeTime(map, j))];
  if (e.step <= 0) return outside(channelNumber, outsideBank);
  const int64_t steps = (j - e.startTime) / e.step;
  const auto channel = truncatedInt(static_cast<double>(e.firstChannel + steps));
  if (!channel) return outside(channelNumber, outsideBank);
  channelNumber = *channel;
  channelStart = static_cast<float>(e.startTime + steps * e.step) / perUnit;
  width = static_cast<float>(e.step) / perUnit;
}

}  // namespace

// Dispatches on the map's scheme word; a word none of the branches names, such as the "TIME" that
// RDTMAP sets, is looked up in the time map. channelStart is set only by the RALF and map lookups.
void POSCHN(float x, int32_t& channelNumber, float& width, float& channelStart, int32_t& outsideBank) {
  const TimeMap& map = timeMap();
  const std::string_view word = map.scheme;
  const Coefficients c{map.coefficients[0], map.coefficients[1], map.coefficients[2], map.coefficients[3]};
  outsideBank = 0;
  if (word == "RALF") {
    ralfChannel(c, x, channelNumber, width, channelStart, outsideBank);
  } else if (word == "LPSD") {
    // The channel is tan((x - b1) / 100 degrees) · 18000 / (π·b3) + b2, and the width is b3 / (1 +
    // v²) at the channel found.
    setChannel(truncatedInt(18000.0f * TAND((x - c.b1) / 100.0f) / (kPiSingle * c.b3) + c.b2), channelNumber,
               outsideBank);
    const float v = (static_cast<float>(channelNumber) - c.b2) * kPiSingle * c.b3 / 18000.0f;
    width = c.b3 / (1.0f + v * v);
  } else if (word == "CONQ") {
    // Channels run linearly in q = 4π·SIND(x/200)/b3, from b1 in steps of b2.
    const float q = 4.0f * kPiSingle * SIND(x / 200.0f) / c.b3;
    setChannel(truncatedInt((q - c.b1) / c.b2 + 1.0f), channelNumber, outsideBank);
    const float s = q * c.b3 / (4.0f * kPiSingle);
    width = 36000.0f * c.b3 * c.b2 / (4.0f * kPiSingle * kPiSingle * std::sqrt(1.0f - s * s));
  } else if (word == "COND") {
    // Here d = b3 / (2·SIND(x/200)), and the channels count down from b1 in d, in steps of b2.
    const float d = c.b3 / (2.0f * SIND(x / 200.0f));
    setChannel(truncatedInt((c.b1 - d) / c.b2 + 1.0f), channelNumber, outsideBank);
    const float s = c.b3 / (2.0f * d);
    width = 36000.0f * c.b2 * s / (kPiSingle * d * std::sqrt(1.0f - s * s));
  } else if (word == "EDS ") {
    edsChannel(c, x, channelNumber, width, outsideBank);
  } else if (word == "SLOG") {
    // The channel is the nearest integer to ln(x / b1) / b3, and the width is x·b3.
    setChannel(nearestInt((std::log(x) - std::log(c.b1)) / c.b3), channelNumber, outsideBank);
    width = x * c.b3;
  } else {
    mapChannel(map, x, channelNumber, width, channelStart, outsideBank);
  }
}

}  // namespace varn::morvite
