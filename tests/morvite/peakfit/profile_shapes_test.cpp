// Unit area over the offset and the symmetries of every profile function (double instantiation).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "peakfit/axial_divergence.h"
#include "peakfit/simpson_asymmetry.h"
#include "peakfit/symmetric_profiles.h"
#include "peakfit/tof_profiles.h"

namespace varn::morvite {
namespace {

struct AreaCase {
  std::string name;
  std::function<double(double)> profile;  // of the offset in the working unit
  double centre;                          // where the peak sits
  double scale;                           // its width, for the change of variable
  double tolerance;
};

// Integral over centre +- 10^4 scale, with x = centre + scale tan(u) so that Lorentzian tails are
// integrated as well as the core; Simpson's rule in u.
double area(const AreaCase& c) {
  const int intervals = 40000;
  const double limit = std::atan(1e4);
  const double step = 2 * limit / intervals;
  double sum = 0;
  for (int i = 0; i <= intervals; ++i) {
    const double u = -limit + step * i;
    const double secant = 1 / std::cos(u);
    const double weight = (i == 0 || i == intervals) ? 1 : (i % 2 == 1 ? 4 : 2);
    sum += weight * c.profile(c.centre + c.scale * std::tan(u)) * c.scale * secant * secant;
  }
  return sum * step / 3;
}

// sqrt(2 pi) held to eight digits limits the Gaussian forms to 1e-7. The Lorentzian tails beyond 10^4 widths (about
// 3e-5) and the pseudo-Voigt's floor on its Gaussian exponent (a constant of about 2e-9 / FW) limit the pseudo-Voigt
// forms to 1e-4.
TEST(ProfileShapes, UnitArea) {
  double gam = 4;
  const std::vector<AreaCase> cases = {
      {"Gaussian", [](double x) { return GAUPRF(x, 2.3).value; }, 0, 1.5, 1e-7},
      {"Lorentzian", [](double x) { return LORPRF(x, 0.7).value; }, 0, 0.35, 1e-4},
      {"pseudo-Voigt", [](double x) { return PSVPRF(x, 9.0, 4.0).value; }, 0, 4, 1e-4},
      {"pseudo-Voigt, nearly Gaussian", [](double x) { return PSVPRF(x, 9.0, 0.01).value; }, 0, 3, 1e-4},
      {"asymmetric Gaussian, 3 points", [](double x) { return SMGPRF(x, 8.0, 25.0).value; }, -4, 5, 1e-7},
      {"asymmetric Gaussian, 7 points", [](double x) { return SMGPRF(x, -30.0, 25.0).value; }, 15, 8, 1e-7},
      {"asymmetric pseudo-Voigt", [](double x) { return SMVPRF(x, 40.0, 16.0, 5.0).value; }, -20, 10, 1e-4},
      {"axial divergence at 20 degrees", [](double x) { return AXDPRF(x, 2000.0, 0.03, 0.02, 9.0, 4.0).value; }, -10, 8,
       1e-4},
      {"axial divergence at 160 degrees", [](double x) { return AXDPRF(x, 16000.0, 0.05, 0.01, 9.0, 4.0).value; }, 10,
       8, 1e-4},
      {"exponential pair with Gaussian", [](double t) { return EGAPRF(t, 0.2, 0.05, 25.0).value; }, 0, 10, 1e-7},
      {"exponential pair with pseudo-Voigt", [&gam](double t) { return EPVPRF(t, 0.3, 0.05, 25.0, gam).value; }, 0, 10,
       1e-4},
      {"moderator pulse with pseudo-Voigt", [](double t) { return MPVPRF(0.2, 0.03, 0.5, 25.0, 3.0, t).value; }, 10, 15,
       1e-4},
      {"moderator pulse without switch", [](double t) { return MPVPRF(0.5, 0.05, 0.0, 9.0, 1.0, t).value; }, 5, 8,
       1e-4},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(area(c), 1.0, c.tolerance);
  }
}

TEST(ProfileShapes, SymmetricFormsAreEven) {
  for (const double x : {0.3, 2.0, 7.5}) {
    SCOPED_TRACE(x);
    const auto gauss = GAUPRF(x, 4.0);
    const auto gaussMirror = GAUPRF(-x, 4.0);
    EXPECT_EQ(gauss.value, gaussMirror.value);
    EXPECT_EQ(gauss.deriv[0], -gaussMirror.deriv[0]);
    EXPECT_EQ(gauss.deriv[1], gaussMirror.deriv[1]);
    const auto lorentz = LORPRF(x, 3.0);
    EXPECT_EQ(lorentz.value, LORPRF(-x, 3.0).value);
    const auto psv = PSVPRF(x, 4.0, 3.0);
    const auto psvMirror = PSVPRF(-x, 4.0, 3.0);
    EXPECT_EQ(psv.value, psvMirror.value);
    EXPECT_EQ(psv.deriv[0], -psvMirror.deriv[0]);
    EXPECT_EQ(psv.deriv[2], psvMirror.deriv[2]);
  }
}

// The Simpson's-rule forms mirror under asy -> -asy; the exponential pairs under alp <-> bet.
TEST(ProfileShapes, AsymmetricFormsMirror) {
  for (const double x : {-12.0, -1.0, 3.0, 20.0}) {
    SCOPED_TRACE(x);
    for (const double asy : {6.0, 30.0}) {
      const auto g = SMGPRF(x, asy, 25.0);
      const auto gm = SMGPRF(-x, -asy, 25.0);
      EXPECT_DOUBLE_EQ(g.value, gm.value);
      EXPECT_DOUBLE_EQ(g.deriv[0], -gm.deriv[0]);
      EXPECT_DOUBLE_EQ(g.deriv[1], -gm.deriv[1]);
      const auto v = SMVPRF(x, asy, 16.0, 5.0);
      const auto vm = SMVPRF(-x, -asy, 16.0, 5.0);
      EXPECT_DOUBLE_EQ(v.value, vm.value);
      EXPECT_DOUBLE_EQ(v.deriv[3], vm.deriv[3]);
    }
    const auto e = EGAPRF(x, 0.3, 0.05, 25.0);
    const auto em = EGAPRF(-x, 0.05, 0.3, 25.0);
    EXPECT_NEAR(e.value, em.value, 1e-14);
    EXPECT_NEAR(e.deriv[0], -em.deriv[0], 1e-14);
    EXPECT_NEAR(e.deriv[1], em.deriv[2], 1e-12);
    double gam = 4;
    double gamMirror = 4;
    const auto p = EPVPRF(x, 0.3, 0.05, 25.0, gam);
    const auto pm = EPVPRF(-x, 0.05, 0.3, 25.0, gamMirror);
    EXPECT_NEAR(p.value, pm.value, 1e-12);
    EXPECT_NEAR(p.deriv[1], pm.deriv[2], 1e-10);
  }
}

// Axial divergence pulls the peak towards low angles below 90 degrees and towards high angles above:
// the profile at 2-theta mirrors into the one at 180 - 2-theta (up to the rounding of the degree
// trigonometry and of the two forms of the weight's denominator on either side of 45 degrees).
TEST(ProfileShapes, AxialDivergenceMirrorsAbout90Degrees) {
  for (const double tth : {2000.0, 6000.0, 8500.0}) {
    for (const double offset : {-15.0, -3.0, 4.0}) {
      SCOPED_TRACE(testing::Message() << "2-theta " << tth << " offset " << offset);
      const auto low = AXDPRF(offset, tth, 0.04, 0.02, 9.0, 4.0);
      const auto high = AXDPRF(-offset, 18000.0 - tth, 0.04, 0.02, 9.0, 4.0);
      EXPECT_NEAR(low.value, high.value, 1e-8);
      EXPECT_NEAR(low.deriv[0], -high.deriv[0], 1e-7);
      EXPECT_NEAR(low.deriv[1], high.deriv[1], 1e-6);
      EXPECT_NEAR(low.deriv[2], high.deriv[2], 1e-6);
    }
  }
}

}  // namespace
}  // namespace varn::morvite
