// The histogram kind from the type text and the conversions of a position to d-spacing and Q.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "powder/diffractometer_constants.h"
#include "powder/histogram_kind.h"

namespace varn {
namespace {

// The first letter gives the sample (P or S) and the second the radiation (N or X). The third
// gives the kind (T, C or E), which needs both of the first two to be known, as "PX  " shows. The
// fourth is the state, copied as it stands. The divisor is 1000 for time of flight, 100 for
// constant wavelength and 1 otherwise.
TEST(HistogramType, EveryLetterOfTheTypeText) {
  struct Case {
    const char* type;
    Sample sample;
    Radiation radiation;
    HistogramKind kind;
    char state;
    float divisor;
  };
  using enum HistogramKind;
  for (const Case& c : {
           Case{"PNT ", Sample::Powder, Radiation::Neutron, TimeOfFlight, ' ', 1000.0f},
           Case{"PXC*", Sample::Powder, Radiation::Xray, ConstantWavelength, '*', 100.0f},
           Case{"PXE ", Sample::Powder, Radiation::Xray, EnergyDispersive, ' ', 1.0f},
           Case{"PNCD", Sample::Powder, Radiation::Neutron, ConstantWavelength, 'D', 100.0f},
           Case{"SNT ", Sample::SingleCrystal, Radiation::Neutron, TimeOfFlight, ' ', 1000.0f},
           Case{"SXCR", Sample::SingleCrystal, Radiation::Xray, ConstantWavelength, 'R', 100.0f},
           Case{"RSN ", Sample::Other, Radiation::Other, Unknown, ' ', 1.0f},
           Case{"pnt ", Sample::Other, Radiation::Other, Unknown, ' ', 1.0f},  // letters are upper case
           Case{"PX  ", Sample::Powder, Radiation::Xray, Unknown, ' ', 1.0f},
           Case{"PX", Sample::Powder, Radiation::Xray, Unknown, ' ', 1.0f},  // missing letters read as blank
           Case{"", Sample::Other, Radiation::Other, Unknown, ' ', 1.0f},
       }) {
    const HistogramType t = readHistogramType(c.type);
    EXPECT_EQ(t.sample, c.sample) << c.type;
    EXPECT_EQ(t.radiation, c.radiation) << c.type;
    EXPECT_EQ(t.kind, c.kind) << c.type;
    EXPECT_EQ(t.state, c.state) << c.type;
    // The shortcut readers must agree with the full reading of the same text.
    EXPECT_EQ(histogramKind(c.type), c.kind) << c.type;
    EXPECT_EQ(isPowderHistogram(c.type), c.sample == Sample::Powder) << c.type;
    EXPECT_EQ(filePositionDivisor(c.kind), c.divisor) << c.type;
  }
}

// The constants are given in order: a factor, DIFA, a zero shift subtracted from the position, and
// a wavelength or angle. At 90 degrees, d = 1.5406 / (2 sin 45°) = 1.089369 and Q = 2π / d =
// 5.767731. For time of flight, d = (3 − 0.5) / 5 = 0.5. For energy, d = 12.398 / (2 · 20 · sin
// 5°) ≈ 3.556. An unknown kind returns the position unchanged and Q = 0.
TEST(DiffractometerConstants, DSpacingAndScatteringVector) {
  struct Case {
    const char* what;
    HistogramKind kind;
    float position;
    DiffractometerConstants constants;
    double d, Q;  // worked out in double
  };
  // clang-format off
  const std::vector<Case> cases{
      {"2-theta 90 at 1.5406 A", HistogramKind::ConstantWavelength, 90.0f, {0, 0, 0, 1.5406f}, 1.089369, 5.767731},
      {"2-theta with a zero shift", HistogramKind::ConstantWavelength, 90.5f, {0, 0, 0.5f, 1.5406f}, 1.089369,
       5.767731},
      {"time of flight, DIFA 0", HistogramKind::TimeOfFlight, 3.0f, {5.0f, 0, 0.5f, 0}, 0.5, 12.566371},
      {"time of flight with DIFA", HistogramKind::TimeOfFlight, 3.0f, {5.0f, 0.002f, 0.5f, 0}, 0.4999000, 12.568883},
      {"energy at 2-theta 10", HistogramKind::EnergyDispersive, 20.0f, {0, 0, 0, 10.0f}, 3.556277, 1.766787},
      {"unknown kind", HistogramKind::Unknown, 20.0f, {1, 1, 0, 10.0f}, 20.0, 0.0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The tolerance is relative (2e-6 times the value) above 1 and absolute (2e-6) below 1. This
    // allows for float arithmetic against the expected values, which were worked out in double.
    EXPECT_NEAR(dSpacing(c.kind, c.position, c.constants), c.d, 2e-6 * std::max(1.0, c.d)) << c.what;
    EXPECT_NEAR(scatteringVector(c.kind, c.position, c.constants), c.Q, 2e-6 * std::max(1.0, c.Q)) << c.what;
  }
}

}  // namespace
}  // namespace varn
