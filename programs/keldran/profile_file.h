// The histogram profile file (.Pnn): opening it, one point through a record buffer, and a whole profile.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "powder/profile_point.h"
#include "plot/point_codes.h"

namespace varn::keldran {

// 512-byte records of 128 32-bit little-endian words; 14 points of 9 words each, words 127-128 unused.
inline constexpr int32_t kProfileRecordBytes = 512;
inline constexpr int32_t kPointsPerRecord = 14;
inline constexpr int32_t kWordsPerPoint = 9;
// The ninth word of a point packs a pair as IPHI * kPairBase + IPLO.
inline constexpr int32_t kPairBase = 46340;

// Opens the profile file of histogram IHST of the experiment open on IEXP; IUNIT is the unit hint on
// entry and the unit on return. A file that cannot be opened ends the program through IOFAIL.
void OPNPRF(int32_t IEXP, int32_t IHST, int32_t& IUNIT);

// Stops with the read error of the first record missing when the file open on IUNIT holds fewer
// than NPNT points, as reading them would, but before memory is taken for a damaged point count.
void requireProfilePoints(int32_t IUNIT, int32_t NPNT);

// Point IPT (from 1) of the file open on IUNIT. A record that cannot be read ends the program.
ProfilePoint RDPPNT(int32_t IUNIT, int32_t IPT);

// The arrays of a profile as read, each of NPNT elements.
struct ProfileArrays {
  std::span<int32_t> codes;
  std::span<float> positions, observed, calculated, factors, weights;
};

// Reads NPNT points: positions into plot units by the third letter of HTYP (T: microseconds to
// milliseconds, C: centidegrees to degrees), excluded points cleared, the subtracted part taken off,
// weights dropped where the code asks for it and the background is not refined. ICODOR collects the
// code words (the caller starts it at 0); ICALAV is 1 when any calculated intensity is positive.
void RDPROF(int32_t IEXP, int32_t IHST, std::string_view HTYP, int32_t IUNIT, int32_t NPNT,
            const ProfileArrays& profile, int32_t& ICODOR, int32_t& ICALAV);

}  // namespace varn::keldran
