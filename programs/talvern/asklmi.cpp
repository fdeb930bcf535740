// ASKLMI: an integer question whose answer must lie within bounds.
#include "asklmi.h"

#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::talvern {

void ASKLMI(std::string_view prompt, int32_t mode, int32_t low, int32_t high, int32_t exclusions, int32_t& value) {
  int32_t askMode = mode;
  for (;;) {
    ASKINT(prompt, askMode, value);
    askMode = 0;
    bool tooSmall = (exclusions & kExcludeLow) ? value <= low : value < low;
    bool tooLarge = (exclusions & kExcludeHigh) ? value >= high : value > high;
    if (tooSmall) writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A)", {" Value", value, " too small"}));
    if (tooLarge) writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A)", {" Value", value, " too large"}));
    if (!tooSmall && !tooLarge) return;
    answerRefused();
  }
}

}  // namespace varn::talvern
