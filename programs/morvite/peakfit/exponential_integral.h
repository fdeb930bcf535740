// CXEXPI: exp(z) E1(z) for complex z, by power series near the origin and the negative real axis,
// by continued fraction elsewhere.
#pragma once

#include <complex>
#include <cstdint>

namespace varn::morvite {

// How CXEXPI evaluates at z: the power series with its number of terms, or the continued fraction
// with its depth.
struct ExponentialIntegralMethod {
  bool series = false;
  int32_t terms = 0;
};

template <typename Real>
ExponentialIntegralMethod exponentialIntegralMethod(std::complex<Real> z);

// exp(z) E1(z), E1 the exponential integral; exp(Re z) is taken as 0 at or below -75 in the series.
template <typename Real>
std::complex<Real> CXEXPI(std::complex<Real> z);

}  // namespace varn::morvite
