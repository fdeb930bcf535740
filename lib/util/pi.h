// Pi in the precisions the programs compute with.
#pragma once

#include <numbers>

namespace varn {

// Pi as the programs write it, to eight figures, taken in the precision a computation runs in: in double
// that is 3.1415927 itself, not the nearest double to pi, and printed digits depend on the difference.
template <typename Real>
inline constexpr Real kPiAs = static_cast<Real>(3.1415927);

// Single precision: the float nearest pi.
inline constexpr float kPiSingle = kPiAs<float>;

// Pi to full double precision, for sums that run in double.
inline constexpr double kPiDouble = std::numbers::pi;

}  // namespace varn
