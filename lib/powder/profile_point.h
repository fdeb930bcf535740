// One point of a histogram's profile as its profile file holds it.
#pragma once

#include <cstdint>

namespace varn {

struct ProfilePoint {
  int32_t code = 0;       // the point's code bits: excluded, weight dropped, reflection rows
  float position = 0.0f;  // microseconds, centidegrees or keV, as stored
  float observed = 0.0f;
  float calculated = 0.0f;
  float factor = 1.0f;      // the per-point factor of the plot; 1, as the weight, leaves a point as it is
  float subtracted = 0.0f;  // the part of the observed intensity to take off
  float weight = 1.0f;
  float spare = 0.0f;
  int32_t pairLow = 0, pairHigh = 0;  // an integer pair the file packs into one word
};

}  // namespace varn
