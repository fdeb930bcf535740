// The numbers of the error analysis: residuals, normal scores, the line fit and the index sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "error_analysis.h"

namespace varn::keldran {
namespace {

// Residuals are observed minus calculated, scaled by the square root of the weight. For example, 7
// − 5 with weight 4 gives 2·2 = 4, and 2 − 1 with weight 0.25 gives 0.5. A point with weight zero
// or below gets residual 0 and takes no place in the weighted list, which keeps the order of the
// points that remain.
TEST(ErrorAnalysis, Residuals) {
  struct Case {
    const char* what;
    std::vector<float> observed, calculated, weights, residuals, weightedResiduals;
  };
  const std::vector<Case> cases{
      {"weights scale by their root; the weighted list keeps point order",
       {10, 4, 7},
       {7, 5, 5},
       {1, 1, 4},
       {3, -1, 4},
       {3, -1, 4}},
      {"zero and negative weights are left out",
       {10, 4, 7, 2},
       {7, 5, 5, 1},
       {0, 1, -4, 0.25f},
       {0, -1, 0, 0.5f},
       {-1, 0.5f}},
      {"nothing weighted", {1, 2}, {0, 0}, {0, 0}, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    const auto n = static_cast<int32_t>(c.observed.size());
    // Both outputs start at 99, so a slot that DELSIG does not write fails the comparison instead
    // of passing as a zero.
    std::vector<float> residuals(c.observed.size(), 99.0f), weightedResiduals(c.observed.size(), 99.0f);
    int32_t weightedCount = 0;
    DELSIG(n, c.observed, c.calculated, c.weights, residuals, weightedResiduals, weightedCount);
    EXPECT_EQ(residuals, c.residuals) << c.what;
    // This is an ASSERT because the slice below reads weightedCount entries, and a wrong count
    // could reach past the end of the array.
    ASSERT_EQ(weightedCount, static_cast<int32_t>(c.weightedResiduals.size())) << c.what;
    // Only the first weightedCount entries are the result; the slots after them are not compared.
    EXPECT_EQ(std::vector<float>(weightedResiduals.begin(), weightedResiduals.begin() + weightedCount),
              c.weightedResiduals)
        << c.what;
  }
}

// The expected scores rise with the index and mirror about zero, so normalScores writes them
// already in order from lowest to highest.
TEST(ErrorAnalysis, NormalScores) {
  // Worked out in double precision from the rational approximation.
  struct Case {
    std::vector<float> expected;
  };
  const std::vector<Case> cases{
      {{0.0f}},
      {{-0.430292f, 0.430292f}},
      {{-0.674189f, 0.0f, 0.674189f}},
      {{-0.841457f, -0.252933f, 0.252933f, 0.841457f}},
  };
  for (const Case& c : cases) {
    // Every slot is compared, so each 99 must be overwritten: the vector's size is the only input
    // the scores may depend on.
    std::vector<float> scores(c.expected.size(), 99.0f);
    normalScores(scores);
    for (std::size_t i = 0; i < scores.size(); ++i)
      EXPECT_NEAR(scores[i], c.expected[i], 2e-6) << scores.size() << " " << i;
  }
  // The middle of an odd count is exactly zero, not the approximation's small remainder.
  std::vector<float> scores(9);
  normalScores(scores);
  EXPECT_EQ(scores[4], 0.0f);
  // The two ends of nine scores must be mirror images to within 1e-6.
  EXPECT_NEAR(scores[0], -scores[8], 1e-6);
}

// Only points whose X lies from xLow to xHigh, with both limits included, enter the fit. In the
// first case, X −3 and 3 are dropped, and (−2,−3), (0,1) and (2,5) give intercept 1 and slope 2.
// In the normal-score case the X values sum to zero, so the intercept is the mean of Y, 4/3, and
// the slope is 0.674189·4 / (2·0.674189²) = 2.966527.
TEST(ErrorAnalysis, LineFit) {
  struct Case {
    const char* what;
    float xLow, xHigh;
    std::vector<float> xValues, yValues;
    float intercept, slope;
  };
  const std::vector<Case> cases{
      {"a line through points on both limits", -2, 2, {-3, -2, 0, 2, 3}, {100, -3, 1, 5, -100}, 1, 2},
      {"normal scores of residuals 3, -1, 2", -2, 2, {-0.674189f, 0, 0.674189f}, {-1, 2, 3}, 1.333333f, 2.966527f},
      {"one point: its X as slope, no intercept", 0.5f, 1, {0, 0.75f}, {2, 9}, 0, 0.75f},
      {"no point in range", 5, 6, {0, 1}, {1, 2}, 0, 0},
      {"all at one X: no slope from the sums", -1, 1, {0.5f, 0.5f}, {1, 3}, 0, 0.5f},
  };
  // When there is one point, or all points share one X, the sums give no slope: LINFIT returns
  // that X as the slope with intercept 0. With no point in range, both come back as 0.
  for (const Case& c : cases) {
    // The outputs start at 99, so a case that leaves either one unset fails.
    float intercept = 99.0f, slope = 99.0f;
    LINFIT(static_cast<int32_t>(c.xValues.size()), c.xLow, c.xHigh, c.xValues, c.yValues, intercept, slope);
    EXPECT_NEAR(intercept, c.intercept, 2e-5) << c.what;
    EXPECT_NEAR(slope, c.slope, 2e-5) << c.what;
  }
}

// The fixed seed gives the same 5000 values on every run. The ties vector repeats 0, 1 and 2, so
// it holds three runs of 1000 equal values each.
TEST(ErrorAnalysis, IndexSort) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-5.0f, 5.0f);
  std::vector<float> many(5000);
  for (float& v : many) v = spread(random);
  std::vector<float> ties(3000);
  for (std::size_t i = 0; i < ties.size(); ++i) ties[i] = static_cast<float>(i % 3);
  const std::vector<std::vector<float>> cases{
      {}, {4}, {2, 1}, {1, 2}, {3, -1, 2}, {5, 4, 3, 2, 1, 0, -1}, {1, 1, 1, 1}, many, ties,
  };
  for (const std::vector<float>& values : cases) {
    const auto n = static_cast<int32_t>(values.size());
    std::vector<int32_t> order(values.size(), -1);
    IDXSRT(n, values, order);
    // A sorted copy of the order must equal 0..n−1, which shows that each index appears exactly
    // once.
    std::vector<int32_t> seen(order);
    std::sort(seen.begin(), seen.end());
    for (int32_t i = 0; i < n; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], i) << "not a permutation, n " << n;
    // Reading the values through the order must never step down; equal values may come in any
    // order.
    for (std::size_t i = 1; i < order.size(); ++i) {
      ASSERT_LE(values[static_cast<std::size_t>(order[i - 1])], values[static_cast<std::size_t>(order[i])])
          << "n " << n;
    }
  }
  // A value that compares with nothing still leaves a permutation, and the sort ends.
  const std::vector<float> withNaN{2, std::numeric_limits<float>::quiet_NaN(), 1, 0, 3};
  // A NaN compares false with everything, so only the permutation is checked, and the call must
  // return at all.
  std::vector<int32_t> order(withNaN.size());
  IDXSRT(5, withNaN, order);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// A histogram whose calculated pattern matches the observed one has all residuals equal; the sort
// must split the ties, not walk them one by one.
TEST(ErrorAnalysis, IndexSortOfTiesIsNotQuadratic) {
  const std::vector<float> zeros(90000, 0.0f);
  std::vector<int32_t> order(zeros.size());
  const auto start = std::chrono::steady_clock::now();
  IDXSRT(static_cast<int32_t>(zeros.size()), zeros, order);
  // The limit is measured in wall time with steady_clock around the call alone.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // As in the other sort test, the sorted order must be exactly 0..n−1.
  std::sort(order.begin(), order.end());
  for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int32_t>(i));
}

}  // namespace
}  // namespace varn::keldran
