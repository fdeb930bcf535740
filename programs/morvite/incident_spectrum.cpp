// The incident spectrum functions: exponentials, Maxwellian, Chebyshev and cosine series.
#include "incident_spectrum.h"

#include <cmath>

#include "util/degree_trig.h"

namespace varn::morvite {
namespace {

// The exponential as the spectra use it: 0 far below, and a fixed 20 (not e^3) from 3 on.
float guardedExp(float a) {
  if (a < -35.0f) return 0.0f;
  if (a < 3.0f) return std::exp(a);
  return 20.0f;
}

// c(n), counting from 1 as the coefficients are numbered.
float coef(std::span<const float> c, int n) { return c[static_cast<std::size_t>(n - 1)]; }

float power(float x, int k) {
  float p = x;
  for (int j = 2; j <= k; ++j) p *= x;
  return p;
}

// The exponential series of types 1 and 2: c(2k) E(-c(2k+1) x^k) for k = 2..5, non-zero c(2k) only.
float exponentialSeries(std::span<const float> c, float x) {
  float sum = 0.0f;
  for (int k = 2; k <= 5; ++k) {
    if (coef(c, 2 * k) != 0.0f) sum += coef(c, 2 * k) * guardedExp(-coef(c, 2 * k + 1) * power(x, k));
  }
  return sum;
}

float maxwellian(std::span<const float> c, float x) {
  return coef(c, 2) * guardedExp(-coef(c, 3) / (x * x)) / power(x, 5);
}

// The sum of c(j) T(j - shift, u) for j = first .. 12, Chebyshev polynomials by their recurrence.
float chebyshevSeries(std::span<const float> c, int first, int shift, float u) {
  float previous = 1.0f;                               // T(n - 1)
  float current = u;                                   // T(n)
  float sum = shift >= first ? coef(c, shift) : 0.0f;  // the T(0) term
  for (int n = 1; n <= 12 - shift; ++n) {
    if (n + shift >= first) sum += coef(c, n + shift) * current;
    const float next = 2.0f * u * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

}  // namespace

void INCSPEC(int32_t spectrumType, float position, std::span<const float> coefficients, float& value) {
  const std::span<const float> c = coefficients;
  const float x = position;
  switch (spectrumType % 10) {
    case 0: value = 1.0f; break;
    case 1: value = coef(c, 1) + coef(c, 2) * guardedExp(-coef(c, 3) * x) + exponentialSeries(c, x); break;
    case 2: value = coef(c, 1) + maxwellian(c, x) + exponentialSeries(c, x); break;
    case 3: value = chebyshevSeries(c, 1, 1, 2.0f / x - 1.0f); break;
    case 4: value = coef(c, 1) + maxwellian(c, x) + chebyshevSeries(c, 4, 3, 2.0f / x - 1.0f); break;
    case 5: value = chebyshevSeries(c, 1, 1, x / 10.0f); break;
    case 6: {
      float sum = coef(c, 1);
      for (int j = 2; j <= 12; ++j) sum += coef(c, j) * COSD(static_cast<float>(j - 1) * x);
      value = sum;
      break;
    }
    default: value = coef(c, 1);
  }
}

void INCNORM(int32_t spectrumType, std::span<const float> coefficients, float rangeStart, float rangeEnd,
             int32_t pointCount, std::span<const float> positions, std::span<float> inverseSpectrum) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
    inverseSpectrum[i] = 0.0f;
    if (rangeStart <= positions[i] && positions[i] <= rangeEnd) {
      float value = 0.0f;
      INCSPEC(spectrumType, positions[i], coefficients, value);
      if (value > 0.0f) inverseSpectrum[i] = 1.0f / value;
    }
  }
}

}  // namespace varn::morvite
