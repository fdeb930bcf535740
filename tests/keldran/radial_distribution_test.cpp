// The numbers of the radial distribution functions: Q, window, rebinning, transforms, smoothing, D(r).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "radial_distribution.h"

namespace varn::keldran {
namespace {

constexpr double kPi = 3.14159265358979323846;

// With DIFC 1 the times 1, 2, 4 give Q values of 2 pi, pi and pi / 2. The outputs are stored in
// rising Q, so qX[0] belongs to t = 4.
TEST(RadialDistribution, WindowOnQ) {
  // Time of flight with DIFA 0 and DIFC 1: Q = 2 pi / t falls with t, so the points are reversed.
  const std::vector<float> positions{1, 2, 4}, values{1, 3, 1};
  std::vector<int32_t> codes{0, 0, 0};
  std::vector<float> qX(3), qY(3);
  float qLow = 0, qHigh = 0;
  ASSERT_TRUE(windowedOnQ(HistogramKind::TimeOfFlight, positions, values, codes, {1, 0, 0, 0}, qLow, qHigh, qX, qY));
  EXPECT_NEAR(qLow, kPi / 2, 1e-6);
  EXPECT_NEAR(qHigh, 2 * kPi, 1e-5);
  EXPECT_NEAR(qX[0], kPi / 2, 1e-6);
  EXPECT_NEAR(qX[2], 2 * kPi, 1e-5);
  // The window frequency is pi / (3 pi / 2); the middle point (t = 2, Q = pi) has the value 3.
  const double windowFrequency = 2.0 / 3.0;
  // The window runs from qLow: the middle point sits pi / 2 above it, so its value 3 is multiplied
  // by sin(pi / 3) / (2 / 3). At both ends the sine is sin(0) and sin(pi), which is why those
  // values vanish.
  EXPECT_NEAR(qY[1], 3 * std::sin(windowFrequency * kPi / 2) / windowFrequency, 1e-5);
  EXPECT_NEAR(qY[0], 0, 1e-6);
  EXPECT_NEAR(qY[2], 0, 1e-5);
  // An excluded point adds nothing.
  codes[1] = 2 | 4;
  // Code 2 | 4 marks the middle point as excluded, so its windowed value must be exactly zero
  // while the Q range stays the same.
  ASSERT_TRUE(windowedOnQ(HistogramKind::TimeOfFlight, positions, values, codes, {1, 0, 0, 0}, qLow, qHigh, qX, qY));
  EXPECT_EQ(qY[1], 0.0f);

  struct Refused {
    const char* what;
    HistogramKind kind;
    std::vector<float> positions;
    float wavelength;
  };
  const std::vector<Refused> refused{
      {"one point", HistogramKind::ConstantWavelength, {10}, 1.5f},
      {"all at one X", HistogramKind::ConstantWavelength, {10, 10}, 1.5f},
      {"unknown kind", HistogramKind::Unknown, {10, 20}, 1.5f},
      {"wavelength 0: Q not finite", HistogramKind::ConstantWavelength, {10, 20}, 0.0f},
      {"Q falling for a 2-theta scan", HistogramKind::ConstantWavelength, {20, 10}, 1.5f},
  };
  // Each refused input must return false and leave qx at its prefilled 7s, so a caller keeps its
  // old arrays.
  for (const Refused& r : refused) {
    std::vector<float> v(r.positions.size(), 1.0f), qx(r.positions.size(), 7.0f), qy(r.positions.size(), 7.0f);
    std::vector<int32_t> c(r.positions.size(), 0);
    EXPECT_FALSE(windowedOnQ(r.kind, r.positions, v, c, {0, 0, 0, r.wavelength}, qLow, qHigh, qx, qy)) << r.what;
    EXPECT_EQ(qx, std::vector<float>(r.positions.size(), 7.0f)) << r.what;
  }
}

// Bins split the span from the first to the last position evenly. Each value holds as a step until
// the next position, and a bin gets the mean of that step over its width. With positions 0, 0.25,
// 2 and two bins, bin 0 is 0.25 * 8 + 0.75 * 4 = 5 and bin 1 is 4. The last value only marks the
// end.
TEST(RadialDistribution, Rebinning) {
  struct Case {
    const char* what;
    std::vector<float> positions, values;
    std::size_t binCount;
    std::vector<float> binY;
  };
  const std::vector<Case> cases{
      {"two bins of whole steps", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 2, {0.5f, 2.5f}},
      {"one bin: the mean over the range, the last value unused", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 99}, 1, {1.5f}},
      {"a step split at bin edges and carried on", {0, 0.5f, 3}, {2, 4, 9}, 3, {3, 4, 4}},
      {"more bins than steps", {0, 2}, {5, 0}, 4, {5, 5, 5, 5}},
      {"uneven steps", {0, 0.25f, 2}, {8, 4, 0}, 2, {5, 4}},
  };
  for (const Case& c : cases) {
    // Prefilled with 99, so a bin that REBINE leaves unwritten fails.
    std::vector<float> binY(c.binCount, 99.0f);
    REBINE(c.positions, c.values, binY);
    ASSERT_EQ(binY.size(), c.binY.size());
    for (std::size_t k = 0; k < binY.size(); ++k) EXPECT_NEAR(binY[k], c.binY[k], 1e-6) << c.what << " bin " << k;
  }
}

// The transform written out as a sum, in double.
std::vector<std::complex<double>> directTransform(const std::vector<std::complex<double>>& d, int sign) {
  // An unnormalised O(n^2) sum of d[j] exp(sign 2 pi i jk / n), used as the reference the fast
  // routines must match.
  const std::size_t n = d.size();
  std::vector<std::complex<double>> out(n);
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t j = 0; j < n; ++j) out[k] += d[j] * std::polar(1.0, sign * 2 * kPi * double(j * k) / double(n));
  }
  return out;
}

