// BKGFUN: the suite's nine background functions, evaluated at one raw X of a histogram.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace varn {

// At most this many coefficients are used; a longer list is cut with a warning line.
inline constexpr int32_t kMaxBackgroundTerms = 36;

// HTYPE's third letter ("T", "C", "E") selects how Q follows from X; for any other letter the Q of
// the previous call is used. XSCL scales X in the cosine series of time-of-flight data. TMIN..TMAX
// is the range the coefficients were refined over. BKG is left as it is for an unknown type.
// Type 3, and type 9 with a non-positive X or TMIN, stop the program.
void BKGFUN(std::string_view HTYPE, float XSCL, float DIFC, float WAVE, float TMIN, float TMAX, int32_t IBTYP,
            int32_t NBTRM, std::span<const float> BCOEF, float X, float& BKG);

}  // namespace varn
