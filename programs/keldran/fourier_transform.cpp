// FFTCX and FFTRL: radix-2 complex and real Fourier transforms in place, twiddles by recurrence.
#include <cmath>
#include <utility>

#include "radial_distribution.h"
#include "util/pi.h"

namespace varn::keldran {

void FFTCX(std::span<float> data, int32_t complexCount, int32_t sign) {
  // 1-based positions, as the butterfly indices are written.
  auto d = [&](int32_t i) -> float& { return data[static_cast<std::size_t>(i - 1)]; };
  const int32_t n = 2 * complexCount;
  int32_t j = 1;
  for (int32_t i = 1; i < n; i += 2) {
    if (j > i) {
      std::swap(d(j), d(i));
      std::swap(d(j + 1), d(i + 1));
    }
    int32_t m = complexCount;
    while (m >= 2 && j > m) {
      j -= m;
      m >>= 1;
    }
    j += m;
  }
  for (int32_t mmax = 2; n > mmax;) {
    const int32_t istep = 2 * mmax;
    const double theta = sign * (2.0 * kPiDouble / mmax);
    const double half = std::sin(0.5 * theta);
    const double wpr = -2.0 * half * half;
    const double wpi = std::sin(theta);
    double wr = 1.0, wi = 0.0;
    for (int32_t m = 1; m < mmax; m += 2) {
      for (int32_t i = m; i <= n; i += istep) {
        const int32_t k = i + mmax;
        const auto tempr = static_cast<float>(wr * d(k) - wi * d(k + 1));
        const auto tempi = static_cast<float>(wr * d(k + 1) + wi * d(k));
        d(k) = d(i) - tempr;
        d(k + 1) = d(i + 1) - tempi;
        d(i) += tempr;
        d(i + 1) += tempi;
      }
      const double previous = wr;
      wr = wr * wpr - wi * wpi + wr;
      wi = wi * wpr + previous * wpi + wi;
    }
    mmax = istep;
  }
}

void FFTRL(std::span<float> data, int32_t N, int32_t sign) {
  auto d = [&](int32_t i) -> float& { return data[static_cast<std::size_t>(i - 1)]; };
  const int32_t n = 2 * N;
  double theta = kPiDouble / N;
  float c2 = 0.5f;
  if (sign == 1) {
    c2 = -0.5f;
    FFTCX(data, N, 1);
  } else {
    theta = -theta;
  }
  const float c1 = 0.5f;
  const double half = std::sin(0.5 * theta);
  const double wpr = -2.0 * half * half;
  const double wpi = std::sin(theta);
  double wr = 1.0 + wpr, wi = wpi;
  // Separates the transforms of the even and odd values packed as one complex sequence.
  for (int32_t i = 2; i <= n / 4; ++i) {
    const int32_t i1 = 2 * i - 1, i2 = i1 + 1, i3 = n + 3 - i2, i4 = i3 + 1;
    const float h1r = c1 * (d(i1) + d(i3));
    const float h1i = c1 * (d(i2) - d(i4));
    const float h2r = -c2 * (d(i2) + d(i4));
    const float h2i = c2 * (d(i1) - d(i3));
    d(i1) = static_cast<float>(h1r + wr * h2r - wi * h2i);
    d(i2) = static_cast<float>(h1i + wr * h2i + wi * h2r);
    d(i3) = static_cast<float>(h1r - wr * h2r + wi * h2i);
    d(i4) = static_cast<float>(-h1i + wr * h2i + wi * h2r);
    const double previous = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + previous * wpi + wi;
  }
  const float first = d(1);
  if (sign == 1) {
    d(1) = first + d(2);
    d(2) = first - d(2);
  } else {
    d(1) = c1 * (first + d(2));
    d(2) = c1 * (first - d(2));
    FFTCX(data, N, -1);
  }
}

}  // namespace varn::keldran
