// Degrees to centidegrees: the 2-theta unit of the profile functions and of the position conversions.
#pragma once

namespace varn::morvite {

inline constexpr float kCentidegrees = 100.0f;

}  // namespace varn::morvite
