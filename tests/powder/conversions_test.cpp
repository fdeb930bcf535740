// The histogram kind from the type text and the conversions of a position to d-spacing and Q.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "powder/diffractometer_constants.h"
#include "powder/histogram_kind.h"

namespace varn {
namespace {

TEST(HistogramType, KindAndPowderFromTheTypeText) {
  struct Case {
    const char* type;
    HistogramKind kind;
    bool powder;
    float divisor;
  };
  for (const Case& c : {Case{"PNT ", HistogramKind::TimeOfFlight, true, 1000.0f},
                        Case{"PXC*", HistogramKind::ConstantWavelength, true, 100.0f},
                        Case{"PXE ", HistogramKind::EnergyDispersive, true, 1.0f},
                        Case{"SNT ", HistogramKind::TimeOfFlight, false, 1000.0f},
                        Case{"PX  ", HistogramKind::Unknown, true, 1.0f}, Case{"PX", HistogramKind::Unknown, true, 1.0f},
                        Case{"", HistogramKind::Unknown, false, 1.0f}}) {
    EXPECT_EQ(histogramKind(c.type), c.kind) << c.type;
    EXPECT_EQ(isPowderHistogram(c.type), c.powder) << c.type;
    EXPECT_EQ(filePositionDivisor(histogramKind(c.type)), c.divisor) << c.type;
  }
}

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
    EXPECT_NEAR(dSpacing(c.kind, c.position, c.constants), c.d, 2e-6 * std::max(1.0, c.d)) << c.what;
    EXPECT_NEAR(scatteringVector(c.kind, c.position, c.constants), c.Q, 2e-6 * std::max(1.0, c.Q)) << c.what;
  }
}

}  // namespace
}  // namespace varn
