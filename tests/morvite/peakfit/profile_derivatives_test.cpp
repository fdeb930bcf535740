// Every analytic derivative PRFVAL hands back against a central difference of its value, in the double
// instantiation, for every kind and profile type over a grid of parameters and offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "peakfit/prfval.h"

namespace varn::morvite {
namespace {

struct DerivativeCase {
  std::string name;
  std::string htype;
  int32_t itype;
  double tth;                  // centidegrees
  PeakSlots<double> peak;      // position first; every slot past the type's count is unused
  std::vector<double> points;  // x in the position unit
  double tolerance;            // relative, of the derivatives in double
  // Relative agreement of float with double. The pulse's second difference over rates 5% apart and the
  // axial-divergence weight near the peak angle at high 2-theta lose more digits in float.
  double floatTolerance = 2e-3;
};

double valueAt(const DerivativeCase& c, PeakSlots<double> peak, double x) {
  PeakSlots<double> unused{};
  double value = 0;
  PRFVAL(c.htype, c.tth, c.itype, peak, x - peak[0], value, unused);
  return value;
}

// Central differences at steps h and h/2, combined so that the h^2 error terms cancel.
double richardsonDifference(const DerivativeCase& c, std::size_t k, double x) {
  const auto central = [&](double h) {
    PeakSlots<double> up = c.peak;
    PeakSlots<double> down = c.peak;
    up[k] += h;
    down[k] -= h;
    return (valueAt(c, up, x) - valueAt(c, down, x)) / (2 * h);
  };
  // Peaks are narrow beside their position: the position step is finer.
  const double h = (k == 0 ? 1e-6 : 1e-4) * std::fabs(c.peak[k]);
  return (4 * central(h / 2) - central(h)) / 3;
}

// Offsets are kept away from the form switches (Simpson counts, the asymptotic erfc, the quadrature
// count and the inflection angle), where the value itself jumps.
const std::vector<DerivativeCase>& cases() {
  // clang-format off
  static const std::vector<DerivativeCase> all = {
      {"energy Gaussian", "PXE ", 1, 0, {20, 1, 0.01}, {19.85, 19.97, 20.0, 20.04, 20.2}, 1e-6},
      {"energy pseudo-Voigt", "PXE ", 2, 0, {20, 1, 0.01, 0.05}, {19.8, 19.97, 20.0, 20.06, 20.3}, 1e-6},
      {"wavelength Gaussian, 3 points", "PXC ", 1, 0, {30, 1, 10, 25}, {29.9, 29.97, 30.02, 30.08}, 1e-6},
      {"wavelength Gaussian, 7 points", "PNC ", 1, 0, {30, 1, -20, 25}, {29.85, 30.05, 30.12, 30.3}, 1e-6},
      {"wavelength pseudo-Voigt, h = 1", "PXC ", 2, 0, {30, 1, 4, 16, 5}, {29.8, 29.96, 30.03, 30.2}, 1e-6},
      {"wavelength pseudo-Voigt, h = 5", "PNC ", 2, 0, {30, 1, 30, 16, 5}, {29.65, 29.8, 29.9, 30.03}, 1e-6},
      {"axial divergence at 30 degrees", "PXC ", 3, 3000, {30, 1, 0.02, 0.015, 9, 4}, {29.9, 29.97, 30.02, 30.1},
       1e-6},
      {"axial divergence, detector higher", "PXC ", 4, 2000, {20, 1, 0.01, 0.03, 9, 4}, {19.8, 19.95, 20.01}, 1e-6},
      {"axial divergence above 90 degrees", "PNC ", 5, 12000, {120, 1, 0.02, 0.015, 9, 4},
       {119.9, 119.98, 120.03, 120.1}, 1e-6},
      {"axial divergence at 150 degrees", "PXC ", 3, 15000, {150, 1, 0.02, 0.015, 9, 4}, {149.9, 150.03, 150.1},
       1e-6, 1e-2},
      {"axial divergence at 150 degrees, sample higher", "PXC ", 3, 15000, {150, 1, 0.05, 0.01, 9, 4},
       {149.9, 150.03, 150.1}, 1e-6, 1e-2},
      {"axial divergence at low angle", "PXC ", 3, 800, {8, 1, 0.05, 0.04, 2500, 30}, {6.9, 7.6, 8.3}, 1e-6},
      {"axial divergence below the minimum angle", "PXC ", 3, 200, {2, 1, 0.05, 0.04, 2500, 30}, {1.2, 1.8, 2.3},
       1e-6},
      {"flight exponential Gaussian", "PNT ", 1, 0, {10, 1, 0.2, 0.05, 25}, {9.985, 9.996, 10.0, 10.003, 10.03}, 1e-5},
      {"flight moderator pulse", "PNT ", 2, 0, {10, 1, 0.2, 0.03, 0.5, 25, 3}, {9.992, 10.0, 10.01, 10.04}, 1e-5,
       1e-2},
      {"flight moderator pulse, no switch", "PNT ", 2, 0, {10, 1, 0.5, 0.05, 0, 9, 1}, {9.996, 10.005, 10.02}, 1e-5,
       1e-2},
      {"flight exponential pseudo-Voigt", "PNT ", 3, 0, {10, 1, 0.3, 0.05, 25, 4}, {9.99, 10.0, 10.004, 10.03}, 1e-5},
      {"flight exponential pseudo-Voigt, wide", "PNT ", 5, 0, {10, 1, 0.5, 0.08, 2, 15}, {9.98, 10.003, 10.05}, 1e-5},
  };
  // clang-format on
  return all;
}

struct Evaluation {
  double value = 0;
  PeakSlots<double> deriv{};
  double largest = 0;  // of the derivatives, for a floor on the small ones
};

Evaluation evaluate(const DerivativeCase& c, double x) {
  Evaluation e;
  PeakSlots<double> peak = c.peak;
  PRFVAL(c.htype, c.tth, c.itype, peak, x - peak[0], e.value, e.deriv);
  for (const double d : e.deriv) e.largest = std::max(e.largest, std::fabs(d));
  return e;
}

TEST(ProfileDerivatives, AgreeWithCentralDifferences) {
  for (const DerivativeCase& c : cases()) {
    SCOPED_TRACE(c.name);
    for (const double x : c.points) {
      SCOPED_TRACE(testing::Message() << "x " << x);
      const Evaluation e = evaluate(c, x);
      EXPECT_EQ(e.deriv[1], e.value);
      for (std::size_t k = 0; k < kPeakSlots; ++k) {
        if (k == 1 || c.peak[k] == 0) continue;
        const double numeric = richardsonDifference(c, k, x);
        SCOPED_TRACE(testing::Message() << "slot " << k + 1);
        // Relative to the derivative itself, with a floor for one that is small beside the others.
        EXPECT_NEAR(e.deriv[k], numeric, c.tolerance * std::max(std::fabs(numeric), 0.1 * e.largest));
      }
    }
  }
}

// The program's float instantiation follows the double one: same branches, same counts, float rounding.
TEST(ProfileDerivatives, FloatFollowsDouble) {
  for (const DerivativeCase& c : cases()) {
    SCOPED_TRACE(c.name);
    for (const double x : c.points) {
      SCOPED_TRACE(testing::Message() << "x " << x);
      const Evaluation e = evaluate(c, x);
      PeakSlots<float> peakFloat{};
      for (std::size_t k = 0; k < kPeakSlots; ++k) peakFloat[k] = static_cast<float>(c.peak[k]);
      PeakSlots<float> derivFloat{};
      float valueFloat = 0;
      PRFVAL(c.htype, static_cast<float>(c.tth), c.itype, peakFloat, static_cast<float>(x - c.peak[0]), valueFloat,
             derivFloat);
      EXPECT_NEAR(valueFloat, e.value, c.floatTolerance * e.value);
      for (std::size_t k = 0; k < kPeakSlots; ++k) {
        EXPECT_NEAR(derivFloat[k], e.deriv[k], c.floatTolerance * std::max(std::fabs(e.deriv[k]), 0.1 * e.largest))
            << "slot " << k + 1;
      }
    }
  }
}

}  // namespace
}  // namespace varn::morvite
