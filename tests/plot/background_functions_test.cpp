// The nine background functions at chosen points, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/background_functions.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "util/pi.h"
#include "util/program_stop.h"

namespace varn {
namespace {

using test::ConsoleCapture;
using Background = test::FreshRunTest;

// One BKGFUN call and the value it must give; cases set the trailing fields in order, and the
// unset ones keep unit XSCL, DIFC and WAVE and an X range of 0 to 100.
struct BackgroundCase {
  const char* name;
  const char* htype;
  int32_t type;
  std::vector<float> coefficients;
  float x;
  float expected;
  float xscl = 1.0f;
  float difc = 1.0f;
  float wave = 1.0f;
  float tmin = 0.0f;
  float tmax = 100.0f;
};

void expectBackground(const BackgroundCase& c) {
  SCOPED_TRACE(c.name);
  // Starts far from every expected value, so a call that writes nothing fails.
  float bkg = -999.0f;
  BKGFUN(c.htype, c.xscl, c.difc, c.wave, c.tmin, c.tmax, c.type, static_cast<int32_t>(c.coefficients.size()),
         c.coefficients, c.x, bkg);
  // The tolerance is relative, 1e-5 of the expected value, for values above 1 in size and absolute
  // 1e-5 below that.
  EXPECT_NEAR(bkg, c.expected, 1e-5f * std::max(1.0f, std::fabs(c.expected)));
}

// The Chebyshev cases map X over 0..100 to u over −1..1, so 1T0 + 2T1 + 3T2 + 4T3 is 1 − 2 + 3 − 4
// = −2 at u = −1, 1 − 3 = −2 at u = 0 and 1 + 1 − 1.5 − 4 = −3.5 at u = 0.5. Both cosine cases
// expect 1 + 2 cos 60° + 3 cos 120° = 0.5: "PXC" takes X = 60 as the angle despite XSCL 2, and
// "PNT" reaches 60 as 30 × XSCL. With Q² = 4, type 4 sums c_k Q^2k / k!, type 5 sums c_k k! / Q^2k
// (1 + 0.5 + 0.375 + 0.375 = 2.25), and type 6 takes the two in turn.
TEST_F(Background, EachTypeAtChosenPoints) {
  // For "C" with X = 60 and WAVE = pi, Q = 4 pi sin 30 / pi = 2, so Q squared is 4.
  const std::vector<BackgroundCase> cases{
      {"chebyshev at TMIN alternates", "PNC ", 1, {1, 2, 3, 4}, 0.0f, -2.0f},
      {"chebyshev at TMAX sums", "PNC ", 1, {1, 2, 3, 4}, 100.0f, 10.0f},
      {"chebyshev at the middle", "PNC ", 1, {1, 2, 3, 4}, 50.0f, -2.0f},
      {"chebyshev at u = 0.5", "PNC ", 1, {1, 2, 3, 4}, 75.0f, -3.5f},
      {"cosine series in degrees", "PXC ", 2, {1, 2, 3}, 60.0f, 0.5f, 2.0f},
      {"cosine series scaled for time of flight", "PNT ", 2, {1, 2, 3}, 30.0f, 0.5f, 2.0f},
      {"powers of Q", "PXC ", 4, {1, 2, 3, 4}, 60.0f, 1.0f + 8.0f + 24.0f + 256.0f / 6.0f, 1.0f, 1.0f, kPiSingle},
      {"inverse powers of Q", "PXC ", 5, {1, 2, 3, 4}, 60.0f, 2.25f, 1.0f, 1.0f, kPiSingle},
      {"interleaved powers",
       "PXC ",
       6,
       {1, 2, 3, 4, 5},
       60.0f,
       1.0f + 8.0f + 0.75f + 32.0f + 0.625f,
       1.0f,
       1.0f,
       kPiSingle},
      {"Q from time of flight", "PNT ", 4, {0, 1}, 2.0f * kPiSingle, 1.0f, 1.0f, 1.0f},
      {"Q from energy", "PXE ", 4, {0, 1}, 12.398f / (2.0f * kPiSingle), 1.0f, 1.0f, 1.0f, 60.0f},
      {"grid in X between points", "PNC ", 7, {10, 20, 30, 40, 50}, 30.0f, 22.0f},
      {"grid in X at TMAX", "PNC ", 7, {10, 20, 30, 40, 50}, 100.0f, 50.0f},
      {"grid in X in the last interval", "PNC ", 7, {10, 20, 30, 40, 50}, 99.0f, 49.6f},
      {"grid in X beyond TMAX", "PNC ", 7, {10, 20, 30, 40, 50}, 130.0f, 50.0f},
      {"grid in X just below TMIN", "PNC ", 7, {10, 20, 30, 40, 50}, -10.0f, 6.0f},
      {"grid in X a step below TMIN", "PNC ", 7, {10, 20, 30, 40, 50}, -30.0f, -2.0f},
      {"grid in 1/X on a grid point", "PNT ", 8, {10, 20, 30}, 1.6f, 20.0f, 1, 1, 1, 1.0f, 4.0f},
      {"grid in 1/X between points", "PNT ", 8, {10, 20, 30}, 2.0f, 20.0f + 10.0f / 3.0f, 1, 1, 1, 1.0f, 4.0f},
      {"grid in ln X halfway", "PNT ", 9, {10, 20, 30}, std::sqrt(10.0f), 15.0f, 1, 1, 1, 1.0f, 100.0f},
      {"grid in ln X on a grid point", "PNT ", 9, {10, 20, 30}, 10.0f, 20.0f, 1, 1, 1, 1.0f, 100.0f},
      {"one grid coefficient", "PNT ", 8, {7}, 3.0f, 7.0f, 1, 1, 1, 1.0f, 4.0f},
      {"two coefficients in 1/X are linear in X", "PNT ", 8, {10, 20}, 2.0f, 15.0f, 1, 1, 1, 1.0f, 3.0f},
      {"two coefficients in ln X are linear in X", "PNT ", 9, {10, 20}, 2.0f, 15.0f, 1, 1, 1, 1.0f, 3.0f},
  };
  // For Q from time of flight, Q = 2π·DIFC/X = 1. For energy the WAVE slot holds the angle 60, so
  // Q = 4π sin 30° · X / 12.398 = 1. Type 7 puts its five values at X = 0, 25, 50, 75 and 100, so
  // X = 30 gives 20 + 10·5/25 = 22. Above TMAX the last value holds, and below TMIN the first
  // interval goes on: 10 − 4 = 6 at −10. Type 8 over 1..4 puts its points at 1/X = 1, 0.625 and
  // 0.25, and type 9 over 1..100 at X = 1, 10 and 100. With only two values both are straight in
  // X; interpolating in 1/X would give 17.5 at X = 2.
  for (const BackgroundCase& c : cases) expectBackground(c);
}

TEST_F(Background, UnknownTypeLeavesTheValueAndOtherLettersKeepQ) {
  float bkg = 42.0f;
  const std::vector<float> c{1, 2};
  // Type 10 is none of the handled types and leaves BKG at 42.
  BKGFUN("PNC ", 1, 1, 1, 0, 100, 10, 2, c, 50.0f, bkg);
  EXPECT_EQ(bkg, 42.0f);

  // Q = 2 from the constant-wavelength call; the single-crystal letter computes none of its own.
  const std::vector<float> square{0, 1};
  BKGFUN("PXC ", 1, 1, kPiSingle, 0, 100, 4, 2, square, 60.0f, bkg);
  BKGFUN("SXX ", 1, 1, 1, 0, 100, 4, 2, square, 5.0f, bkg);
  EXPECT_NEAR(bkg, 4.0f, 1e-5f);
}

TEST_F(Background, LongPowerSeriesStayFinite) {
  // Q = 10 with 36 terms: 10^70 / 35! alone is beyond a 32-bit real if the power is formed first.
  const std::vector<float> ones(36, 1.0f);
  float bkg = 0.0f;
  // Q = 2π·DIFC/X = 2π·10/2π = 10.
  BKGFUN("PNT ", 1, 10.0f, 1, 0, 100, 4, 36, ones, 2.0f * kPiSingle, bkg);
  long double expected = 0.0L, term = 1.0L;
  const long double q = 10.0L;
  for (int k = 0; k < 36; ++k) {
    // term_k = Q^2k / k!, built by ratios in long double so nothing overflows.
    if (k > 0) term *= q * q / k;
    expected += term;
  }
  ASSERT_TRUE(std::isfinite(bkg));
  EXPECT_NEAR(bkg / static_cast<double>(expected), 1.0, 1e-5);
}

TEST_F(Background, MoreThan36TermsAreCutWithAWarning) {
  std::vector<float> c(37, 1.0f);
  c[36] = 1000.0f;
  float bkg = 0.0f;
  ConsoleCapture console;
  // At TMAX every Chebyshev term is 1, so the 36 ones give 36 and the 1000 would show if it were
  // read; the two calls must print only one warning.
  BKGFUN("PNC ", 1, 1, 1, 0, 100, 1, 37, c, 100.0f, bkg);
  BKGFUN("PNC ", 1, 1, 1, 0, 100, 1, 37, c, 100.0f, bkg);
  EXPECT_EQ(bkg, 36.0f);
  EXPECT_EQ(console.out(), " *** Warning - only the first 36 background terms are used\n");
}

TEST_F(Background, StopsForTypeThreeAndNonPositiveXInTypeNine) {
  struct Case {
    int32_t type;
    float x, tmin;
    std::string message;
  };
  const std::vector<float> c{1, 2, 3};
  for (const Case& k : {Case{3, 50.0f, 1.0f, " ERROR - function not used\n"},
                        Case{9, 0.0f, 1.0f, "background function #9 failure - negative TOF or 2-theta\n"},
                        Case{9, 5.0f, -1.0f, "background function #9 failure - negative TOF or 2-theta\n"}}) {
    SCOPED_TRACE(k.type);
    ConsoleCapture console;
    float bkg = 0.0f;
    // Types 3 and 9 end the run through stop with an empty stop text and failure status, and their
    // message goes to the console.
    const auto stop = test::stopOf([&] { BKGFUN("PNT ", 1, 1, 1, k.tmin, 100, k.type, 3, c, k.x, bkg); });
    ASSERT_TRUE(stop) << "no stop";
    EXPECT_EQ(stop->text, "");
    EXPECT_EQ(stop->status, kExitFailure);
    EXPECT_EQ(console.out(), k.message);
  }
}

}  // namespace
}  // namespace varn
