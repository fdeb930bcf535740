// PKREFN on synthetic patterns: recovery of the parameters a pattern was made from, the cycle lines,
// the persistence of the damping between refinements and the paths that refuse to shift anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "peakfit/peak_model.h"
#include "peakfit/peak_refinement.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"

namespace varn::morvite {
namespace {

// Everything PKREFN reads and writes, with a pattern made from known parameters.
struct Fit {
  std::string htype;
  int32_t ntyp = 1;
  float wave1 = 0, wave2 = 0, ratio = 0;
  std::vector<float> x, y, w, yc;
  std::array<float, kBackgroundTerms> bkgcof{}, bkgesd{};
  int32_t nbkg = 1;
  char bkgflg = 'Y';
  std::vector<PeakValues> peak, pesd;
  std::vector<PeakFlags> pflag;
  int32_t ierr = -1;

  // Observed values: the model of `truth` (peaks) and `background`, with Gaussian noise of variance
  // equal to the value when noise is set; weights 1/value.
  void makePattern(std::vector<PeakValues> truth, std::array<float, kBackgroundTerms> background, bool noise) {
    std::vector<PeakFlags> none(truth.size(), PeakFlags{'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'});
    PeakModel model({htype, wave1, wave2, ratio, 0.0f, x.front(), std::span<const float>(background).first(nbkg), false,
                     ntyp, truth, none});
    y.assign(x.size(), 0);
    std::vector<float> dvar;
    model.evaluate(x, y, dvar);
    std::mt19937 random(1234);
    std::normal_distribution<float> unit(0, 1);
    w.assign(x.size(), 1);
    for (float& v : y) {
      if (noise) v += std::sqrt(v) * unit(random);
    }
    for (std::size_t i = 0; i < y.size(); ++i) w[i] = y[i] > 1 ? 1 / y[i] : 1;
    yc.assign(x.size(), 0);
  }

  void addPeak(PeakValues start, const char (&flags)[11]) {
    peak.push_back(start);
    PeakFlags f{};
    for (std::size_t s = 0; s < kPeakSlots; ++s) f[s] = flags[s];
    pflag.push_back(f);
    pesd.push_back(PeakValues{});
  }

