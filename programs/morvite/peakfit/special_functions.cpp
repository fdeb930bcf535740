// ERFCF and EXERFC: Cody's erfc and the exponentially scaled erfc with its derivative.
#include "peakfit/special_functions.h"

#include <cmath>

namespace varn::morvite {

namespace {

// Cody's published coefficient sets.
constexpr double kSmallNum[5] = {3.16112374387056560E00, 1.13864154151050156E02, 3.77485237685302021E02,
                                 3.20937758913846947E03, 1.85777706184603153E-1};
// The small-range denominator. Its leading coefficient is 1 and index 3 is its constant term.
constexpr double kSmallDen[4] = {2.36012909523441209E01, 2.44024637934444173E02, 1.28261652607737228E03,
                                 2.84423683343917062E03};
// Index 8 is the leading numerator coefficient and index 7 the constant term. The denominator's
// leading coefficient is 1.
constexpr double kMiddleNum[9] = {5.64188496988670089E-1, 8.88314979438837594E00, 6.61191906371416295E01,
                                  2.98635138197400131E02, 8.81952221241769090E02, 1.71204761263407058E03,
                                  2.05107837782607147E03, 1.23033935479799725E03, 2.15311535474403846E-8};
constexpr double kMiddleDen[8] = {1.57449261107098347E01, 1.17693950891312499E02, 5.37181101862009858E02,
                                  1.62138957456669019E03, 3.29079923573345963E03, 4.36261909014324716E03,
                                  3.43936767414372164E03, 1.23033935480374942E03};
// Signs as in erfc(y) = exp(-y^2) (1/sqrt(pi) + z P(z)/Q(z)) / y, z = 1/y^2.
constexpr double kLargeNum[6] = {-3.05326634961232344E-1, -3.60344899949804439E-1, -1.25781726111229246E-1,
                                 -1.60837851487422766E-2, -6.58749161529837803E-4, -1.63153871373020978E-2};
// The numerator's leading coefficient is kLargeNum[5] and its constant kLargeNum[4]. The
// denominator's leading coefficient is 1.
constexpr double kLargeDen[5] = {2.56852019228982242E00, 1.87295284992346725E00, 5.27905102951428412E-1,
                                 6.05183413124413191E-2, 2.33520497626869185E-3};

// The upper bounds of the erf range and the middle erfc range, and the |x| at which erfc is taken
// as 0 or 2.
constexpr double kSmallLimit = 0.477;
constexpr double kMiddleLimit = 4.0;
constexpr double kZeroLimit = 6.375;
constexpr double kInverseSqrtPi = 0.56418955;
constexpr double kTwoOverSqrtPi = 1.1283792;
constexpr double kFourOverPi = 1.2732395;
// Exponents at or below this give 0 in flooredExp.
constexpr double kExponentFloor = -75.0;

// Converts a double constant to the working type.
template <typename Real>
Real c(double value) {
  return static_cast<Real>(value);
}

// exp(e), or 0 where e is at or below the floor.
template <typename Real>
Real flooredExp(Real e) {
  return e <= c<Real>(kExponentFloor) ? Real(0) : std::exp(e);
}

}  // namespace

template <typename Real>
Real ERFCF(Real x) {
  const Real y = std::fabs(x);
  const bool positive = x > 0;
  // Here erf(|x|) is approximated. Since erf is odd, erfc(x) = 1 - erf(|x|) for x > 0 and 1 +
  // erf(|x|) otherwise. x = 0 gives 1.
  if (y < c<Real>(kSmallLimit)) {
    Real erf;
    // Below 1e-10 only the linear term of the rational function is kept.
    if (y < c<Real>(1.0E-10)) {
      erf = y * c<Real>(kSmallNum[3]) / c<Real>(kSmallDen[3]);
    } else {
      const Real ysq = y * y;
      Real num = c<Real>(kSmallNum[4]) * ysq;
      Real den = ysq;
      // Horner steps in y^2, with the constant terms added after the loop.
      for (int i = 0; i < 3; ++i) {
        num = (num + c<Real>(kSmallNum[i])) * ysq;
        den = (den + c<Real>(kSmallDen[i])) * ysq;
      }
      erf = y * (num + c<Real>(kSmallNum[3])) / (den + c<Real>(kSmallDen[3]));
    }
    return positive ? Real(1) - erf : Real(1) + erf;
  }
  // Stays 0 for |x| at or beyond 6.375.
  Real result = 0;
  if (y <= c<Real>(kMiddleLimit)) {
    Real num = c<Real>(kMiddleNum[8]) * y;
    Real den = y;
    for (int i = 0; i < 7; ++i) {
      num = (num + c<Real>(kMiddleNum[i])) * y;
      den = (den + c<Real>(kMiddleDen[i])) * y;
    }
    // erfc(y) = exp(-y^2) P(y) / Q(y) on the middle range.
    result = std::exp(-y * y) * (num + c<Real>(kMiddleNum[7])) / (den + c<Real>(kMiddleDen[7]));
  } else if (y < c<Real>(kZeroLimit)) {
    const Real z = Real(1) / (y * y);
    Real num = c<Real>(kLargeNum[5]) * z;
    Real den = z;
    for (int i = 0; i < 4; ++i) {
      num = (num + c<Real>(kLargeNum[i])) * z;
      den = (den + c<Real>(kLargeDen[i])) * z;
    }
    const Real ratio = z * (num + c<Real>(kLargeNum[4])) / (den + c<Real>(kLargeDen[4]));
    result = std::exp(-y * y) * (c<Real>(kInverseSqrtPi) + ratio) / y;
  }
  // For x at or below 0, erfc(x) = 2 - erfc(|x|).
  return positive ? result : Real(2) - result;
}

template <typename Real>
Real EXERFC(Real a, Real b, int asymptotic, Real& d) {
  // exp(b^2) erfc(b) is taken as (2/sqrt(pi)) / (b + sqrt(b^2 + 4/pi)), so exp(b^2) never
  // overflows. Differentiating 1/(b + r) by b gives -1/(r (b + r)), hence d = -F/r. Only
  // asymptotic == 1 forces this form.
  if (b >= Real(6) || asymptotic == 1) {
    const Real r = std::sqrt(b * b + c<Real>(kFourOverPi));
    const Real f = c<Real>(kTwoOverSqrtPi) * flooredExp(a) / (b + r);
    d = -f / r;
    return f;
  }
  // erfc(b) is 2 here, so F = 2 exp(a + b^2) and dF/db = 2b F.
  if (b <= -c<Real>(kZeroLimit)) {
    const Real f = Real(2) * flooredExp(a + b * b);
    d = Real(2) * b * f;
    return f;
  }
  const Real f = flooredExp(a + b * b) * ERFCF(b);
  // d/db erfc(b) = -(2/sqrt(pi)) exp(-b^2), and exp(a + b^2) exp(-b^2) = exp(a).
  d = Real(2) * b * f - c<Real>(kTwoOverSqrtPi) * flooredExp(a);
  return f;
}

template float ERFCF<float>(float);
template double ERFCF<double>(double);
template float EXERFC<float>(float, float, int, float&);
template double EXERFC<double>(double, double, int, double&);

}  // namespace varn::morvite
