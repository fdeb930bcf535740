// Radial distribution functions: intensities converted to Q under a sine window, rebinned, smoothed
// by a Fourier low-pass filter and sine-transformed to D(r).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "keldran_session.h"
#include "powder/diffractometer_constants.h"

namespace varn::keldran {

// Points of the rebinned curves.
inline constexpr int32_t NRDF = 512;

// The longest transform the smoothing makes; a larger smoothing factor is reduced to fit.
inline constexpr int32_t kMaxSmoothingLength = 1 << 20;

// The values V on the Q axis under the window sin(K (Q - QLO)) / K, K = pi / (QHI - QLO): QX and QY,
// ascending in Q (time-of-flight points reversed), 0 for an excluded point. False, with QX and QY
// untouched, when the Q range is empty or not finite.
bool windowedOnQ(HistogramKind kind, std::span<const float> X, std::span<const float> V,
                 std::span<const int32_t> ICODE, const DiffractometerConstants& constants, float& QLO, float& QHI,
                 std::span<float> QX, std::span<float> QY);

// The mean of the step function Y(j) on [X(j), X(j+1)] over each of YB.size() equal bins from X(1)
// to X(N); X ascending. One sweep over points and bins together.
void REBINE(std::span<const float> X, std::span<const float> Y, std::span<float> YB);

// Radix-2 complex transform of NN complex values (real and imaginary parts alternating), unscaled,
// with exp(ISIGN 2 pi i j k / NN).
void FFTCX(std::span<float> DATA, int32_t NN, int32_t ISIGN);

// Real transform of 2N values in place (N a power of two): +1 gives F_0, F_N and the pairs of F_k;
// -1 the inverse times N.
void FFTRL(std::span<float> DATA, int32_t N, int32_t ISIGN);

// Smooths Y in place by a Fourier filter of width PTS points; the data are taken as periodic over
// the transform length.
void FFTSMO(std::span<float> Y, float PTS);

// The transform length FFTSMO uses for N values and width PTS.
int32_t smoothingLength(int32_t N, float PTS);

// D(r) = (2/pi) dQ sum_j YB(j) sin(q_j r) on the radii r_i = (i - 1) RMAX / (NB - 1), from the bin
// centres QB; R and D receive the radii and D(r).
void radialDistribution(std::span<const float> QB, std::span<const float> YB, float RMAX, std::span<float> R,
                        std::span<float> D);

// The background-subtracted intensities Y converted, rebinned into YB on the bin centres QB and
// smoothed, after the smoothing question. False when the Q range is refused (with the lines said).
bool RDFQCV(const HistogramData& h, std::span<const float> Y, float& QLO, float& QHI, std::span<float> QX,
            std::span<float> QY, std::span<float> QB, std::span<float> YB);

// The same for the residuals YOBS - YCALC, without background.
bool RDFDLQ(const HistogramData& h, float& QLO, float& QHI, std::span<float> QX, std::span<float> QY,
            std::span<float> QB, std::span<float> YB);

// Asks the maximum radius and replaces QB by the radii and YB by D(r).
void RDFCAL(float& RMIN, float& RMAX, std::span<float> QB, std::span<float> YB);

// Command R.
void plotRadialDistributions(KeldranSession& session);

}  // namespace varn::keldran
