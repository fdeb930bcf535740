// Sine, cosine and tangent of angles in degrees, with the programs' single-precision factor.
#pragma once

namespace varn {

// The degree-to-radian factor as the programs hold it: 0.017453292 in single precision.
inline constexpr float kRadiansPerDegree = 0.017453292f;

float SIND(float degrees);
float COSD(float degrees);
float TAND(float degrees);

}  // namespace varn
