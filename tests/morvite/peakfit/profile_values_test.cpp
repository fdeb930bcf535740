// Profile values against reference convolutions, and the values the profiles take at their edges.
#include <gtest/gtest.h>

#include <cmath>

#include "peakfit/axial_divergence.h"
#include "peakfit/simpson_asymmetry.h"
#include "peakfit/symmetric_profiles.h"
#include "peakfit/tof_profiles.h"
#include "profile_oracle.h"

namespace varn::morvite {
namespace {

// Narrows a double oracle value to float, so each profile is also run in its float instantiation
// against the same expected value.
float f(double x) { return static_cast<float>(x); }

// The double instantiation carries the program's eight-digit constants; float keeps about five digits.
TEST(ProfileValues, MatchReferenceConvolutions) {
  // Tolerances are relative to the expected value: 1e-6 for the double instantiation and 2e-5 for
  // the float one.
  for (const auto& [x, sig, gam, expected] : oracle::kPseudoVoigt) {
    SCOPED_TRACE(testing::Message() << "pseudo-Voigt at " << x);
    EXPECT_NEAR(PSVPRF(x, sig, gam).value, expected, 1e-6 * expected);
    EXPECT_NEAR(PSVPRF(f(x), f(sig), f(gam)).value, expected, 2e-5 * expected);
  }
  for (const auto& [t, alp, bet, sig, expected] : oracle::kExponentialGaussian) {
    SCOPED_TRACE(testing::Message() << "exponential Gaussian at " << t);
    EXPECT_NEAR(EGAPRF(t, alp, bet, sig).value, expected, 1e-6 * expected);
    EXPECT_NEAR(EGAPRF(f(t), f(alp), f(bet), f(sig)).value, expected, 2e-5 * expected);
  }
  for (const auto& [t, alp, bet, sig, gam, expected] : oracle::kExponentialPseudoVoigt) {
    SCOPED_TRACE(testing::Message() << "exponential pseudo-Voigt at " << t);
    // The structured bindings alias a const element, and EPVPRF takes gam by non-const reference
    // (see Floors), so gam is copied into g and gf before each call.
    double g = gam;
    float gf = f(gam);
    EXPECT_NEAR(EPVPRF(t, alp, bet, sig, g).value, expected, 1e-6 * expected);
    EXPECT_NEAR(EPVPRF(f(t), f(alp), f(bet), f(sig), gf).value, expected, 2e-5 * expected);
  }
  // MPVPRF takes the time last, unlike EGAPRF and EPVPRF, which take it first.
  for (const auto& [alp, bet, rat, sig, gam, t, expected] : oracle::kPulsePseudoVoigt) {
    SCOPED_TRACE(testing::Message() << "moderator pulse at " << t);
    EXPECT_NEAR(MPVPRF(alp, bet, rat, sig, gam, t).value, expected, 1e-6 * expected);
    // The three alpha terms of the pulse form a second difference over rates 5% apart: in float it
    // keeps about three digits where the pulse has barely begun.
    EXPECT_NEAR(MPVPRF(f(alp), f(bet), f(rat), f(sig), f(gam), f(t)).value, expected, 5e-3 * expected);
  }
}

// With the width argument 1, the points 10.01 and 9.99 lie on either side of the ten-width cutoff;
// past it, the value and both derivatives are exactly zero, not merely tiny.
TEST(ProfileValues, GaussianBeyondTenSigmaIsExactlyZero) {
  const auto g = GAUPRF(10.01f, 1.0f);
  EXPECT_EQ(g.value, 0.0f);
  EXPECT_EQ(g.deriv[0], 0.0f);
  EXPECT_EQ(g.deriv[1], 0.0f);
  EXPECT_GT(GAUPRF(9.99f, 1.0f).value, 0.0f);
}

// At zero width the value and the first derivative are 0. The width derivative stays finite: for x
// = 2 it is 2 / (4 pi), about 0.159, and at x = 0 it is 0.
TEST(ProfileValues, LorentzianOfZeroWidth) {
  const auto l = LORPRF(2.0f, 0.0f);
  EXPECT_EQ(l.value, 0.0f);
  EXPECT_EQ(l.deriv[0], 0.0f);
  EXPECT_FLOAT_EQ(l.deriv[1], 2.0f / (3.1415927f * 4.0f));
  EXPECT_EQ(LORPRF(0.0f, 0.0f).deriv[1], 0.0f);
  // A positive width as small as 4e-6 still gives an exact zero in float at x = 2.
  EXPECT_EQ(LORPRF(2.0f, 4.0e-6f).value, 0.0f);
}

// The interval expectations fit 2.5 times the argument, truncated, with at least 1 and at most
// 10000. For example, 0.79 gives 1.975 and so 1, 0.8 gives 2, and 3999 gives 9997.5 and so 9997.
// Huge and infinite arguments stop at the cap.
TEST(ProfileValues, SimpsonPointCounts) {
  EXPECT_EQ(gaussianSimpsonPoints(2.5f), 3);
  EXPECT_EQ(gaussianSimpsonPoints(2.51f), 5);
  EXPECT_EQ(gaussianSimpsonPoints(3.5f), 5);
  EXPECT_EQ(gaussianSimpsonPoints(3.51f), 7);
  EXPECT_EQ(pseudoVoigtSimpsonIntervals(0.0f), 1);
  EXPECT_EQ(pseudoVoigtSimpsonIntervals(0.79f), 1);
  EXPECT_EQ(pseudoVoigtSimpsonIntervals(0.8f), 2);
  EXPECT_EQ(pseudoVoigtSimpsonIntervals(3999.0f), 9997);
  EXPECT_EQ(pseudoVoigtSimpsonIntervals(1.0e30f), 10000);
  EXPECT_EQ(pseudoVoigtSimpsonIntervals(INFINITY), 10000);
}

// The points are on both sides of the centre and at it. EXPECT_FLOAT_EQ allows a few ulps, so the
// reduction need not be bit-exact.
TEST(ProfileValues, AsymmetryOfZeroGivesTheSymmetricForm) {
  for (const float x : {-6.0f, 0.0f, 2.5f}) {
    EXPECT_FLOAT_EQ(SMVPRF(x, 0.0f, 16.0f, 5.0f).value, PSVPRF(x, 16.0f, 5.0f).value);
    EXPECT_FLOAT_EQ(SMGPRF(x, 0.0f, 16.0f).value, GAUPRF(x, 16.0f).value);
  }
}

// The tilt term in deriv[1] and deriv[2] is +0.002 for offsets -5 and 3 but -0.002 for 3001, which
// lies past the second argument, 3000.
TEST(ProfileValues, AxialDivergenceWithoutHeights) {
  for (const auto& [offset, tilt] : {std::pair{-5.0f, 0.002f}, std::pair{3.0f, 0.002f}, std::pair{3001.0f, -0.002f}}) {
    SCOPED_TRACE(offset);
    const auto p = AXDPRF(offset, 3000.0f, 0.0f, 0.0f, 9.0f, 4.0f);
    const auto psv = PSVPRF(offset, 9.0f, 4.0f);
    // The value and the width derivatives are compared bit for bit. Only the position derivative
    // changes sign.
    EXPECT_EQ(p.value, psv.value);
    EXPECT_EQ(p.deriv[0], -psv.deriv[0]);
    EXPECT_EQ(p.deriv[1], tilt);
    EXPECT_EQ(p.deriv[2], tilt);
    EXPECT_EQ(p.deriv[3], psv.deriv[1]);
    EXPECT_EQ(p.deriv[4], psv.deriv[2]);
  }
}

// sqrt(sig) is raised to 0.001 in the pseudo-Voigt and to 0.01 in the exponential pseudo-Voigt, whose
// gam is raised to 0.1 and kept by the caller.
TEST(ProfileValues, Floors) {
  // The square roots of the two widths are 1e-4 and 1e-3. Both are at or under the 0.001 floor, so
  // both calls give the same value.
  EXPECT_EQ(PSVPRF(0.0f, 1.0e-8f, 0.0f).value, PSVPRF(0.0f, 1.0e-6f, 0.0f).value);
  float gam = 0;
  // sqrt(1e-6) is 1e-3, under the 0.01 floor. The gam of 0 is raised and written back through the
  // reference.
  const float raised = EPVPRF(2.0f, 0.3f, 0.05f, 1.0e-6f, gam).value;
  EXPECT_EQ(gam, 0.1f);
  float gamAgain = 0.1f;
  // sqrt(1e-4) is exactly the 0.01 floor and gam is already 0.1, so the value must match the
  // raised call bit for bit.
  EXPECT_EQ(raised, EPVPRF(2.0f, 0.3f, 0.05f, 1.0e-4f, gamAgain).value);
  float wide = 6;
  // A sig and gam well above their floors leave the caller's gam as it was; the returned value is
  // not needed.
  EPVPRF(2.0f, 0.3f, 0.05f, 9.0f, wide);
  EXPECT_EQ(wide, 6.0f);
}

}  // namespace
}  // namespace varn::morvite
