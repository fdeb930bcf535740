// RDFQCV and RDFDLQ: the smoothing question, then intensities or residuals to smoothed curves on a Q grid.
#include <vector>

#include "input/dialogue.h"
#include "plot/background_functions.h"
#include "radial_distribution.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::keldran {

// One static shared by both conversions; answers last for the run until the run state is reset.
SmoothingAnswers& smoothingAnswers() {
  static SmoothingAnswers answers;
  return answers;
}

namespace {

void forgetSmoothingAnswers() { smoothingAnswers() = SmoothingAnswers{}; }
[[maybe_unused]] const bool registered = registerRunState("smoothing answers", forgetSmoothingAnswers);

// The smoothing width: the answer when it is above 0, else 10.
float askSmoothing(int32_t mode, float& lastAnswer) {
  // For example an answer of 0 or below gives 10, and an answer of 25 gives 25.
  float smoothing = 10.0f;
  // RDFQCV passes mode 1 and RDFDLQ mode 0; the typed answer stays in lastAnswer as the next
  // default.
  ASKREA("Enter smoothing factor (default = 10)", mode, lastAnswer);
  if (lastAnswer > 0.0f) smoothing = lastAnswer;
  writeLineOrAbort(kConsoleOut, " Converting data to Q, rebinning and smoothing");
  return smoothing;
}

// The values on the Q axis under the window, then rebinned onto the bin centres binX and smoothed.
bool convertRebinSmooth(const HistogramData& h, std::span<const float> values, float smoothing, float& qLow,
                        float& qHigh, std::span<float> qX, std::span<float> qY, std::span<float> binX,
                        std::span<float> binY) {
  const auto n = static_cast<std::size_t>(h.pointCount);
  const std::span<const float> positions(h.positions.data(), n);
  const std::span<const int32_t> codes(h.codes.data(), n);
  // Only the first n entries of qX and qY are written; on failure they are left as they were.
  if (!windowedOnQ(histogramKind(h.loadedType), positions, values, codes, h.constants, qLow, qHigh, qX.first(n),
                   qY.first(n))) {
    refuseRadialDistributions(" The histogram has no usable Q range");
    return false;
  }
  const auto binCount = static_cast<float>(binY.size());
  // For example Q from 1 to 11 over 512 bins gives a width of about 0.0195, and bin k is centred
  // at qX[0] + (k + 0.5) width.
  const float binWidth = (qX[n - 1] - qX[0]) / binCount;
  // The plot range is taken from the ascending ends of qX.
  qLow = qX[0];
  qHigh = qX[n - 1];
  for (std::size_t k = 0; k < binY.size(); ++k) binX[k] = qX[0] + (static_cast<float>(k) + 0.5f) * binWidth;
  // REBINE spans qX[0] to qX[n-1] in the same number of bins, so its bins match the centres in
  // binX.
  REBINE(qX.first(n), qY.first(n), binY);
  // Smoothed in place over the bins, not over the points.
  FFTSMO(binY, smoothing);
  return true;
}

}  // namespace

bool RDFQCV(const HistogramData& h, std::span<const float> intensities, float& qLow, float& qHigh, std::span<float> qX,
            std::span<float> qY, std::span<float> binX, std::span<float> binY) {
  const float smoothing = askSmoothing(1, smoothingAnswers().intensities);
  const auto n = static_cast<std::size_t>(h.pointCount);
  std::vector<float> values(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The refined background is evaluated at each point's own position.
    float background = 0.0f;
    BKGFUN(h.loadedType, h.backgroundScale, h.constants.difc, h.constants.wave, h.rangeMin, h.rangeMax,
           h.backgroundType, h.backgroundTermCount, h.backgroundCoefficients, h.positions[i], background);
    values[i] = intensities[i] - background;
  }
  return convertRebinSmooth(h, values, smoothing, qLow, qHigh, qX, qY, binX, binY);
}

bool RDFDLQ(const HistogramData& h, float& qLow, float& qHigh, std::span<float> qX, std::span<float> qY,
            std::span<float> binX, std::span<float> binY) {
  const float smoothing = askSmoothing(0, smoothingAnswers().residuals);
  const auto n = static_cast<std::size_t>(h.pointCount);
  std::vector<float> values(n);
  // The residual is taken with no background subtracted.
  for (std::size_t i = 0; i < n; ++i) values[i] = h.observed[i] - h.calculated[i];
  return convertRebinSmooth(h, values, smoothing, qLow, qHigh, qX, qY, binX, binY);
}

}  // namespace varn::keldran
