// BKGFUN: the suite's nine background functions, evaluated at one raw X of a histogram.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace varn {

// At most this many coefficients are used; a longer list is cut with a warning line.
inline constexpr int32_t kMaxBackgroundTerms = 36;

// histogramType's third letter ("T", "C", "E") selects how Q follows from x; for any other letter the
// Q of the previous call is used. xScale scales x in the cosine series of time-of-flight data.
// rangeMin..rangeMax is the range the coefficients were refined over. background is left as it is
// for an unknown type. Type 3, and type 9 with a non-positive x or rangeMin, stop the program.
void BKGFUN(std::string_view histogramType, float xScale, float diffractometerConstant, float wavelength,
            float rangeMin, float rangeMax, int32_t functionType, int32_t termCount,
            std::span<const float> coefficients, float x, float& background);

}  // namespace varn