TEST(RadialDistribution, FourierTransformsAgainstTheSum) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  // Power-of-two counts, including 1. The fixed seed makes the random data the same on every run.
  for (int32_t count : {1, 2, 4, 8, 64}) {
    // Complex transform of count values, both signs.
    for (int sign : {1, -1}) {
      // FFTCX works in place on interleaved real and imaginary parts, count complex values in all.
      std::vector<float> data(2 * static_cast<std::size_t>(count));
      std::vector<std::complex<double>> z(static_cast<std::size_t>(count));
      for (std::size_t j = 0; j < z.size(); ++j) {
        data[2 * j] = value(random);
        data[2 * j + 1] = value(random);
        z[j] = {data[2 * j], data[2 * j + 1]};
      }
      FFTCX(data, count, sign);
      const auto expected = directTransform(z, sign);
      for (std::size_t k = 0; k < z.size(); ++k) {
        EXPECT_NEAR(data[2 * k], expected[k].real(), 1e-5) << count << " " << k;
        EXPECT_NEAR(data[2 * k + 1], expected[k].imag(), 1e-5) << count << " " << k;
      }
    }
    // Real transform of 2N values: F_0 and F_N real in the first two places, then F_k.
    std::vector<float> data(2 * static_cast<std::size_t>(count) + 2);
    std::vector<std::complex<double>> x(2 * static_cast<std::size_t>(count));
    for (std::size_t j = 0; j < x.size(); ++j) x[j] = data[j] = value(random);
    const std::vector<float> original(data);
    FFTRL(data, count, 1);
    const auto transform = directTransform(x, 1);
    EXPECT_NEAR(data[0], transform[0].real(), 1e-5) << count;
    EXPECT_NEAR(data[1], transform[static_cast<std::size_t>(count)].real(), 1e-5) << count;
    for (std::size_t k = 1; k < static_cast<std::size_t>(count); ++k) {
      EXPECT_NEAR(data[2 * k], transform[k].real(), 1e-5) << count << " " << k;
      EXPECT_NEAR(data[2 * k + 1], transform[k].imag(), 1e-5) << count << " " << k;
    }
    // The inverse gives the values back times count.
    FFTRL(data, count, -1);
    // Neither direction divides by the length, so one round trip scales each value by count. The
    // tolerance grows with count for the same reason.
    for (std::size_t j = 0; j < x.size(); ++j)
      EXPECT_NEAR(data[j], count * original[j], 1e-4 * count) << count << " " << j;
  }
}

