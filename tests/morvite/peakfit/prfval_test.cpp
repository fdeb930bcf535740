// PRFVAL: dispatch by kind and type, working units, the zero profile for meaningless parameters and
// the stop on an unknown type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "peakfit/prfval.h"
#include "peakfit/simpson_asymmetry.h"
#include "peakfit/symmetric_profiles.h"
#include "peakfit/tof_profiles.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"

namespace varn::morvite {
namespace {

struct Evaluation {
  float value = 0;
  PeakSlots<float> deriv{};
};

Evaluation evaluate(std::string_view htype, int32_t itype, PeakSlots<float> peak, float dx, float tth = 0) {
  Evaluation e;
  e.deriv.fill(-99);  // anything PRFVAL leaves must read as 0
  PRFVAL(htype, tth, itype, peak, dx, e.value, e.deriv);
  return e;
}

TEST(Prfval, WorkingUnitsAndPositionDerivative) {
  // Constant wavelength: offset in centidegrees, position derivative 100 times the working one.
  const Evaluation cw = evaluate("PXC ", 1, {30, 5, 8, 25}, 0.04f);
  const auto smg = SMGPRF(4.0f, 8.0f, 25.0f);
  EXPECT_FLOAT_EQ(cw.value, smg.value);
  EXPECT_FLOAT_EQ(cw.deriv[0], 100 * smg.deriv[0]);
  EXPECT_FLOAT_EQ(cw.deriv[2], smg.deriv[1]);
  EXPECT_FLOAT_EQ(cw.deriv[3], smg.deriv[2]);
  // Time of flight: microseconds, 1000 times.
  const Evaluation tof = evaluate("PNT ", 1, {10, 5, 0.2f, 0.05f, 25}, 0.003f);
  const auto ega = EGAPRF(3.0f, 0.2f, 0.05f, 25.0f);
  EXPECT_FLOAT_EQ(tof.value, ega.value);
  EXPECT_FLOAT_EQ(tof.deriv[0], 1000 * ega.deriv[0]);
  EXPECT_FLOAT_EQ(tof.deriv[4], ega.deriv[3]);
  // Energy dispersive: keV unchanged.
  const Evaluation ed = evaluate("PXE ", 1, {20, 5, 0.01f}, 0.05f);
  const auto gauss = GAUPRF(0.05f, 0.01f);
  EXPECT_FLOAT_EQ(ed.value, gauss.value);
  EXPECT_FLOAT_EQ(ed.deriv[0], gauss.deriv[0]);
}

// Every type's position derivative has the sign of a derivative by the position: above the peak the
// profile grows as the peak moves up. The second element is the value; slots past the type are 0.
TEST(Prfval, DerivativeLayout) {
  struct Case {
    std::string htype;
    int32_t itype;
    PeakSlots<float> peak;
    float dx;
    float tth;
    std::size_t slots;
  };
  const std::vector<Case> cases = {
      {"PXE ", 1, {20, 1, 0.01f}, 0.05f, 0, 3},
      {"PXE ", 2, {20, 1, 0.01f, 0.05f}, 0.05f, 0, 4},
      {"PXC ", 1, {30, 1, 8, 25}, 0.1f, 0, 4},
      {"PNC ", 2, {30, 1, 8, 16, 5}, 0.1f, 0, 5},
      {"PXC ", 3, {30, 1, 0.02f, 0.015f, 9, 4}, 0.1f, 3010, 6},
      {"PNC ", 5, {30, 1, 0.02f, 0.015f, 9, 4}, 0.1f, 3010, 6},
      {"PNT ", 1, {10, 1, 0.2f, 0.05f, 25}, 0.01f, 0, 5},
      {"PNT ", 2, {10, 1, 0.2f, 0.03f, 0.5f, 25, 3}, 0.02f, 0, 7},
      {"PNT ", 4, {10, 1, 0.3f, 0.05f, 25, 4}, 0.02f, 0, 6},
      {"SXT ", 3, {10, 1, 0.3f, 0.05f, 25, 4}, 0.02f, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.htype + " type " + std::to_string(c.itype));
    const Evaluation e = evaluate(c.htype, c.itype, c.peak, c.dx, c.tth);
    EXPECT_GT(e.value, 0.0f);
    EXPECT_EQ(e.deriv[1], e.value);
    EXPECT_GT(e.deriv[0], 0.0f);
    for (std::size_t k = c.slots; k < kPeakSlots; ++k) EXPECT_EQ(e.deriv[k], 0.0f) << "slot " << k + 1;
  }
}

TEST(Prfval, OtherHistogramKindsComputeNothing) {
  const Evaluation e = evaluate("PNE ", 1, {20, 1, 0.01f}, 0.05f);
  EXPECT_EQ(e.value, 0.0f);
  for (const float d : e.deriv) EXPECT_EQ(d, 0.0f);
}

TEST(Prfval, TimeOfFlightKeepsTheRaisedWidth) {
  PeakSlots<float> peak{10, 1, 0.3f, 0.05f, 25, 0};
  float value = 0;
  PeakSlots<float> deriv{};
  PRFVAL("PNT ", 0.0f, 3, peak, 0.001f, value, deriv);
  EXPECT_EQ(peak[5], 0.1f);
}

// A variance or width of 0 or below, a rate of 0 or below, or a pulse whose denominators vanish give
// the zero profile with zero derivatives, never a not-a-number.
TEST(Prfval, MeaninglessParametersGiveTheZeroProfile) {
  struct Case {
    std::string name, htype;
    int32_t itype;
    PeakSlots<float> peak;
  };
  const std::vector<Case> cases = {
      {"Gaussian variance 0", "PXE ", 1, {20, 1, 0}},
      {"pseudo-Voigt variance below 0", "PXE ", 2, {20, 1, -0.01f, 0.05f}},
      {"pseudo-Voigt width below 0", "PXE ", 2, {20, 1, 0.01f, -0.05f}},
      {"asymmetric Gaussian variance 0", "PXC ", 1, {30, 1, 8, 0}},
      {"asymmetric pseudo-Voigt width 0", "PNC ", 2, {30, 1, 8, 4, -4.70964f}},
      {"axial divergence variance 0", "PXC ", 3, {30, 1, 0.02f, 0.015f, 0, 4}},
      {"axial divergence without heights, variance 0", "PXC ", 4, {30, 1, 0, 0, 0, 4}},
      {"exponential Gaussian rise 0", "PNT ", 1, {10, 1, 0, 0.05f, 25}},
      {"exponential Gaussian decay below 0", "PNT ", 1, {10, 1, 0.2f, -0.05f, 25}},
      {"exponential Gaussian variance 0", "PNT ", 1, {10, 1, 0.2f, 0.05f, 0}},
      {"pulse decay equal to rise", "PNT ", 2, {10, 1, 0.2f, 0.2f, 0.5f, 25, 3}},
      {"pulse decay at 1.05 rise", "PNT ", 2, {10, 1, 0.2f, 0.21f, 0.5f, 25, 3}},
      {"pulse variance 0", "PNT ", 2, {10, 1, 0.2f, 0.03f, 0.5f, 0, 3}},
      {"exponential pseudo-Voigt rise 0", "PNT ", 3, {10, 1, 0, 0.05f, 25, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const float dx : {-0.02f, 0.0f, 0.003f}) {
      const Evaluation e = evaluate(c.htype, c.itype, c.peak, dx, 3000);
      EXPECT_EQ(e.value, 0.0f);
      for (const float d : e.deriv) EXPECT_EQ(d, 0.0f);
    }
  }
}

TEST(Prfval, UnknownTypeStops) {
  for (const auto& [htype, itype] : {std::pair{"PXC ", 6}, std::pair{"PNC ", 6}, std::pair{"PXE ", 3},
                                     std::pair{"PNT ", 0}, std::pair{"PXC ", -1}}) {
    SCOPED_TRACE(htype + std::to_string(itype));
    test::ConsoleCapture console;
    const auto stopped = test::stopOf([&] { evaluate(htype, itype, {30, 1, 1, 1, 1, 1}, 0.0f); });
    ASSERT_TRUE(stopped) << "did not stop";
    EXPECT_EQ(stopped->text, "");
    EXPECT_EQ(stopped->status, kExitFailure);
    char expected[80];
    std::snprintf(expected, sizeof expected, " **** Unknown peak shape function%3d - Programmer error ****\n", itype);
    EXPECT_EQ(console.out(), expected);
  }
}

}  // namespace
}  // namespace varn::morvite
