// Peak positions to d-spacing and back for each scan type, the derivative of the d-spacing, the clamp at
// 180 degrees and the letters neither routine knows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "peakfit/peak_positions.h"

namespace varn::morvite {
namespace {

struct Constants {
  std::string htype;
  float difc;
  float difa;
  float zero;
  float wave;
};

// Known d-spacings, the position found again from them, and the derivative against a central
// difference of POSTOD itself (for "C" the derivative is per radian of theta, the position in centidegrees).
TEST(PeakPositions, ToAndFromDSpacing) {
  struct Case {
    std::string name;
    Constants k;
    float pos;
    double dsp;          // expected d-spacing
    double dddpPerUnit;  // factor from dddp to the derivative by one position unit
  };
  const double perCentidegree = std::numbers::pi / 180.0 / 200.0;
  // clang-format off
  const std::vector<Case> cases = {
      {"time of flight, linear", {"PNT ", 10000, 0, 5, 0}, 20005, 2.0, 1},
      // difa*d^2 + difc*d + zero = pos: 10*4 + 5000*2 - 3 = 10037.
      {"time of flight, quadratic", {"PNT ", 5000, 10, -3, 0}, 10037, 2.0, 1},
      {"time of flight, negative difa", {"PXT ", 5000, -10, 0, 0}, 9960, 2.0, 1},
      // 2-theta 90 degrees: d = 0.7703 / sin 45.
      {"X-ray constant wavelength", {"PXC ", 1, 0, 0, 1.5406f}, 9000, 0.7703 / std::sin(std::numbers::pi / 4),
       perCentidegree},
      {"neutron constant wavelength, zero shift", {"PNC ", 1, 0, 20, 1.5f}, 6020, 0.75 / std::sin(std::numbers::pi / 6),
       perCentidegree},
      {"constant wavelength near 180", {"PXC ", 1, 0, 0, 1.5f}, 17900, 0.75 / std::sin(89.5 * std::numbers::pi / 180),
       perCentidegree},
      // Detector at 2-theta 20 degrees: d = 12.398 / (2 E sin 10).
      {"energy dispersive", {"PXE ", 0, 0, 0.5f, 20}, 40.5f, 12.398 / (80.0 * std::sin(std::numbers::pi / 18)), 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Constants& k = c.k;
    float dddp = 0;
    const float d = POSTOD(k.htype, k.difc, k.difa, k.zero, k.wave, c.pos, dddp);
    EXPECT_NEAR(d, c.dsp, 2e-6 * c.dsp);
    EXPECT_NEAR(DTOPOS(k.htype, k.difc, k.difa, k.zero, k.wave, d), c.pos, 2e-5 * c.pos);

    const float step = 1e-3f * c.pos;
    float unused = 0;
    const double slope = (static_cast<double>(POSTOD(k.htype, k.difc, k.difa, k.zero, k.wave, c.pos + step, unused)) -
                          POSTOD(k.htype, k.difc, k.difa, k.zero, k.wave, c.pos - step, unused)) /
                         (2.0 * step);
    EXPECT_NEAR(dddp * c.dddpPerUnit, slope, 1e-2 * std::abs(slope));
  }
}

// A d-spacing shorter than half the wavelength has no angle: the arcsine is clamped, 2-theta is 180 degrees.
TEST(PeakPositions, ConstantWavelengthClampsAt180Degrees) {
  for (const float dsp : {0.75f, 0.7f, 0.1f}) {
    SCOPED_TRACE(dsp);
    EXPECT_FLOAT_EQ(DTOPOS("PNC ", 1, 0, 0, 1.5f, dsp), 18000.0f);
    EXPECT_FLOAT_EQ(DTOPOS("PXC ", 1, 0, -12.5f, 1.5f, dsp), 18000.0f - 12.5f);
  }
}

// Only letter 3 counts: others give 0, DTOPOS without its zero point and POSTOD keeping dddp.
TEST(PeakPositions, UnknownScanLetterGivesZero) {
  for (const std::string htype : {"PXX ", "PTN ", "PN", ""}) {
    SCOPED_TRACE('"' + htype + '"');
    float dddp = 42;
    EXPECT_EQ(POSTOD(htype, 10000, 0, 5, 1.5f, 20000, dddp), 0.0f);
    EXPECT_EQ(dddp, 42.0f);
    EXPECT_EQ(DTOPOS(htype, 10000, 0, 5, 1.5f, 2), 0.0f);
  }
}

}  // namespace
}  // namespace varn::morvite
