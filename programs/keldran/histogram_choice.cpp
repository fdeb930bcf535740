// The histogram number dialogue and the step to the next powder histogram.
#include "histogram_choice.h"

#include "input/dialogue.h"
#include "powder/histogram_kind.h"
#include "util/units.h"

namespace varn::keldran {

void ASKHST(int32_t histogramCount, int32_t& histogramNumber, int32_t& asked, int32_t firstMode) {
  histogramNumber = 0;
  int32_t mode = firstMode;
  while (true) {
    ASKINT(" Enter histogram number", mode, asked);
    if (asked >= 1 && asked <= histogramCount) break;
    writeLineOrAbort(kConsoleOut, " Histogram number out of range");
    answerRefused();
    mode = 0;
  }
  histogramNumber = asked;
  writeLineOrAbort(kConsoleOut, " New histogram selected");
}

void SELHST(int32_t histogramCount, std::span<const std::string> histogramTypes, int32_t& histogramNumber,
            int32_t& asked) {
  // A number typed after the command letter answers the first question, the next typed-ahead
  // number the question asked again after a histogram that is no powder histogram.
  while (true) {
    ASKHST(histogramCount, histogramNumber, asked, 1);
    if (isPowderHistogram(histogramTypes[histogramNumber - 1])) return;
    writeLineOrAbort(kConsoleOut, " Not a powder histogram - try again");
    answerRefused();
  }
}

void NEXTHS(int32_t histogramCount, std::span<const std::string> histogramTypes, int32_t& histogramNumber) {
  for (int32_t step = 0; step < histogramCount; ++step) {
    if (histogramNumber == histogramCount) {
      writeLineOrAbort(kConsoleOut, " **** No more histograms available ****");
      histogramNumber = 1;
    } else {
      ++histogramNumber;
    }
    if (readHistogramType(histogramTypes[histogramNumber - 1]).state != kNotUsedInLeastSquares) return;
  }
}

void NXTHST(int32_t histogramCount, std::span<const std::string> histogramTypes, int32_t& histogramNumber) {
  for (int32_t call = 0; call < histogramCount; ++call) {
    NEXTHS(histogramCount, histogramTypes, histogramNumber);
    if (isPowderHistogram(histogramTypes[histogramNumber - 1])) return;
  }
  histogramNumber = 0;
}

}  // namespace varn::keldran
