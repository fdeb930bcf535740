// Sine, cosine and tangent of angles in degrees and arcsine and arctangent in degrees, with the
// programs' single-precision factor.
#pragma once

namespace varn {

// The degree-to-radian factor as the programs hold it: 0.017453292 in single precision.
inline constexpr float kRadiansPerDegree = 0.017453292f;

float SIND(float degrees);
float COSD(float degrees);
float TAND(float degrees);

// Arcsine (the argument clamped to [-1, 1]) and arctangent in degrees: the radians divided by the factor.
float ASIND(float x);
float ATAND(float x);

}  // namespace varn
