// RDFQCV and RDFDLQ: the smoothing question, then intensities or residuals to smoothed curves on a Q grid.
#include <vector>

#include "input/dialogue.h"
#include "plot/background_functions.h"
#include "radial_distribution.h"
#include "util/units.h"

namespace varn::keldran {
namespace {

// Each routine offers its own last answer as the default.
float lastIntensitySmoothing = 0.0f;
float lastResidualSmoothing = 0.0f;

// The smoothing width: the answer when it is above 0, else 10.
float askSmoothing(int32_t mode, float& lastAnswer) {
  float SMF = 10.0f;
  ASKREA("Enter smoothing factor (default = 10)", mode, lastAnswer);
  if (lastAnswer > 0.0f) SMF = lastAnswer;
  writeLineOrAbort(kConsoleOut, " Converting data to Q, rebinning and smoothing");
  return SMF;
}

// V on the Q axis under the window, then rebinned onto the bin centres QB and smoothed.
bool convertRebinSmooth(const HistogramData& h, std::span<const float> V, float SMF, float& QLO, float& QHI,
                        std::span<float> QX, std::span<float> QY, std::span<float> QB, std::span<float> YB) {
  const auto n = static_cast<std::size_t>(h.pointCount);
  const std::span<const float> X(h.positions.data(), n);
  const std::span<const int32_t> codes(h.codes.data(), n);
  if (!windowedOnQ(histogramKind(h.loadedType), X, V, codes, {h.difc, h.difa, h.zero, h.wave}, QLO, QHI, QX.first(n),
                   QY.first(n))) {
    writeLineOrAbort(kConsoleOut, " Radial distributions will not be plotted");
    writeLineOrAbort(kConsoleOut, " The histogram has no usable Q range");
    return false;
  }
  const auto NB = static_cast<float>(YB.size());
  const float DQ = (QX[n - 1] - QX[0]) / NB;
  QLO = QX[0];
  QHI = QX[n - 1];
  for (std::size_t k = 0; k < YB.size(); ++k) QB[k] = QX[0] + (static_cast<float>(k) + 0.5f) * DQ;
  REBINE(QX.first(n), QY.first(n), YB);
  FFTSMO(YB, SMF);
  return true;
}

}  // namespace

bool RDFQCV(const HistogramData& h, std::span<const float> Y, float& QLO, float& QHI, std::span<float> QX,
            std::span<float> QY, std::span<float> QB, std::span<float> YB) {
  const float SMF = askSmoothing(1, lastIntensitySmoothing);
  const auto n = static_cast<std::size_t>(h.pointCount);
  std::vector<float> V(n);
  for (std::size_t i = 0; i < n; ++i) {
    float B = 0.0f;
    BKGFUN(h.loadedType, h.backgroundScale, h.difc, h.wave, h.rangeMin, h.rangeMax, h.backgroundType,
           h.backgroundTermCount, h.backgroundCoefficients, h.positions[i], B);
    V[i] = Y[i] - B;
  }
  return convertRebinSmooth(h, V, SMF, QLO, QHI, QX, QY, QB, YB);
}

bool RDFDLQ(const HistogramData& h, float& QLO, float& QHI, std::span<float> QX, std::span<float> QY,
            std::span<float> QB, std::span<float> YB) {
  const float SMF = askSmoothing(0, lastResidualSmoothing);
  const auto n = static_cast<std::size_t>(h.pointCount);
  std::vector<float> V(n);
  for (std::size_t i = 0; i < n; ++i) V[i] = h.observed[i] - h.calculated[i];
  return convertRebinSmooth(h, V, SMF, QLO, QHI, QX, QY, QB, YB);
}

}  // namespace varn::keldran
