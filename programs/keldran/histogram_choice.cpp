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
    mode = 0;
  }
  IHST = asked;
  writeLineOrAbort(kConsoleOut, " New histogram selected");
}

void SELHST(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST, int32_t& asked) {
  // A number typed after the command letter answers the first question. After a refusal the question
  // reads a fresh line: a held "/" would otherwise give the refused default again and again.
  int32_t mode = 1;
  while (true) {
    ASKHST(NHST, IHST, asked, mode);
    if (isPowderHistogram(HTYPE[IHST - 1])) return;
    writeLineOrAbort(kConsoleOut, " Not a powder histogram - try again");
    mode = 0;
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
