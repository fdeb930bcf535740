// erfc, the scaled erfc with its derivative, and the scaled complex exponential integral against mpmath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "peakfit/exponential_integral.h"
#include "peakfit/special_functions.h"
#include "profile_oracle.h"

namespace varn::morvite {
namespace {

// The double instantiation carries the program's eight-digit constants (1/sqrt(pi) of the large range
// among them), so it agrees to about 1e-7; float loses more where exp(-x^2) amplifies the rounding of x^2.
TEST(Erfc, MatchesReferenceInBothPrecisions) {
  for (const auto& [x, expected] : oracle::kErfc) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(ERFCF(x), expected, 1e-7 * expected);
    EXPECT_NEAR(ERFCF(static_cast<float>(x)), expected, 2e-7 * (1 + x * x) * expected);
  }
}

TEST(Erfc, EndsOfTheRange) {
  EXPECT_EQ(ERFCF(0.0f), 1.0f);
  EXPECT_EQ(ERFCF(6.375f), 0.0f);
  EXPECT_EQ(ERFCF(-7.0f), 2.0f);
  EXPECT_EQ(ERFCF(30.0), 0.0);
}

TEST(ScaledErfc, MatchesReferenceAndItsDerivative) {
  for (const auto& [a, b, expected] : oracle::kScaledErfc) {
    SCOPED_TRACE(testing::Message() << "A " << a << " B " << b);
    double d = 0;
    EXPECT_NEAR(EXERFC(a, b, 0, d), expected, 1e-7 * expected);
    float df = 0;
    EXPECT_NEAR(EXERFC(static_cast<float>(a), static_cast<float>(b), 0, df), expected, 3e-6 * expected);
  }
}

// D is dF/dB at fixed A in every form: rational, exponential below -6.375, asymptotic at 6 and above
// or when asked for.
TEST(ScaledErfc, DerivativeByBInEveryForm) {
  struct Case {
    double a, b;
    int flag;
  };
  for (const Case c : {Case{-1, 0.2, 0}, Case{0, 3, 0}, Case{-20, 5.5, 0}, Case{-20, 8, 0}, Case{-3, 2, 1},
                       Case{-60, -7, 0}, Case{2, -1.5, 0}}) {
    SCOPED_TRACE(testing::Message() << "A " << c.a << " B " << c.b << " flag " << c.flag);
    const double h = 1e-6;
    double d = 0, unused = 0;
    EXERFC(c.a, c.b, c.flag, d);
    const double numeric = (EXERFC(c.a, c.b + h, c.flag, unused) - EXERFC(c.a, c.b - h, c.flag, unused)) / (2 * h);
    // 2/sqrt(pi) to eight digits: where 2 B F and 2/sqrt(pi) e^A nearly cancel, D keeps about five.
    EXPECT_NEAR(d, numeric, 1e-5 * std::fabs(numeric));
  }
}

TEST(ScaledErfc, FormSwitches) {
  double d = 0;
  // From 6 on the asymptotic form 2/sqrt(pi) e^A / (B + sqrt(B^2 + 4/pi)), a little above the true value.
  const double asymptotic = 1.1283792 / (6.0 + std::sqrt(36.0 + 1.2732395));
  EXPECT_NEAR(EXERFC(0.0, 6.0, 0, d), asymptotic, 1e-15);
  EXPECT_NEAR(d, -asymptotic / std::sqrt(36.0 + 1.2732395), 1e-15);
  EXPECT_NEAR(EXERFC(0.0, 5.99, 0, d), std::exp(5.99 * 5.99) * std::erfc(5.99), 1e-8);
  EXPECT_EQ(EXERFC(-40.0, -6.375, 0, d), 2 * std::exp(-40.0 + 6.375 * 6.375));
  EXPECT_NEAR(EXERFC(0.0, 1.0, 1, d), 1.1283792 / (1.0 + std::sqrt(1.0 + 1.2732395)), 1e-15);
  // Exponents at or below -75 are taken as 0 rather than computed.
  EXPECT_EQ(EXERFC(-80.0, 7.0, 0, d), 0.0);
  EXPECT_EQ(EXERFC(-120.0, -6.5, 0, d), 0.0);
  EXPECT_EQ(EXERFC(-76.0, 0.5, 0, d), 0.0);
}

TEST(ScaledExponentialIntegral, MatchesReference) {
  for (const auto& [x, y, re, im] : oracle::kScaledE1) {
    SCOPED_TRACE(testing::Message() << "z " << x << " " << y);
    const std::complex<double> w = CXEXPI(std::complex<double>(x, y));
    const double size = std::hypot(re, im);
    // Euler's constant to eight digits is multiplied by exp(Re z) in the series.
    const double tolerance = 1e-8 * (size + std::exp(std::max(x, 0.0)));
    EXPECT_NEAR(w.real(), re, tolerance);
    EXPECT_NEAR(w.imag(), im, tolerance);
    const std::complex<float> wf = CXEXPI(std::complex<float>(static_cast<float>(x), static_cast<float>(y)));
    EXPECT_NEAR(wf.real(), re, 1e-4 * size);
    EXPECT_NEAR(wf.imag(), im, 1e-4 * size);
  }
}

TEST(ScaledExponentialIntegral, SeriesOrContinuedFraction) {
  struct Case {
    double x, y;
    bool series;
    int32_t terms;
  };
  for (const Case c : {Case{-6, 0.5, true, 34}, Case{5, 2, false, 28}, Case{3.9, 0, true, 26}, Case{0, 4, false, 36},
                       Case{-6, 3.3, false, 0}, Case{-40, 0.1, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "z " << c.x << " " << c.y);
    const ExponentialIntegralMethod m = exponentialIntegralMethod(std::complex<double>(c.x, c.y));
    EXPECT_EQ(m.series, c.series);
    if (c.terms > 0) {
      EXPECT_EQ(m.terms, c.terms);
    }
  }
}

}  // namespace
}  // namespace varn::morvite
