// LSNORM, LSINV and LSDENM on small packed matrices with known inverses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "peakfit/least_squares.h"
#include "support/console_capture.h"

namespace varn::morvite {
namespace {

using Square = std::vector<std::vector<double>>;

// Copies the upper triangle row by row into the packed form these routines take, so a 3 by 3
// matrix gives six floats in the order m00, m01, m02, m11, m12, m22; the lower triangle is never
// read.
std::vector<float> pack(const Square& m) {
  std::vector<float> a;
  for (std::size_t i = 0; i < m.size(); ++i) {
    for (std::size_t j = i; j < m.size(); ++j) a.push_back(static_cast<float>(m[i][j]));
  }
  return a;
}

// What one LSINV call leaves behind: the packed inverse in a, the solution in b, iz with the count
// of zero columns in iz[0], the log determinant and everything printed.
struct Solved {
  std::vector<float> a, b;
  std::vector<int32_t> iz;
  float detlog = 0;
  std::string console;
};

Solved solve(const Square& m, std::vector<float> b) {
  const auto n = static_cast<int32_t>(m.size());
  Solved s;
  s.a = pack(m);
  s.b = std::move(b);
  // iz keeps at least one element even for an empty matrix, because the tests always read iz[0].
  s.iz.assign(std::max<std::size_t>(m.size(), 1), -1);
  std::vector<float> w(m.size());
  // The capture has to exist before LSINV runs so that the zero-column report lands in it, and it
  // is read before it goes out of scope.
  test::ConsoleCapture console;
  LSINV(n, s.a, s.b, s.detlog, s.iz, w);
  s.console = console.out();
  return s;
}

// Reads element (i, j) of the symmetric matrix from its upper triangle by swapping the indices
// when i > j.
float at(const std::vector<float>& a, std::size_t n, std::size_t i, std::size_t j) {
  return i <= j ? a[packedIndex(n, i, j)] : a[packedIndex(n, j, i)];
}

TEST(LeastSquares, InverseSolutionAndPivots) {
  struct Case {
    std::string name;
    Square m;
    std::vector<float> b;
    Square inverse;
    std::vector<float> x;
    double det;
    std::vector<int32_t> exchanges;  // iz[1..]
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"diagonal, largest last", {{1, 0, 0}, {0, 2, 0}, {0, 0, 4}}, {1, 2, 4},
       {{1, 0, 0}, {0, 0.5, 0}, {0, 0, 0.25}}, {1, 1, 1}, 8, {3, 0}},
      {"already in order", {{4, 2}, {2, 3}}, {2, 1}, {{0.375, -0.25}, {-0.25, 0.5}}, {0.5, 0}, 8, {0}},
      {"pivots exchanged", {{2, 1, 0}, {1, 5, 2}, {0, 2, 3}}, {3, 8, 5},
       {{11.0 / 19, -3.0 / 19, 2.0 / 19}, {-3.0 / 19, 6.0 / 19, -4.0 / 19}, {2.0 / 19, -4.0 / 19, 9.0 / 19}},
       {1, 1, 1}, 19, {2, 3}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t n = c.m.size();
    // For "already in order" the inverse of [[4, 2], [2, 3]] is [[3, -2], [-2, 4]] / 8, and times
    // b = (2, 1) it gives x = (0.5, 0).
    const Solved s = solve(c.m, c.b);
    EXPECT_EQ(s.console, "");
    EXPECT_EQ(s.iz[0], 0);
    EXPECT_EQ(std::vector<int32_t>(s.iz.begin() + 1, s.iz.end()), c.exchanges);
    // The log is natural: the diagonal case has determinant 1 * 2 * 4 = 8, so detlog must come
    // within 1e-5 of ln 8, about 2.079.
    EXPECT_NEAR(s.detlog, std::log(c.det), 1e-5);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(s.b[i], c.x[i], 1e-5) << i;
      // Only j >= i is checked, since the packed inverse holds nothing below the diagonal.
      for (std::size_t j = i; j < n; ++j) EXPECT_NEAR(at(s.a, n, i, j), c.inverse[i][j], 1e-6) << i << "," << j;
    }
  }
}

TEST(LeastSquares, ZeroColumnsReportedAndZeroed) {
  // Variable 2 has no derivative at all; the others form the matrix of the second case above.
  const Solved s = solve({{4, 0, 2}, {0, 0, 0}, {2, 0, 3}}, {2, 7, 1});
  // The zero column is reported and counted in iz[0], and its row and column of the inverse and
  // its solution entry are 0; the rest equals the two-variable case.
  EXPECT_EQ(s.console, "\n    1 Columns of the     3 Column matrix are 0.0\n");
  EXPECT_EQ(s.iz[0], 1);
  const std::vector<float> x = {0.5f, 0, 0};
  const Square inverse = {{0.375, 0, -0.25}, {0, 0, 0}, {-0.25, 0, 0.5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(s.b[i], x[i], 1e-6) << i;
    for (std::size_t j = i; j < 3; ++j) EXPECT_NEAR(at(s.a, 3, i, j), inverse[i][j], 1e-6) << i << "," << j;
  }
}

TEST(LeastSquares, DegenerateMatricesReportEveryZeroColumn) {
  struct Case {
    std::string name;
    Square m;
    std::string report;
    int32_t zero;
  };
  // A NaN pivot is reported as a zero column, just like a pivot of exactly 0.
  const double nan = std::nan("");
  const std::vector<Case> cases = {
      {"no variables", {}, "\n    0 Columns of the     0 Column matrix are 0.0\n", 0},
      {"all diagonal zero", {{0, 1}, {1, 0}}, "\n    2 Columns of the     2 Column matrix are 0.0\n", 2},
      {"last pivot zero", {{1, 1}, {1, 1}}, "\n    1 Columns of the     2 Column matrix are 0.0\n", 1},
      {"pivot not a number", {{nan, 0}, {0, nan}}, "\n    2 Columns of the     2 Column matrix are 0.0\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Solved s = solve(c.m, std::vector<float>(c.m.size(), 1.0f));
    EXPECT_EQ(s.console, c.report);
    EXPECT_EQ(s.iz[0], c.zero);
    // Only the last c.zero solution entries are checked; with no variables the loop does not run.
    for (std::size_t r = c.m.size() - static_cast<std::size_t>(c.zero); r < c.m.size(); ++r) EXPECT_EQ(s.b[r], 0);
  }
}

TEST(LeastSquares, DampedSolutionThroughTheNormalisation) {
  // LSNORM, LSINV, LSDENM give the solution of the damped matrix (diagonal times marq) and its inverse,
  // with the diagonal of the inverse multiplied by marq again.
  const float marq = 1.5f;
  std::vector<float> a = pack({{4, 2}, {2, 3}});
  std::vector<float> b = {2, 1};
  std::vector<float> s(2), w(2);
  std::vector<int32_t> iz(2);
  float detlog = 0;
  // LSNORM scales the matrix so that its diagonal becomes 1, as the next two lines check.
  LSNORM(2, marq, a, b, s);
  EXPECT_FLOAT_EQ(a[0], 1);
  EXPECT_FLOAT_EQ(a[2], 1);
  LSINV(2, a, b, detlog, iz, w);
  LSDENM(2, marq, s, a, b);
  // Damped: [[6, 2], [2, 4.5]], determinant 23.
  EXPECT_NEAR(b[0], (4.5 * 2 - 2.0) / 23, 1e-6);
  EXPECT_NEAR(b[1], (6.0 - 2 * 2) / 23, 1e-6);
  EXPECT_NEAR(a[0], 4.5 / 23 * marq, 1e-6);
  EXPECT_NEAR(a[1], -2.0 / 23, 1e-6);
  EXPECT_NEAR(a[2], 6.0 / 23 * marq, 1e-6);
}

TEST(LeastSquares, VariableWithoutDerivativeBecomesZeroRow) {
  std::vector<float> a = pack({{0, 0}, {0, 9}});
  std::vector<float> b = {0, 3};
  std::vector<float> s(2);
  // The zero diagonal gives a scale of 0, which zeroes that row; b[1] is divided by sqrt(marq * 9)
  // = sqrt(18).
  LSNORM(2, 2.0f, a, b, s);
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[1], 0);
  EXPECT_FLOAT_EQ(a[2], 1);
  EXPECT_FLOAT_EQ(b[1], 3 / std::sqrt(18.0f));
}

}  // namespace
}  // namespace varn::morvite
