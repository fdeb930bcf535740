// The histogram profile file (.Pnn): opening it, one point through a record buffer, and a whole profile.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "plot/point_codes.h"
#include "powder/profile_point.h"

namespace varn::keldran {

// 512-byte records of 128 32-bit little-endian words; 14 points of 9 words each, words 127-128 unused.
inline constexpr int32_t kProfileRecordBytes = 512;
inline constexpr int32_t kPointsPerRecord = 14;
inline constexpr int32_t kWordsPerPoint = 9;
// The ninth word of a point packs a pair as pairHigh * kPairBase + pairLow.
inline constexpr int32_t kPairBase = 46340;

// Opens the profile file of histogram histogramNumber of the experiment of this stem; unit is the unit hint on entry
// and the unit on return. A file that cannot be opened ends the program through IOFAIL.
void OPNPRF(std::string_view stem, int32_t histogramNumber, int32_t& unit);

// Stops with the read error of the first record missing when the file open on unit holds fewer
// than pointCount points, as reading them would, but before memory is taken for a damaged point count.
void requireProfilePoints(int32_t unit, int32_t pointCount);

// Point pointNumber (from 1) of the file open on unit. A record that cannot be read ends the program.
ProfilePoint RDPPNT(int32_t unit, int32_t pointNumber);

// The arrays of a profile as read, each of pointCount elements.
struct ProfileArrays {
  std::span<int32_t> codes;
  std::span<float> positions, observed, calculated, factors, weights;
};

// Reads pointCount points: positions into plot units by the third letter of histogramType (T: microseconds to
// milliseconds, C: centidegrees to degrees), excluded points cleared, the subtracted part taken off,
// weights dropped where the code asks for it and the background is not refined. codeUnion collects the
// code words (the caller starts it at 0); hasCalculated is 1 when any calculated intensity is positive.
void RDPROF(int32_t experimentUnit, int32_t histogramNumber, std::string_view histogramType, int32_t unit,
            int32_t pointCount, const ProfileArrays& profile, int32_t& codeUnion, int32_t& hasCalculated);

}  // namespace varn::keldran
