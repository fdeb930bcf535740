// ASKLMI: an integer question whose answer must lie within bounds.
#include "asklmi.h"

#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::talvern {

void ASKLMI(std::string_view prompt, int32_t mode, int32_t ilow, int32_t ihigh, int32_t iflag, int32_t& ivalue) {
  int32_t askMode = mode;
  for (;;) {
    ASKINT(prompt, askMode, ivalue);
    // Only the first question uses the caller's mode; every repeat asks on a fresh line.
    askMode = 0;
    // With ilow 1, the value 1 is refused when the kExcludeLow bit is set and accepted when it is
    // clear.
    bool tooSmall = (iflag & kExcludeLow) ? ivalue <= ilow : ivalue < ilow;
    bool tooLarge = (iflag & kExcludeHigh) ? ivalue >= ihigh : ivalue > ihigh;
    if (tooSmall) writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A)", {" Value", ivalue, " too small"}));
    if (tooLarge) writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A)", {" Value", ivalue, " too large"}));
    if (!tooSmall && !tooLarge) return;
    answerRefused();
  }
}

}  // namespace varn::talvern
