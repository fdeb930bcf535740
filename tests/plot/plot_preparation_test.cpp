// Plot data preparation: d-spacing by scan type, background, factors and scale ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plot_preparation.h"

namespace varn {
namespace {

// One histogram's arrays and settings, prepared with a call of PLTPRP.
struct Prepared {
  std::vector<float> x, observed, calculated;
  float xmin = 0.0f, xmax = 0.0f;
};

struct Histogram {
  std::string type = "PNT ";
  // Flags are 0 or 1 and are turned into booleans for PLTPRP. By default the background is
  // function 1 with no terms.
  int32_t withCalculated = 0, dSpacing = 0, withoutFactor = 0, subtractBackground = 0, normalised = 0;
  int32_t backgroundFunction = 1;
  std::vector<float> backgroundCoefficients{};
  float cosineScale = 0.0f;  // handed in as the prepared profile's xmax too
  float difc = 1.0f, difa = 0.0f, zero = 0.0f, wave = 1.0f, tmin = 0.0f, tmax = 100.0f;
  std::vector<float> positions, observed, calculated, factors, normalisation;
  std::vector<float> rangePositions, rangeMultipliers;
};

// Missing per-point arrays default to observed 10, calculated 8, factor 1 and normalisation 1. The
// outputs start at −1, so any value PLTPRP leaves unwritten shows.
Prepared prepare(Histogram s) {
  const auto n = s.positions.size();
  if (s.observed.empty()) s.observed.assign(n, 10.0f);
  if (s.calculated.empty()) s.calculated.assign(n, 8.0f);
  if (s.factors.empty()) s.factors.assign(n, 1.0f);
  if (s.normalisation.empty()) s.normalisation.assign(n, 1.0f);
  Prepared p;
  p.x.assign(n, -1.0f);
  p.observed.assign(n, -1.0f);
  p.calculated.assign(n, -1.0f);
  PreparedProfile prepared{.x = p.x, .observed = p.observed, .calculated = p.calculated, .xmax = s.cosineScale};
  PLTPRP({.type = s.type,
          .constants = {s.difc, s.difa, s.zero, s.wave},
          .count = static_cast<int32_t>(n),
          .position = s.positions,
          .observed = s.observed,
          .calculated = s.calculated,
          .factor = s.factors,
          .normalisation = s.normalisation},
         {.function = s.backgroundFunction,
          .termCount = static_cast<int32_t>(s.backgroundCoefficients.size()),
          .coefficients = s.backgroundCoefficients,
          .cosineScale = s.cosineScale,
          .tmin = s.tmin,
          .tmax = s.tmax},
         {.count = static_cast<int32_t>(s.rangePositions.size()),
          .positions = s.rangePositions,
          .multipliers = s.rangeMultipliers},
         {.calculated = s.withCalculated != 0,
          .dSpacing = s.dSpacing != 0,
          .withoutFactor = s.withoutFactor != 0,
          .subtractBackground = s.subtractBackground != 0,
          .normalised = s.normalised != 0},
         prepared);
  p.xmin = prepared.xmin;
  p.xmax = prepared.xmax;
  return p;
}

TEST(PlotPreparation, DSpacingByScanType) {
  struct Case {
    const char* name;
    Histogram setup;
    std::vector<float> expected;
    float xmin, xmax;
  };
  // d = t / DIFC: 10000/5000 = 2 and 15000/5000 = 3.
  Histogram tof;
  tof.dSpacing = 1;
  tof.difc = 5000.0f;
  tof.positions = {10000.0f, 15000.0f};
  Histogram tofQuadratic = tof;
  tofQuadratic.difa = 100.0f;
  tofQuadratic.zero = 5.0f;
  tofQuadratic.positions = {10405.0f, 15905.0f};  // t = DIFC d + DIFA d^2 + ZERO for d = 2 and 3
  // d = WAVE / (2 sin θ): 2θ = 60 gives 1.54 and 2θ = 90 gives 1.54/√2 = 1.08894. A ZERO of 0.5 is
  // taken off 60.5 and 90.5 first, giving the same d.
  Histogram cw;
  cw.type = "PXC ";
  cw.dSpacing = 1;
  cw.wave = 1.54f;
  cw.positions = {60.0f, 90.0f};
  Histogram cwShifted = cw;
  cwShifted.zero = 0.5f;
  cwShifted.positions = {60.5f, 90.5f};
  // For energy the WAVE slot holds the angle 60, so d = 12.398 / (2 E sin 30°) = 12.398 / E. That
  // is 0.6199 at 20 and 0.30995 at 40.
  Histogram ed;
  ed.type = "PXE ";
  ed.dSpacing = 1;
  ed.wave = 60.0f;
  ed.positions = {20.0f, 40.0f};
  Histogram raw = cw;
  raw.dSpacing = 0;
  Histogram unknownLetter = cw;
  unknownLetter.type = "PX  ";

  // d falls as 2θ or E rises, so there xmin and xmax are the converted limits exchanged.
  const std::vector<Case> cases{
      {"time of flight, linear", tof, {2.0f, 3.0f}, 2.0f, 3.0f},
      {"time of flight, quadratic with zero", tofQuadratic, {2.0f, 3.0f}, 2.0f, 3.0f},
      {"2-theta falls to d, limits exchanged", cw, {1.54f, 1.08894f}, 1.08894f, 1.54f},
      {"2-theta with zero shift", cwShifted, {1.54f, 1.08894f}, 1.08894f, 1.54f},
      {"energy, limits exchanged", ed, {0.61990f, 0.30995f}, 0.30995f, 0.61990f},
      {"no conversion asked", raw, {60.0f, 90.0f}, 60.0f, 90.0f},
      {"unknown scan letter copies X", unknownLetter, {60.0f, 90.0f}, 60.0f, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Prepared p = prepare(c.setup);
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(p.x[i], c.expected[i], 2e-5f * c.expected[i]);
    EXPECT_NEAR(p.xmin, c.xmin, 2e-5f * c.xmin);
    EXPECT_NEAR(p.xmax, c.xmax, 2e-5f * c.xmax);
  }
}

TEST(PlotPreparation, BackgroundFactorsAndWeights) {
  struct Case {
    const char* name;
    int32_t withoutFactor, subtractBackground, normalised;
    float factor;
    float observed, calculated;
  };
  // Observed 10, calculated 8, a constant background of 3 and a normalisation of 0.5.
  for (const Case& c :
       {Case{"factor only", 0, 0, 0, 2.0f, 20.0f, 16.0f}, Case{"background then factor", 0, 1, 0, 2.0f, 14.0f, 10.0f},
        Case{"no factor", 1, 1, 0, 2.0f, 7.0f, 5.0f}, Case{"weighted", 0, 1, 1, 2.0f, 7.0f, 5.0f},
        Case{"point left out plots 0 despite the background", 0, 1, 1, 0.0f, 0.0f, 0.0f},
        Case{"negative factor is left out too", 1, 1, 0, -1.0f, 0.0f, 0.0f}}) {
    // With factor 2, (10 − 3) × 2 = 14 and (8 − 3) × 2 = 10. Weighted gives (10 − 3) × 2 × 0.5 =
    // 7. A factor of 0, or one below 0 even when factors are not applied, plots 0 for both.
    SCOPED_TRACE(c.name);
    Histogram s;
    s.withCalculated = 1;
    s.withoutFactor = c.withoutFactor;
    s.subtractBackground = c.subtractBackground;
    s.normalised = c.normalised;
    s.backgroundCoefficients = {3.0f};
    s.positions = {50.0f};
    s.factors = {c.factor};
    s.normalisation = {0.5f};
    const Prepared p = prepare(s);
    EXPECT_FLOAT_EQ(p.observed[0], c.observed);
    EXPECT_FLOAT_EQ(p.calculated[0], c.calculated);
  }
}

TEST(PlotPreparation, CalculatedCurveUntouchedUnlessAsked) {
  Histogram s;
  s.positions = {50.0f};
  // withCalculated is 0, so the calculated entry keeps its −1 fill while the observed one is
  // written.
  const Prepared p = prepare(s);
  EXPECT_FLOAT_EQ(p.observed[0], 10.0f);
  EXPECT_FLOAT_EQ(p.calculated[0], -1.0f);
}

TEST(PlotPreparation, LastScaleRangeInListOrderAtOrBelowXWins) {
  struct Case {
    const char* name;
    std::vector<float> rangePositions, rangeMultipliers;
    std::vector<float> expected;  // at X = 5, 10, 15, 20, 25
  };
  // The multiplier is 1 where no range starts at or below X. With the list in order 20, 10, X = 20
  // and 25 take the later entry, range 10, so they get 2 × 10 = 20, not 50.
  for (const Case& c : {Case{"ascending list", {10, 20}, {2, 5}, {10, 20, 20, 50, 50}},
                        Case{"list out of order", {20, 10}, {5, 2}, {10, 20, 20, 20, 20}},
                        Case{"no ranges", {}, {}, {10, 10, 10, 10, 10}}}) {
    SCOPED_TRACE(c.name);
    Histogram s;
    s.positions = {5, 10, 15, 20, 25};
    s.rangePositions = c.rangePositions;
    s.rangeMultipliers = c.rangeMultipliers;
    EXPECT_EQ(prepare(s).observed, c.expected);
  }
}

TEST(PlotPreparation, XmaxIsTheCosineScaleOnEntryAndTheRangeOnReturn) {
  Histogram s;
  s.subtractBackground = 1;
  s.backgroundFunction = 2;
  s.backgroundCoefficients = {0.0f, 1.0f};
  s.cosineScale = 2.0f;  // cos(30 x 2 degrees) = 0.5
  s.positions = {30.0f, 40.0f};
  const Prepared p = prepare(s);
  // 10 − (0 + 1 × cos 60°) = 9.5.
  EXPECT_NEAR(p.observed[0], 9.5f, 1e-6f);
  // xmax comes back as the X range's upper end, 40, not as the 2 handed in.
  EXPECT_EQ(p.xmin, 30.0f);
  EXPECT_EQ(p.xmax, 40.0f);
}

}  // namespace
}  // namespace varn
