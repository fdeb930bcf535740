// The histogram number dialogue and the step to the next powder histogram.
#include "histogram_choice.h"

#include "input/dialogue.h"
#include "util/units.h"
#include "powder/histogram_kind.h"

namespace varn::keldran {

void ASKHST(int32_t NHST, int32_t& IHST, int32_t& asked, int32_t firstMode) {
  IHST = 0;
  int32_t mode = firstMode;
  while (true) {
    ASKINT(" Enter histogram number", mode, asked);
    if (asked >= 1 && asked <= NHST) break;
    writeLineOrAbort(kConsoleOut, " Histogram number out of range");
    answerRefused();
    mode = 0;
  }
  IHST = asked;
  writeLineOrAbort(kConsoleOut, " New histogram selected");
}

void SELHST(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST, int32_t& asked) {
  // A number typed after the command letter answers the first question, the next typed-ahead
  // number the question asked again after a histogram that is no powder histogram.
  while (true) {
    ASKHST(NHST, IHST, asked, 1);
    if (isPowderHistogram(HTYPE[IHST - 1])) return;
    writeLineOrAbort(kConsoleOut, " Not a powder histogram - try again");
    answerRefused();
  }
}

void NEXTHS(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST) {
  for (int32_t step = 0; step < NHST; ++step) {
    if (IHST == NHST) {
      writeLineOrAbort(kConsoleOut, " **** No more histograms available ****");
      IHST = 1;
    } else {
      ++IHST;
    }
    if (HTYPE[IHST - 1][3] != '*') return;
  }
}

void NXTHST(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST) {
  for (int32_t call = 0; call < NHST; ++call) {
    NEXTHS(NHST, HTYPE, IHST);
    if (isPowderHistogram(HTYPE[IHST - 1])) return;
  }
  IHST = 0;
}

}  // namespace varn::keldran