  std::string refine(const std::string& answers) {
    test::ConsoleCapture console(answers);
    PKREFN(htype, wave1, wave2, ratio, 0.0f, static_cast<int32_t>(x.size()), x, y, w, yc, nbkg, bkgcof, bkgesd, bkgflg,
           static_cast<int32_t>(peak.size()), ntyp, peak, pflag, pesd, ierr);
    return console.out();
  }
};

std::vector<float> range(float first, float step, std::size_t count) {
  std::vector<float> x(count);
  for (std::size_t i = 0; i < count; ++i) x[i] = first + step * static_cast<float>(i);
  return x;
}

using PeakRefinement = test::FreshRunTest;

void expectWithinEsds(const Fit& fit, const std::vector<PeakValues>& truth, const std::vector<std::size_t>& slots) {
  for (std::size_t p = 0; p < truth.size(); ++p) {
    for (std::size_t s : slots) {
      SCOPED_TRACE("peak " + std::to_string(p + 1) + " slot " + std::to_string(s + 1));
      EXPECT_GT(fit.pesd[p][s], 0);
      EXPECT_LE(std::fabs(fit.peak[p][s] - truth[p][s]), 3 * fit.pesd[p][s])
          << fit.peak[p][s] << " +- " << fit.pesd[p][s] << " made with " << truth[p][s];
    }
  }
}

TEST_F(PeakRefinement, RecoversXrayPseudoVoigtDoublet) {
  // Two overlapping pseudo-Voigt peaks, each with its Ka2 copy.
  Fit fit;
  fit.htype = "PXC ";
  fit.ntyp = 2;
  fit.wave1 = 1.5406f;
  fit.wave2 = 1.5444f;
  fit.ratio = 0.5f;
  fit.x = range(20, 0.01f, 500);
  const std::vector<PeakValues> truth = {{22.0f, 30000, 0, 16, 5}, {22.3f, 15000, 0, 20, 6}};
  fit.makePattern(truth, {80}, true);
  fit.bkgcof = {60};
  fit.addPeak({22.01f, 20000, 0, 25, 3}, "YYNYY     ");
  fit.addPeak({22.29f, 10000, 0, 12, 8}, "YYNYY     ");
  fit.refine("20\n");
  EXPECT_EQ(fit.ierr, 0);
  expectWithinEsds(fit, truth, {0, 1, 3, 4});
  EXPECT_LE(std::fabs(fit.bkgcof[0] - 80), 3 * fit.bkgesd[0]);
}

TEST_F(PeakRefinement, RecoversTimeOfFlightBackToBackExponential) {
  Fit fit;
  fit.htype = "PNT ";
  fit.ntyp = 1;
  fit.x = range(9.9f, 0.0005f, 400);
  const std::vector<PeakValues> truth = {{10.0f, 40000, 0.1f, 0.03f, 100}};
  fit.makePattern(truth, {30}, true);
  fit.bkgcof = {20};
  fit.addPeak({10.004f, 25000, 0.1f, 0.03f, 60}, "YYNYY     ");
  fit.refine("20\n");
  EXPECT_EQ(fit.ierr, 0);
  expectWithinEsds(fit, truth, {0, 1, 3, 4});
}

// A Gaussian on a flat background, energy dispersive, 40 points without noise.
Fit smallGaussian() {
  Fit fit;
  fit.htype = "PXE ";
  fit.ntyp = 1;
  fit.x = range(19.0f, 0.05f, 40);
  fit.makePattern({{20.0f, 500, 0.01f}}, {10}, false);
  fit.bkgcof = {8};
  fit.addPeak({20.02f, 400, 0.014f}, "YYY       ");
  return fit;
}

TEST_F(PeakRefinement, CycleLines) {
  Fit fit = smallGaussian();
  const std::string out = fit.refine("3\n");
  EXPECT_EQ(out,
            " Enter number of refinement cycles >"
            " Cycle   1 RP=   28.9     RPW=   33.1     CHISQ=   31.7     MARQ=    1.010\n"
            " Cycle   2 RP=   2.92     RPW=   3.87     CHISQ=  0.432     MARQ=    1.010\n"
            " Cycle   3 RP=  0.638E-01 RPW=  0.810E-01 CHISQ=  0.190E-03 MARQ=    1.010\n");
  EXPECT_EQ(fit.ierr, 0);
  EXPECT_NEAR(fit.peak[0][0], 20.0f, 1e-4);
}

TEST_F(PeakRefinement, DampingCarriesOverToTheNextRefinement) {
  Fit fit = smallGaussian();
  fit.refine("9\n");
  // Converged: the same fit again compares its first cycle with the last chi-squared and stops.
  const std::string again = fit.refine("9\n");
  EXPECT_EQ(again.find(" Cycle   2"), std::string::npos) << again;
  EXPECT_NE(again.find(" Cycle   1"), std::string::npos) << again;
  // A worse start raises the factor, never above 9.99.
  fit.peak[0] = {20.3f, 900, 0.04f};
  const std::string worse = fit.refine("1\n");
  EXPECT_NE(worse.find(" MARQ=    9.990"), std::string::npos) << worse;
}

TEST_F(PeakRefinement, PerfectFitConvergesWithoutNotANumber) {
  Fit fit = smallGaussian();
  fit.makePattern({fit.peak[0]}, {8}, false);
  const std::string out = fit.refine("5\n");
  EXPECT_EQ(out,
            " Enter number of refinement cycles >"
            " Cycle   1 RP=   0.00     RPW=   0.00     CHISQ=   0.00     MARQ=    1.010\n"
            " Cycle   2 RP=   0.00     RPW=   0.00     CHISQ=   0.00     MARQ=    1.010\n");
  EXPECT_EQ(fit.ierr, 0);
  EXPECT_EQ(fit.peak[0][1], 400);
}

TEST_F(PeakRefinement, RFactorsWithoutDenominatorPrintAsterisks) {
  struct Case {
    std::string name;
    float (*observed)(std::size_t point);
    bool weightedStars;  // RPW's denominator, the weighted squares of the observed values, is 0 too
  };
  const std::vector<Case> cases = {
      {"every observed value 0", [](std::size_t) { return 0.0f; }, true},
      {"observed values that sum to 0", [](std::size_t i) { return i % 2 == 0 ? 5.0f : -5.0f; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetPeakRefinement();
    Fit fit = smallGaussian();
    for (std::size_t i = 0; i < fit.y.size(); ++i) fit.y[i] = c.observed(i);
    const std::string out = fit.refine("1\n");
    EXPECT_TRUE(out.starts_with(" Enter number of refinement cycles > Cycle   1 RP= ********** RPW= ")) << out;
    EXPECT_EQ(out.find(" RPW= ********** CHISQ= ") != std::string::npos, c.weightedStars) << out;
    EXPECT_EQ(fit.ierr, 0);
  }
}

TEST_F(PeakRefinement, ZeroPreviousChiSquaredThenAWorseOneRaisesTheDamping) {
  // A pattern the model fits exactly leaves a previous chi-squared of 0. The next refinement's first
  // cycle counts as worse, and is not taken as converged: the later cycles run.
  Fit fit = smallGaussian();
  const std::vector<float> observed = fit.y;
  fit.makePattern({fit.peak[0]}, {8}, false);
  fit.refine("1\n");
  fit.y = observed;
  const std::string out = fit.refine("2\n");
  EXPECT_NE(out.find(" MARQ=    9.990\n Cycle   2 "), std::string::npos) << out;
  EXPECT_EQ(fit.ierr, 0);
}

TEST_F(PeakRefinement, ProblemsChangeNothing) {
  struct Case {
    std::string name;
    void (*spoil)(Fit&);
    std::string lines;  // after the cycle question
  };
  const std::vector<Case> cases = {
      {"fewer points than variables",
       [](Fit& f) {
         for (int i = 0; i < 4; ++i) f.addPeak({19.5f + 0.5f * static_cast<float>(i), 400, 0.01f}, "YYYYYYYYYY");
       },
       " Only    40 fit points for  44 refined variables\n Refinement terminated because of problems\n"},
      {"points of weight 0 are not fitted", [](Fit& f) { std::fill(f.w.begin() + 4, f.w.end(), 0.0f); },
       " Only     4 fit points for   4 refined variables\n Refinement terminated because of problems\n"},
      {"observed value not a number", [](Fit& f) { f.y[7] = std::nanf(""); },
       " Cycle   1: the calculated profile or the normal equations are not finite\n"
       " Refinement terminated because of problems\n"},
      {"intensity not a number", [](Fit& f) { f.peak[0][1] = std::nanf(""); },
       " Cycle   1: the calculated profile or the normal equations are not finite\n"
       " Refinement terminated because of problems\n"},
      {"variable without derivative",
       [](Fit& f) {
         f.addPeak({40.0f, 100, 0.01f}, "NYN       ");
       },
       " Cycle   1 RP=   28.9     RPW=   33.1     CHISQ=   32.6     MARQ=    1.010\n"
       "\n    1 Columns of the     5 Column matrix are 0.0\n"
       "         Variable A( 5) was deleted from the L.S.\n"
       " Refinement terminated because of problems\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetPeakRefinement();
    Fit fit = smallGaussian();
    c.spoil(fit);
    const auto peaks = fit.peak;
    const auto background = fit.bkgcof;
    fit.yc.assign(fit.x.size(), 5);
    const std::string out = fit.refine("3\n");
    EXPECT_EQ(out, " Enter number of refinement cycles >" + c.lines);
    EXPECT_EQ(fit.ierr, 1);
    EXPECT_EQ(fit.bkgcof, background);
    EXPECT_TRUE(std::all_of(fit.yc.begin(), fit.yc.end(), [](float v) { return std::isfinite(v); }));
    for (std::size_t p = 0; p < peaks.size(); ++p) {
      for (std::size_t s = 0; s < kPeakSlots; ++s) {
        if (!std::isnan(peaks[p][s])) {
          EXPECT_EQ(fit.peak[p][s], peaks[p][s]) << p << " " << s;
        }
      }
    }
  }
}

// Zero columns make their cycle the last, also when the cycle count is the largest integer: the
// counter must not be stepped past it.
TEST_F(PeakRefinement, ZeroColumnEndsTheRefinementAtTheLargestCycleCount) {
  Fit fit = smallGaussian();
  fit.addPeak({40.0f, 100, 0.01f}, "NYN       ");
  const std::string out = fit.refine("2147483647\n");
  EXPECT_EQ(out,
            " Enter number of refinement cycles >"
            " Cycle   1 RP=   28.9     RPW=   33.1     CHISQ=   32.6     MARQ=    1.010\n"
            "\n    1 Columns of the     5 Column matrix are 0.0\n"
            "         Variable A( 5) was deleted from the L.S.\n"
            " Refinement terminated because of problems\n");
  EXPECT_EQ(fit.ierr, 1);
}

TEST_F(PeakRefinement, NoVariables) {
  Fit fit = smallGaussian();
  fit.bkgflg = 'N';
  fit.pflag[0].fill('N');
  fit.pesd[0].fill(7);
  const auto peak = fit.peak[0];
  const std::string out = fit.refine("2\n");
  EXPECT_EQ(out,
            " Enter number of refinement cycles >"
            " Cycle   1 RP=   28.9     RPW=   33.1     CHISQ=   28.5     MARQ=    1.010\n"
            "\n    0 Columns of the     0 Column matrix are 0.0\n"
            " Cycle   2 RP=   28.9     RPW=   33.1     CHISQ=   28.5     MARQ=    1.010\n"
            "\n    0 Columns of the     0 Column matrix are 0.0\n");
  EXPECT_EQ(fit.ierr, 0);
  EXPECT_EQ(fit.peak[0], peak);
  EXPECT_EQ(fit.pesd[0], PeakValues{});
}

// Two variables whose model is linear in them: g0 and g1 are their derivatives at each point, d the
// observed minus calculated values. The normal equations with their diagonal damped by marq are solved
// by Cramer's rule; the esds are sqrt(chi-squared) times the square roots of the damped inverse's
// diagonal multiplied by marq.
struct ByHand {
  double shift[2], esd[2];
};

ByHand dampedByHand(const std::vector<double>& g0, const std::vector<double>& g1, const std::vector<float>& w,
                    const std::vector<double>& d, double marq) {
  double a = 0, b = 0, c = 0, r0 = 0, r1 = 0, wd2 = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    a += w[i] * g0[i] * g0[i];
    b += w[i] * g0[i] * g1[i];
    c += w[i] * g1[i] * g1[i];
    r0 += w[i] * d[i] * g0[i];
    r1 += w[i] * d[i] * g1[i];
    wd2 += w[i] * d[i] * d[i];
  }
  const double chisq = wd2 / static_cast<double>(d.size() - 2);
  const double a2 = marq * a, c2 = marq * c, det = a2 * c2 - b * b;
  return {{(c2 * r0 - b * r1) / det, (a2 * r1 - b * r0) / det},
          {std::sqrt(chisq * marq * c2 / det), std::sqrt(chisq * marq * a2 / det)}};
}

void expectClose(double value, double expected) { EXPECT_NEAR(value, expected, 2e-5 * std::fabs(expected)); }

TEST_F(PeakRefinement, EsdsComeFromTheDampedInverse) {
  // A straight background alone: the first cycle of the run damps by 1.01.
  Fit fit;
  fit.htype = "PXE ";
  fit.x = range(10.0f, 0.5f, 12);
  fit.nbkg = 2;
  fit.bkgcof = {18, 1};
  std::vector<double> ones, h, d;
  for (std::size_t i = 0; i < fit.x.size(); ++i) {
    const auto k = static_cast<float>(i);
    fit.y.push_back(20 + 3 * k + static_cast<float>((i * 7) % 5) - 2);
    fit.w.push_back(1.0f / static_cast<float>(1 + i % 3));
    ones.push_back(1);
    h.push_back(fit.x[i] - fit.x[0]);
    d.push_back(fit.y[i] - (18.0 + h.back()));
  }
  fit.yc.assign(fit.x.size(), 0);
  const ByHand expected = dampedByHand(ones, h, fit.w, d, 1.01);
  fit.refine("1\n");
  ASSERT_EQ(fit.ierr, 0);
  for (std::size_t j = 0; j < 2; ++j) {
    SCOPED_TRACE("background term " + std::to_string(j + 1));
    expectClose(fit.bkgesd[j], expected.esd[j]);
    expectClose(fit.bkgcof[j] - (j == 0 ? 18.0 : 1.0), expected.shift[j]);
  }
}

TEST_F(PeakRefinement, EsdsOfPeakSlotsComeFromTheDampedInverse) {
  // A constant background and the intensity of a peak whose shape is held. A first refinement of a
  // pattern the model fits exactly leaves a previous chi-squared of 0, so the next cycle damps by 9.99.
  Fit fit = smallGaussian();
  fit.pflag[0] = {'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'};
  const std::vector<float> observed = fit.y;
  const std::vector<float> weights = fit.w;
  fit.makePattern({fit.peak[0]}, {8}, false);
  fit.refine("1\n");
  fit.y = observed;
  fit.w = weights;

  Fit shape = smallGaussian();
  PeakValues unit = fit.peak[0];
  unit[1] = 1;
  shape.makePattern({unit}, {0}, false);
  std::vector<double> ones, profile, d;
  for (std::size_t i = 0; i < fit.x.size(); ++i) {
    ones.push_back(1);
    profile.push_back(shape.y[i]);
    d.push_back(fit.y[i] - (8.0 + 400.0 * shape.y[i]));
  }
  const ByHand expected = dampedByHand(ones, profile, fit.w, d, 9.99);
  const std::string out = fit.refine("1\n");
  ASSERT_EQ(fit.ierr, 0) << out;
  ASSERT_NE(out.find(" MARQ=    9.990"), std::string::npos) << out;
  expectClose(fit.bkgesd[0], expected.esd[0]);
  expectClose(fit.pesd[0][1], expected.esd[1]);
  expectClose(fit.bkgcof[0] - 8.0, expected.shift[0]);
  expectClose(fit.peak[0][1] - 400.0, expected.shift[1]);
  EXPECT_EQ(fit.pesd[0][0], 0);
  EXPECT_EQ(fit.pesd[0][2], 0);
}

TEST_F(PeakRefinement, RefinedSlotsStayNonNegative) {
  // The data want the intensity far below 0: the shift halves the intensity instead; a width that
  // starts negative and is pushed further ends at 0.
  Fit fit = smallGaussian();
  fit.makePattern({{20.0f, -2000, 0.01f}}, {3000}, false);
  fit.bkgcof = {3000};
  fit.bkgflg = 'N';
  fit.peak[0] = {20.0f, 2, 0.01f};
  fit.pflag[0] = {'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'};
  fit.refine("1\n");
  EXPECT_EQ(fit.ierr, 0);
  EXPECT_EQ(fit.peak[0][1], 1);
  fit.peak[0][1] = -4;
  fit.refine("1\n");
  EXPECT_EQ(fit.peak[0][1], 0);
}

}  // namespace
}  // namespace varn::morvite
