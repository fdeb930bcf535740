// The sample angle calculation, current and previous method, in single precision as the results are printed.
#include "sample_angles.h"

#include <algorithm>
#include <cmath>

#include "util/degree_trig.h"

namespace varn::goniocalc {

namespace {

struct Vec {
  float x, y, z;
};

// Rotates the frame rather than the vector: at 90 degrees, (1, 0, 0) becomes (0, -1, 0).
Vec rotateAboutZ(Vec v, float angle) {
  const float c = COSD(angle), s = SIND(angle);
  return {c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
}

// Same sense about X: at 90 degrees, (0, 1, 0) becomes (0, 0, -1).
Vec rotateAboutX(Vec v, float angle) {
  const float c = COSD(angle), s = SIND(angle);
  return {v.x, c * v.y + s * v.z, -s * v.y + c * v.z};
}

// Goniometer chi and omega, then the sample's frame: the steps both methods share.
SampleAngles inSampleFrame(Vec v, float gx, float gw, const std::array<float, 3>& sample) {
  const float sw = sample[0], sx = sample[1], sp = sample[2];
  v = rotateAboutX(v, gx);
  // Successive rotations about Z add their angles, so goniometer omega and sample phi go in as one
  // rotation after chi.
  v = rotateAboutZ(v, gw + sp);
  const float x3 = v.x, y3 = v.y, z3 = v.z;
  const float csw = COSD(sw), ssw = SIND(sw), csx = COSD(sx), ssx = SIND(sx);

  SampleAngles r;
  const float cospsi = -ssw * x3 + csw * csx * y3 + csw * ssx * z3;
  r.tilt = ACOSDR(cospsi);

  // The azimuth's sine and cosine, each times the sine of the tilt.
  const float azimuthSine = csw * x3 + ssw * csx * y3 + ssw * ssx * z3;
  const float azimuthCosine = -ssx * y3 + csx * z3;
  const float sin2 = 1.0f - cospsi * cospsi;
  // Below a tilt sine of 0.001 (sin2 of 1e-6) k is 0, so the tilt derivatives come out 0 rather
  // than dividing by almost nothing near 0 or 180 degrees.
  const float k = sin2 > 1.0e-6f ? kRadiansPerDegree / std::sqrt(sin2) : 0.0f;
  r.tiltDerivatives = {k * azimuthSine, k * (csw * ssx * y3 - csw * csx * z3), k * (ssw * y3 + csw * csx * x3)};

  r.azimuth = ATAN2D(azimuthSine, azimuthCosine);
  const float q = (azimuthCosine * azimuthCosine + azimuthSine * azimuthSine) / kRadiansPerDegree;
  // The quotient (c ds - s dc) / (c^2 + s^2) is the derivative of atan2; when q is 1e-6 or less
  // the azimuth derivatives keep their default zeros.
  if (q > 1.0e-6f) {
    const std::array<float, 3> dAzimuthCosine = {0.0f, -(csx * y3 + ssx * z3), ssx * x3};
    const std::array<float, 3> dAzimuthSine = {csw * (ssx * z3 + csx * y3) - ssw * x3, ssw * (csx * z3 - ssx * y3),
                                               csw * y3 - ssw * csx * x3};
    for (int i = 0; i < 3; ++i)
      r.azimuthDerivatives[i] = (azimuthCosine * dAzimuthSine[i] - azimuthSine * dAzimuthCosine[i]) / q;
  }
  return r;
}

}  // namespace

float ATAN2D(float y, float x) {
  // Both zero returns 0 directly, so a vector with no component across the axis gets azimuth 0.
  if (y == 0.0f && x == 0.0f) return 0.0f;
  return std::atan2(y, x) / kRadiansPerDegree;
}

float ACOSDR(float x) { return std::acos(std::clamp(x, -1.0f, 1.0f)) / kRadiansPerDegree; }

SampleAngles SAMANG(float theta, const std::array<float, 4>& gonio, const std::array<float, 3>& sample,
                    int32_t thetaOmegaCoupled) {
  const float gw = gonio[0], gx = gonio[1], gp = gonio[2], ga = gonio[3];
  // The diffraction direction in the goniometer frame; azimuth ga 0 gives (-sin theta, cos theta,
  // 0).
  Vec v{-SIND(theta), COSD(theta) * COSD(ga), -COSD(theta) * SIND(ga)};
  v = rotateAboutZ(v, thetaOmegaCoupled == 1 ? gp + theta : gp);
  return inSampleFrame(v, gx, gw, sample);
}

SampleAngles SAMANGO(float theta, const std::array<float, 3>& gonio, const std::array<float, 3>& sample,
                     int32_t thetaOmegaCoupled) {
  const float gw = gonio[0], gx = gonio[1], gp = gonio[2];
  // With azimuth 0 both methods start from the same vector: uncoupled, rotating (-sin theta, cos
  // theta, 0) by gp gives (sin(gp - theta), cos(gp - theta), 0); coupled, rotating by gp + theta
  // gives (sin gp, cos gp, 0).
  const float a = thetaOmegaCoupled == 1 ? gp : gp - theta;
  return inSampleFrame(Vec{SIND(a), COSD(a), 0.0f}, gx, gw, sample);
}

}  // namespace varn::goniocalc