// The cases fit the smallest power of two not below pointCount + 2 * width, with at least 2. 512 +
// 512 = 1024 stays, 512 + 513.2 goes to 2048, and zero points still give 2.
TEST(RadialDistribution, SmoothingLength) {
  struct Case {
    int32_t pointCount;
    float width;
    int32_t length;
  };
  const std::vector<Case> cases{
      {512, 10, 1024}, {512, 300, 2048}, {512, 256, 1024}, {512, 256.6f, 2048}, {1, 0.4f, 2}, {3, 0, 4}, {0, 0, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(smoothingLength(c.pointCount, c.width), c.length) << c.pointCount << " " << c.width;
}

// The filter applied by a direct transform in double: weight max(0, 1 - damping j^2) for frequency j,
// zero from the first zero on, the top frequency by max(0, 1 - width^2 / 4).
std::vector<double> directSmoothing(const std::vector<float>& y, float width, int32_t length) {
  // Values past the data stay zero, padding the series to the transform length.
  std::vector<std::complex<double>> padded(static_cast<std::size_t>(length));
  for (std::size_t j = 0; j < y.size(); ++j) padded[j] = y[j];
  auto transform = directTransform(padded, 1);
  // Width 10 at length 1024 gives weights that reach zero past frequency 102.4, so from 103
  // upward.
  const double damping = (double(width) / length) * (double(width) / length);
  bool cut = false;
  for (int32_t frequency = 1; frequency < length / 2; ++frequency) {
    const double weight = cut ? 0.0 : std::max(0.0, 1.0 - damping * frequency * frequency);
    // Once a weight hits zero, every higher frequency stays zeroed, even if the formula would turn
    // positive again.
    cut = cut || weight == 0.0;
    transform[static_cast<std::size_t>(frequency)] *= weight;
    // A frequency and its mirror get the same weight, so a real input stays real after the
    // inverse.
    transform[static_cast<std::size_t>(length - frequency)] *= weight;
  }
  // The top frequency survives only for width below 2. Width 0.5 keeps it at 1 - 0.0625 = 0.9375,
  // while width 3 zeroes it.
  transform[static_cast<std::size_t>(length / 2)] *= std::max(0.0, 1.0 - 0.25 * width * width);
  const auto back = directTransform(transform, -1);
  std::vector<double> out(y.size());
  // Divides by length to undo the unnormalised round trip of the two direct sums.
  for (std::size_t j = 0; j < y.size(); ++j) out[j] = back[j].real() / length;
  return out;
}

TEST(RadialDistribution, Smoothing) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> value(0.0f, 10.0f);
  struct Case {
    std::size_t pointCount;
    float width;
  };
  // Widths that cut the filter off early, late, and one that keeps the top frequency.
  for (const Case& c : std::vector<Case>{{20, 3}, {20, 0.5f}, {100, 10}, {512, 10}}) {
    std::vector<float> y(c.pointCount);
    for (float& v : y) v = value(random);
    const auto expected = directSmoothing(y, c.width, smoothingLength(static_cast<int32_t>(c.pointCount), c.width));
    // Smooths y in place, so its length is worked out inside and must match smoothingLength used
    // for the reference.
    FFTSMO(y, c.width);
    for (std::size_t j = 0; j < c.pointCount; ++j)
      EXPECT_NEAR(y[j], expected[j], 1e-4) << c.pointCount << " " << c.width << " " << j;
  }
}

TEST(RadialDistribution, SineTransform) {
  // Bin centres 1.5 .. 4.5: the step is (4.5 - 1.5) / 4 and the sum's Q starts half a step above 1.5.
  const std::vector<float> binX{1.5f, 2.5f, 3.5f, 4.5f}, binY{0, 2, 0, 0};
  std::vector<float> radii(4), distribution(4);
  radialDistribution(binX, binY, 6.0f, radii, distribution);
  const double dQ = 0.75, q2 = 1.5 + 1.5 * dQ;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(radii[i], 2.0 * double(i), 1e-6);
    EXPECT_NEAR(distribution[i], 0.63661975 * dQ * 2 * std::sin(q2 * radii[i]), 1e-5) << i;
  }
  // 512 radii from 0 to rMax.
  std::vector<float> q(kRadialBins), y(kRadialBins, 1.0f), r(kRadialBins), d(kRadialBins);
  for (std::size_t k = 0; k < q.size(); ++k) q[k] = 0.5f + float(k);
  radialDistribution(q, y, 10.0f, r, d);
  // The first radius is 0, so its sine term and D(0) are exactly zero. The radius step is rMax /
  // 511.
  EXPECT_EQ(r[0], 0.0f);
  EXPECT_EQ(d[0], 0.0f);
  EXPECT_NEAR(r[1], 10.0 / 511, 1e-7);
  EXPECT_NEAR(r[511], 10.0, 1e-5);
}

}  // namespace
}  // namespace varn::keldran
