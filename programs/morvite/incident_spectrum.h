// INCSPEC and INCNORM: the incident spectrum of a bank and the per-point normalisation it gives.
#pragma once

#include <cstdint>
#include <span>

namespace varn::morvite {

// The spectrum at a position for the function type spectrumType mod 10 (with the sign of spectrumType).
void INCSPEC(int32_t spectrumType, float position, std::span<const float> coefficients, float& value);

// inverseSpectrum(i) = 1/spectrum where rangeStart <= positions(i) <= rangeEnd and the spectrum is positive,
// else 0.
void INCNORM(int32_t spectrumType, std::span<const float> coefficients, float rangeStart, float rangeEnd,
             int32_t pointCount, std::span<const float> positions, std::span<float> inverseSpectrum);

}  // namespace varn::morvite
