// Tilt and azimuth of the diffraction vector in the frame of the sample, with their derivatives.
#pragma once

#include <array>
#include <cstdint>

namespace varn::goniocalc {

struct SampleAngles {
  float tilt = 0;                             // tilt from the sample's reference axis, degrees
  float azimuth = 0;                          // azimuth about that axis, degrees
  std::array<float, 3> tiltDerivatives{};     // d tilt / d (sample omega, chi, phi), times the degree factor
  std::array<float, 3> azimuthDerivatives{};  // d azimuth / d (sample omega, chi, phi), times the degree factor
};

// atan2(y, x) in degrees; 0 when both are 0.
float ATAN2D(float y, float x);
// arccos(x) in degrees; x is clamped to [-1, 1] so rounding near 0 or 180 degrees cannot give NaN.
float ACOSDR(float x);

// The current method: goniometer omega, chi, phi and azimuth.
SampleAngles SAMANG(float theta, const std::array<float, 4>& gonio, const std::array<float, 3>& sample,
                    int32_t thetaOmegaCoupled);
// The previous method, which ignores the azimuth: goniometer omega, chi, phi.
SampleAngles SAMANGO(float theta, const std::array<float, 3>& gonio, const std::array<float, 3>& sample,
                     int32_t thetaOmegaCoupled);

}  // namespace varn::goniocalc
