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
inline constexpr int32_t kRadialBins = 512;

// The longest transform the smoothing makes; a larger smoothing factor is reduced to fit.
inline constexpr int32_t kMaxSmoothingLength = 1 << 20;

// The values at the positions on the Q axis under the window sin(w (Q - qLow)) / w, w = pi / (qHigh - qLow):
// qX and qY, ascending in Q (time-of-flight points reversed), 0 for an excluded point. False, with qX and qY
// untouched, when the Q range is empty or not finite.
bool windowedOnQ(HistogramKind kind, std::span<const float> positions, std::span<const float> values,
                 std::span<const int32_t> codes, const DiffractometerConstants& constants, float& qLow, float& qHigh,
                 std::span<float> qX, std::span<float> qY);

// The mean of the step function values(j) on [positions(j), positions(j+1)] over each of binY.size() equal
// bins from the first position to the last; positions ascending. One sweep over points and bins together.
void REBINE(std::span<const float> positions, std::span<const float> values, std::span<float> binY);

// Radix-2 complex transform of complexCount complex values (real and imaginary parts alternating), unscaled,
// with exp(sign 2 pi i j k / complexCount).
void FFTCX(std::span<float> data, int32_t complexCount, int32_t sign);

// Real transform of 2 halfLength values in place (halfLength a power of two): +1 gives F_0, F_halfLength
// and the pairs of F_k; -1 the inverse times halfLength.
void FFTRL(std::span<float> data, int32_t halfLength, int32_t sign);

// Smooths the values in place by a Fourier filter width points wide; the data are taken as periodic
// over the transform length.
void FFTSMO(std::span<float> values, float width);

// The transform length FFTSMO uses for pointCount values and a filter width points wide.
int32_t smoothingLength(int32_t pointCount, float width);

// D(r) = (2/pi) dQ sum_j binY(j) sin(q_j r) on the radii r_i = (i - 1) rMax / (binCount - 1), from the bin
// centres binX; radii and distribution receive the radii and D(r).
void radialDistribution(std::span<const float> binX, std::span<const float> binY, float rMax, std::span<float> radii,
                        std::span<float> distribution);

// The background-subtracted intensities converted, rebinned into binY on the bin centres binX and
// smoothed, after the smoothing question. False when the Q range is refused (with the lines said).
bool RDFQCV(const HistogramData& h, std::span<const float> intensities, float& qLow, float& qHigh, std::span<float> qX,
            std::span<float> qY, std::span<float> binX, std::span<float> binY);

// The same for the residuals, observed - calculated, without background.
bool RDFDLQ(const HistogramData& h, float& qLow, float& qHigh, std::span<float> qX, std::span<float> qY,
            std::span<float> binX, std::span<float> binY);

// The last smoothing answers of RDFQCV and RDFDLQ: each offers its own as the default for the rest
// of the run.
struct SmoothingAnswers {
  float intensities = 0.0f;
  float residuals = 0.0f;
};
SmoothingAnswers& smoothingAnswers();

// The two console lines that refuse the radial distributions: the refusal, then the reason.
void refuseRadialDistributions(std::string_view reason);

// Asks the maximum radius and replaces binX by the radii and binY by D(r).
void RDFCAL(float& rMin, float& rMax, std::span<float> binX, std::span<float> binY);

// Command R.
void plotRadialDistributions(KeldranSession& session);

}  // namespace varn::keldran
