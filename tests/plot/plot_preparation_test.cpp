// Plot data preparation: d-spacing by scan type, background, factors and scale ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plot_preparation.h"

namespace varn {
namespace {

// One histogram's arrays and settings, prepared with a call of PLTPRP.
struct Prepared {
  std::vector<float> xplt, yoplt, ycplt;
  float xmin = 0.0f, xmax = 0.0f;
};

struct Histogram {
  std::string htype = "PNT ";
  int32_t icalc = 0, idsp = 0, nofac = 0, ibkg = 0, inorm = 0;
  int32_t ibtyp = 1;
  std::vector<float> bcoef{};
  float xmax = 0.0f;  // the cosine-series scale handed in
  float difc = 1.0f, difa = 0.0f, zero = 0.0f, wave = 1.0f, tmin = 0.0f, tmax = 100.0f;
  std::vector<float> xraw, yobs, ycalc, fact, rnorm;
  std::vector<float> sclpos, sclmul;
};

Prepared prepare(Histogram s) {
  const auto n = s.xraw.size();
  if (s.yobs.empty()) s.yobs.assign(n, 10.0f);
  if (s.ycalc.empty()) s.ycalc.assign(n, 8.0f);
  if (s.fact.empty()) s.fact.assign(n, 1.0f);
  if (s.rnorm.empty()) s.rnorm.assign(n, 1.0f);
  Prepared p;
  p.xplt.assign(n, -1.0f);
  p.yoplt.assign(n, -1.0f);
  p.ycplt.assign(n, -1.0f);
  PreparedProfile prepared{.x = p.xplt, .observed = p.yoplt, .calculated = p.ycplt, .xmax = s.xmax};
  PLTPRP({.type = s.htype,
          .constants = {s.difc, s.difa, s.zero, s.wave},
          .count = static_cast<int32_t>(n),
          .position = s.xraw,
          .observed = s.yobs,
          .calculated = s.ycalc,
          .factor = s.fact,
          .normalisation = s.rnorm},
         {.function = s.ibtyp,
          .termCount = static_cast<int32_t>(s.bcoef.size()),
          .coefficients = s.bcoef,
          .cosineScale = s.xmax,
          .tmin = s.tmin,
          .tmax = s.tmax},
         {.count = static_cast<int32_t>(s.sclpos.size()), .positions = s.sclpos, .multipliers = s.sclmul},
         {.calculated = s.icalc != 0,
          .dSpacing = s.idsp != 0,
          .withoutFactor = s.nofac != 0,
          .subtractBackground = s.ibkg != 0,
          .normalised = s.inorm != 0},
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
  Histogram tof;
  tof.idsp = 1;
  tof.difc = 5000.0f;
  tof.xraw = {10000.0f, 15000.0f};
  Histogram tofQuadratic = tof;
  tofQuadratic.difa = 100.0f;
  tofQuadratic.zero = 5.0f;
  tofQuadratic.xraw = {10405.0f, 15905.0f};  // t = DIFC d + DIFA d^2 + ZERO for d = 2 and 3
  Histogram cw;
  cw.htype = "PXC ";
  cw.idsp = 1;
  cw.wave = 1.54f;
  cw.xraw = {60.0f, 90.0f};
  Histogram cwShifted = cw;
  cwShifted.zero = 0.5f;
  cwShifted.xraw = {60.5f, 90.5f};
  Histogram ed;
  ed.htype = "PXE ";
  ed.idsp = 1;
  ed.wave = 60.0f;
  ed.xraw = {20.0f, 40.0f};
  Histogram raw = cw;
  raw.idsp = 0;
  Histogram unknownLetter = cw;
  unknownLetter.htype = "PX  ";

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
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(p.xplt[i], c.expected[i], 2e-5f * c.expected[i]);
    EXPECT_NEAR(p.xmin, c.xmin, 2e-5f * c.xmin);
    EXPECT_NEAR(p.xmax, c.xmax, 2e-5f * c.xmax);
  }
}

TEST(PlotPreparation, BackgroundFactorsAndWeights) {
  struct Case {
    const char* name;
    int32_t nofac, ibkg, inorm;
    float fact;
    float yo, yc;
  };
  // YOBS 10, YCALC 8, a constant background of 3 and RNORM 0.5.
  for (const Case& c : {Case{"factor only", 0, 0, 0, 2.0f, 20.0f, 16.0f},
                        Case{"background then factor", 0, 1, 0, 2.0f, 14.0f, 10.0f},
                        Case{"no factor", 1, 1, 0, 2.0f, 7.0f, 5.0f},
                        Case{"weighted", 0, 1, 1, 2.0f, 7.0f, 5.0f},
                        Case{"point left out plots 0 despite the background", 0, 1, 1, 0.0f, 0.0f, 0.0f},
                        Case{"negative factor is left out too", 1, 1, 0, -1.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.name);
    Histogram s;
    s.icalc = 1;
    s.nofac = c.nofac;
    s.ibkg = c.ibkg;
    s.inorm = c.inorm;
    s.bcoef = {3.0f};
    s.xraw = {50.0f};
    s.fact = {c.fact};
    s.rnorm = {0.5f};
    const Prepared p = prepare(s);
    EXPECT_FLOAT_EQ(p.yoplt[0], c.yo);
    EXPECT_FLOAT_EQ(p.ycplt[0], c.yc);
  }
}

TEST(PlotPreparation, CalculatedCurveUntouchedWithoutIcalc) {
  Histogram s;
  s.xraw = {50.0f};
  const Prepared p = prepare(s);
  EXPECT_FLOAT_EQ(p.yoplt[0], 10.0f);
  EXPECT_FLOAT_EQ(p.ycplt[0], -1.0f);
}

TEST(PlotPreparation, LastScaleRangeInListOrderAtOrBelowXWins) {
  struct Case {
    const char* name;
    std::vector<float> sclpos, sclmul;
    std::vector<float> expected;  // at X = 5, 10, 15, 20, 25
  };
  for (const Case& c : {Case{"ascending list", {10, 20}, {2, 5}, {10, 20, 20, 50, 50}},
                        Case{"list out of order", {20, 10}, {5, 2}, {10, 20, 20, 20, 20}},
                        Case{"no ranges", {}, {}, {10, 10, 10, 10, 10}}}) {
    SCOPED_TRACE(c.name);
    Histogram s;
    s.xraw = {5, 10, 15, 20, 25};
    s.sclpos = c.sclpos;
    s.sclmul = c.sclmul;
    EXPECT_EQ(prepare(s).yoplt, c.expected);
  }
}

TEST(PlotPreparation, XmaxIsTheCosineScaleOnEntryAndTheRangeOnReturn) {
  Histogram s;
  s.ibkg = 1;
  s.ibtyp = 2;
  s.bcoef = {0.0f, 1.0f};
  s.xmax = 2.0f;  // cos(30 x 2 degrees) = 0.5
  s.xraw = {30.0f, 40.0f};
  const Prepared p = prepare(s);
  EXPECT_NEAR(p.yoplt[0], 9.5f, 1e-6f);
  EXPECT_EQ(p.xmin, 30.0f);
  EXPECT_EQ(p.xmax, 40.0f);
}

}  // namespace
}  // namespace varn
