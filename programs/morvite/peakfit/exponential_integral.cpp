// CXEXPI: the scaled complex exponential integral exp(z) E1(z).
#include "peakfit/exponential_integral.h"

#include <cmath>

namespace varn::morvite {

namespace {

constexpr double kEulerGamma = 0.57721567;
constexpr double kExponentFloor = -75.0;
constexpr double kSeriesRadius = 4.0;
// Beyond these the argument is not a finite number a profile could pass; the counts stay bounded.
constexpr double kMaxTerms = 1000.0;

// nint of a non-negative value, compared in floating point first so the conversion cannot overflow.
template <typename Real>
int32_t boundedNint(Real value) {
  if (!(value < static_cast<Real>(kMaxTerms))) return static_cast<int32_t>(kMaxTerms);
  return static_cast<int32_t>(std::lround(value));
}

}  // namespace

template <typename Real>
ExponentialIntegralMethod exponentialIntegralMethod(std::complex<Real> z) {
  const Real x = z.real();
  const Real y = z.imag();
  const Real r = std::abs(z);
  const Real nearAxis = x >= 0 ? Real(-1) : Real(4) + x / Real(8);
  if (r < static_cast<Real>(kSeriesRadius) || std::fabs(y) < nearAxis) {
    return {true, 4 * boundedNint(r) + 10};
  }
  const Real rho = x >= 0 ? r : std::sqrt(y * y + ((x + Real(29)) / Real(3)) * ((x + Real(29)) / Real(3)));
  return {false, boundedNint(Real(128) / rho) + 4};
}

template <typename Real>
std::complex<Real> CXEXPI(std::complex<Real> z) {
  using Complex = std::complex<Real>;
  const ExponentialIntegralMethod method = exponentialIntegralMethod(z);
  if (method.series) {
    // sum over k of (-z)^k / (k k!), nested from the highest term: each term is the one before
    // times -z (k - 1) / k^2.
    Complex nested = 1;
    for (int32_t k = method.terms; k >= 2; --k) {
      const Real kr = static_cast<Real>(k);
      nested = Real(1) + (-z) * ((kr - Real(1)) / (kr * kr)) * nested;
    }
    const Complex sum = -z * nested;
    const Complex logZ(std::log(std::abs(z)), std::atan2(z.imag(), z.real()));
    const Complex e1 = -static_cast<Real>(kEulerGamma) - logZ - sum;
    const Real scale = z.real() <= static_cast<Real>(kExponentFloor) ? Real(0) : std::exp(z.real());
    return Complex(scale * std::cos(z.imag()), scale * std::sin(z.imag())) * e1;
  }
  // 1/(z + 1/(1 + 1/(z + 2/(1 + 2/(z + ...))))), from the deepest level up.
  Complex tail = 0;
  for (int32_t k = method.terms; k >= 1; --k) {
    const Real kr = static_cast<Real>(k);
    tail = kr / (Real(1) + kr / (z + tail));
  }
  return Real(1) / (z + tail);
}

template ExponentialIntegralMethod exponentialIntegralMethod<float>(std::complex<float>);
template ExponentialIntegralMethod exponentialIntegralMethod<double>(std::complex<double>);
template std::complex<float> CXEXPI<float>(std::complex<float>);
template std::complex<double> CXEXPI<double>(std::complex<double>);

}  // namespace varn::morvite
