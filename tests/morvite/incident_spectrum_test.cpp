// The incident spectrum functions and the per-point normalisation.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "incident_spectrum.h"
#include "util/degree_trig.h"

namespace varn::morvite {
namespace {

using Coefficients = std::array<float, 12>;

// Coefficients c1..c12 with the given (place, value) pairs set.
Coefficients coefficients(std::initializer_list<std::pair<int, float>> set) {
  // Tests `INCSPEC` for each incident spectrum function type, and `INCNORM` for the per-point
  // reciprocal spectrum within a position range. `coefficients` builds the twelve-coefficient
  // array from 1-based places, so cases can name c1 to c12 as written.
  Coefficients c{};
  // Places are 1-based; place 12 fills the last element.
  for (auto [place, value] : set) c[static_cast<std::size_t>(place - 1)] = value;
  return c;
}

TEST(IncidentSpectrum, EveryFunctionType) {
  struct Case {
    const char* what;
    int32_t spectrumType;
    float x;
    Coefficients c;
    float expected;
  };
  const std::vector<Case> cases{
      {"type 0 is flat", 0, 5.0f, coefficients({{1, 7.0f}}), 1.0f},
      {"exponential", 1, 2.0f, coefficients({{1, 2.0f}, {2, 3.0f}, {3, 0.5f}}), 2.0f + 3.0f * std::exp(-1.0f)},
      {"guard gives 20, not e^10", 1, 1.0f, coefficients({{1, 2.0f}, {2, 3.0f}, {3, -10.0f}}), 62.0f},
      {"guard gives 20 from 3 on", 1, 1.0f, coefficients({{2, 1.0f}, {3, -3.0f}}), 20.0f},
      {"type taken mod 10", 11, 1.0f, coefficients({{1, 2.0f}, {2, 3.0f}, {3, -10.0f}}), 62.0f},
      {"series term of x squared", 1, 2.0f, coefficients({{1, 1.0f}, {4, 2.0f}, {5, 0.25f}}),
       1.0f + 2.0f * std::exp(-1.0f)},
      {"series term of x to the fifth", 1, 2.0f, coefficients({{10, 1.0f}, {11, 0.0625f}}), std::exp(-2.0f)},
      {"guard gives 0 below -35", 1, 2.0f, coefficients({{1, 1.0f}, {4, 5.0f}, {5, 10.0f}}), 1.0f},
      {"Maxwellian", 2, 2.0f, coefficients({{1, 1.0f}, {2, 1000.0f}, {3, 2.0f}}),
       1.0f + 1000.0f * std::exp(-0.5f) / 32.0f},
      {"Chebyshev in 2/x - 1", 3, 0.5f, coefficients({{3, 1.0f}}), 17.0f},
      {"Maxwellian and Chebyshev from T(1)", 4, 0.5f, coefficients({{1, 1.0f}, {4, 1.0f}, {6, 1.0f}}), 103.0f},
      {"Chebyshev in x/10", 5, 5.0f, coefficients({{1, 1.0f}, {2, 1.0f}, {3, 1.0f}}), 1.0f},
      {"highest Chebyshev term", 5, 5.0f, coefficients({{12, 1.0f}}), std::cos(11.0f * std::acos(0.5f))},
      {"cosine series", 6, 30.0f, coefficients({{1, 1.0f}, {3, 2.0f}}), 1.0f + 2.0f * COSD(60.0f)},
      {"unknown type gives c1", 7, 3.0f, coefficients({{1, 4.5f}, {2, 9.0f}}), 4.5f},
      {"negative type gives c1", -1, 3.0f, coefficients({{1, 4.5f}, {2, 9.0f}}), 4.5f},
  };
  for (const Case& c : cases) {
    float value = 0.0f;
    INCSPEC(c.spectrumType, c.x, c.c, value);
    // The tolerance is relative for large values and absolute below 1.
    EXPECT_NEAR(value, c.expected, 1e-5f * std::max(1.0f, std::abs(c.expected))) << c.what;
  }
}

TEST(IncidentSpectrum, NormalisationInsideTheRangeOnly) {
  struct Case {
    const char* what;
    int32_t spectrumType;
    Coefficients c;
    float rangeStart, rangeEnd;
    std::vector<float> positions;
    std::vector<float> inverseSpectrum;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"flat spectrum, range ends included", 0, {}, 2.0f, 20.0f, {1.0f, 2.0f, 10.0f, 20.0f, 21.0f},
       {0.0f, 1.0f, 1.0f, 1.0f, 0.0f}},
      {"no spectrum record: only position 0", 0, {}, 0.0f, 0.0f, {0.0f, 0.5f}, {1.0f, 0.0f}},
      {"reciprocal of the spectrum", 7, coefficients({{1, 4.0f}}), 0.0f, 10.0f, {1.0f}, {0.25f}},
      {"a spectrum of 0 or below gives 0", 7, coefficients({{1, -1.0f}}), 0.0f, 10.0f, {1.0f}, {0.0f}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Filling with -9 shows that every entry is written, including those outside the range, which
    // become 0.
    std::vector<float> inverseSpectrum(c.positions.size(), -9.0f);
    INCNORM(c.spectrumType, c.c, c.rangeStart, c.rangeEnd, static_cast<int32_t>(c.positions.size()), c.positions,
            inverseSpectrum);
    EXPECT_EQ(inverseSpectrum, c.inverseSpectrum) << c.what;
  }
}

}  // namespace
}  // namespace varn::morvite
