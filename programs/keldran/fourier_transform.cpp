// FFTCX and FFTRL: radix-2 complex and real Fourier transforms in place, twiddles by recurrence.
#include <cmath>
#include <utility>

#include "radial_distribution.h"
#include "util/pi.h"

namespace varn::keldran {

// data holds complexCount pairs (real, imaginary) in place, and complexCount must be a power of
// two. A sign of 1 or -1 chooses the direction. No scaling is applied.
void FFTCX(std::span<float> data, int32_t complexCount, int32_t sign) {
  // 1-based positions, as the butterfly indices are written.
  auto at = [&](int32_t i) -> float& { return data[static_cast<std::size_t>(i - 1)]; };
  // Counts values rather than complex numbers, so i and j step by 2 from one pair to the next.
  const int32_t valueCount = 2 * complexCount;
  // Reorders the pairs by bit-reversed index. For complexCount 4, only pairs 1 and 2 (counting
  // from 0) change places.
  int32_t j = 1;
  for (int32_t i = 1; i < valueCount; i += 2) {
    if (j > i) {
      std::swap(at(j), at(i));
      std::swap(at(j + 1), at(i + 1));
    }
    // Carries the reversed increment: it clears set high bits of j until it finds a clear one,
    // then adds it.
    int32_t bit = complexCount;
    while (bit >= 2 && j > bit) {
      j -= bit;
      bit >>= 1;
    }
    j += bit;
  }
  // Each pass doubles the block. For 4 pairs (8 values) there are two passes, with blockLength 2
  // and then 4.
  for (int32_t blockLength = 2; valueCount > blockLength;) {
    const int32_t nextBlockLength = 2 * blockLength;
    const double theta = sign * (2.0 * kPiDouble / blockLength);
    const double halfSine = std::sin(0.5 * theta);
    // stepReal is cos(theta) - 1 written as -2 sin^2(theta / 2), which keeps the twiddle
    // recurrence accurate when theta is small.
    const double stepReal = -2.0 * halfSine * halfSine;
    const double stepImag = std::sin(theta);
    double twiddleReal = 1.0, twiddleImag = 0.0;
    for (int32_t offset = 1; offset < blockLength; offset += 2) {
      // Combines each pair at i with the pair blockLength values later, using one twiddle for
      // every block.
      for (int32_t i = offset; i <= valueCount; i += nextBlockLength) {
        const int32_t k = i + blockLength;
        const auto productReal = static_cast<float>(twiddleReal * at(k) - twiddleImag * at(k + 1));
        const auto productImag = static_cast<float>(twiddleReal * at(k + 1) + twiddleImag * at(k));
        at(k) = at(i) - productReal;
        at(k + 1) = at(i + 1) - productImag;
        at(i) += productReal;
        at(i + 1) += productImag;
      }
      const double previous = twiddleReal;
      // Rotates the twiddle by theta as w + w * (stepReal + i stepImag), saving the old real part
      // before the imaginary part is updated.
      twiddleReal = twiddleReal * stepReal - twiddleImag * stepImag + twiddleReal;
      twiddleImag = twiddleImag * stepReal + previous * stepImag + twiddleImag;
    }
    blockLength = nextBlockLength;
  }
}

// Transforms 2 * halfLength real values as halfLength complex pairs. Forward packs the
// zero-frequency term in data[0] and the highest frequency in data[1]; inverse expects that same
// packing.
void FFTRL(std::span<float> data, int32_t halfLength, int32_t sign) {
  auto at = [&](int32_t i) -> float& { return data[static_cast<std::size_t>(i - 1)]; };
  const int32_t valueCount = 2 * halfLength;
  // The unpacking angle is half the angle of the complex pass, pi / halfLength. An inverse run
  // negates it.
  double theta = kPiDouble / halfLength;
  float oddScale = 0.5f;
  // Forward runs the complex transform first and unpacks afterwards; inverse packs first and runs
  // the inverse complex transform last, so the two calls undo each other up to scale.
  if (sign == 1) {
    oddScale = -0.5f;
    FFTCX(data, halfLength, 1);
  } else {
    theta = -theta;
  }
  const float evenScale = 0.5f;
  const double halfSine = std::sin(0.5 * theta);
  const double stepReal = -2.0 * halfSine * halfSine;
  const double stepImag = std::sin(theta);
  // Starts one step into the rotation, because frequency 0 and the highest frequency are treated
  // separately below.
  double twiddleReal = 1.0 + stepReal, twiddleImag = stepImag;
  // Separates the transforms of the even and odd values packed as one complex sequence.
  for (int32_t i = 2; i <= valueCount / 4; ++i) {
    // i3 and i4 mirror i1 and i2 from the top end. For 8 values, i = 2 pairs positions 3 and 4
    // with positions 7 and 8.
    const int32_t i1 = 2 * i - 1, i2 = i1 + 1, i3 = valueCount + 3 - i2, i4 = i3 + 1;
    const float evenReal = evenScale * (at(i1) + at(i3));
    const float evenImag = evenScale * (at(i2) - at(i4));
    const float oddReal = -oddScale * (at(i2) + at(i4));
    const float oddImag = oddScale * (at(i1) - at(i3));
    at(i1) = static_cast<float>(evenReal + twiddleReal * oddReal - twiddleImag * oddImag);
    at(i2) = static_cast<float>(evenImag + twiddleReal * oddImag + twiddleImag * oddReal);
    at(i3) = static_cast<float>(evenReal - twiddleReal * oddReal + twiddleImag * oddImag);
    at(i4) = static_cast<float>(-evenImag + twiddleReal * oddImag + twiddleImag * oddReal);
    const double previous = twiddleReal;
    twiddleReal = twiddleReal * stepReal - twiddleImag * stepImag + twiddleReal;
    twiddleImag = twiddleImag * stepReal + previous * stepImag + twiddleImag;
  }
  // Frequency 0 and the highest frequency share the first pair, as its sum and difference.
  const float first = at(1);
  if (sign == 1) {
    at(1) = first + at(2);
    at(2) = first - at(2);
  } else {
    // The inverse halves the sum and difference before calling the complex transform.
    at(1) = evenScale * (first + at(2));
    at(2) = evenScale * (first - at(2));
    FFTCX(data, halfLength, -1);
  }
}

}  // namespace varn::keldran
