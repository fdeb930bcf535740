// CHNPOS: a channel's position and width under the current bank's scheme.
#include <cmath>

#include "bin_schemes.h"
#include "scheme_math.h"
#include "time_map.h"
#include "util/degree_trig.h"
#include "util/pi.h"

namespace varn::morvite {

namespace {

// Beyond 2-theta 180 degrees: 170 degrees, flagged.
void beyondBackscattering(float& x, float& width, int32_t& noPosition) {
  x = 17000.0f;
  width = 1.0f;
  noPosition = 1;
}

void mapPosition(const TimeMap& map, int32_t channel, float& x, float& width, int32_t& noPosition) {
  const int32_t n = map.entryCount;
  if (n == 0 || channel < map.entries[0].firstChannel ||
      channel > map.entries[static_cast<std::size_t>(n - 1)].firstChannel) {
    x = 0.0f;
    noPosition = 1;
    return;
  }
  const MapEntry& e = map.entries[static_cast<std::size_t>(entryForChannel(map, channel))];
  const float perUnit = ticksPerUnit(map);
  const int64_t ticks = e.startTime + static_cast<int64_t>(channel - e.firstChannel) * e.step;
  x = static_cast<float>(ticks) / perUnit;
  width = static_cast<float>(e.step) / perUnit;
}

}  // namespace

void CHNPOS(int32_t channelNumber, float& x, float& width, int32_t& noPosition) {
  const TimeMap& map = timeMap();
  const std::string_view word = map.scheme;
  const float b1 = map.coefficients[0];
  const float b2 = map.coefficients[1];
  const float b3 = map.coefficients[2];
  const float b4 = map.coefficients[3];
  const auto i = static_cast<float>(channelNumber);
  noPosition = 0;
  if (word == "RALF") {
    // Positions of such banks come only from the layouts that carry them.
    noPosition = 1;
  } else if (word == "SLOG") {
    const float d = std::exp(std::log(b1) + i * b3);
    width = b3 * d;
    x = d - width / 2.0f;
    if (x > b2) noPosition = 1;
  } else if (word == "CONQ") {
    const float q = (i - 1.0f) * b2 + b1;
    const float s = q * b3 / (4.0f * kPiSingle);
    if (!(s < 1.0f)) return beyondBackscattering(x, width, noPosition);
    x = 200.0f * ASIND(s);
    width = 36000.0f * b3 * b2 / (4.0f * kPiSingle * kPiSingle * std::sqrt(1.0f - s * s));
  } else if (word == "COND") {
    const float d = b1 - (i - 1.0f) * b2;
    const float s = b3 / (2.0f * d);
    if (!(s < 1.0f)) return beyondBackscattering(x, width, noPosition);
    x = 200.0f * ASIND(s);
    // d(2-theta)/dd times the d step; the wavelength enters through s alone.
    width = 36000.0f * b2 * s / (kPiSingle * d * std::sqrt(1.0f - s * s));
  } else if (word == "LPSD") {
    const float v = (i - b2) * kPiSingle * b3 / 18000.0f;
    x = 100.0f * ATAND(v) + b1;
    width = b3 / (1.0f + v * v);
  } else if (word == "EDS ") {
    x = b1 + b2 * i + b3 * i * i + b4 * i * i * i;
    width = b2 + b3 * (2.0f * i + 1.0f) + b4 * (3.0f * i * i + 3.0f * i + 1.0f);
  } else {
    mapPosition(map, channelNumber, x, width, noPosition);
  }
  // Coefficients outside a formula's domain (a logarithm of 0, say) give no position.
  if (!std::isfinite(x)) {
    x = 0.0f;
    noPosition = 1;
  }
}

}  // namespace varn::morvite
