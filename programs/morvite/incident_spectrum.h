// INCSPEC and INCNORM: the incident spectrum of a bank and the per-point normalisation it gives.
#pragma once

#include <cstdint>
#include <span>

namespace varn::morvite {

// The spectrum at position X for the function type ITYP mod 10 (with the sign of ITYP).
void INCSPEC(int32_t ITYP, float X, std::span<const float> SPCOEF, float& VALUE);

// RNORM(i) = 1/spectrum where TMIN <= X(i) <= TMAX and the spectrum is positive, else 0.
void INCNORM(int32_t ITYP, std::span<const float> SPCOEF, float TMIN, float TMAX, int32_t NPTS,
             std::span<const float> X, std::span<float> RNORM);

}  // namespace varn::morvite
