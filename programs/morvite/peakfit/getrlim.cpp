// GETRLIM: a real question whose answer must lie within bounds.
#include "peakfit/getrlim.h"

#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::morvite {

bool GETRLIM(std::string_view prompt, int32_t mode, float vmin, float vmax, int32_t ibound, float& rval) {
  // Asked, such bounds could be left only by the end of the input.
  const bool noValueWithin = vmax < vmin || (vmax == vmin && ibound != 0);
  if (noValueWithin) return false;
  int32_t askMode = mode;
  for (;;) {
    ASKREA(prompt, askMode, rval);
    askMode = 0;
    const bool tooSmall = (ibound & kExcludeLowerBound) ? rval <= vmin : rval < vmin;
    const bool tooLarge = (ibound & kExcludeUpperBound) ? rval >= vmax : rval > vmax;
    if (tooSmall) writeLineOrAbort(kConsoleOut, fmt::write("(A,F6.3,A)", {" Value", rval, " too small"}));
    if (tooLarge) writeLineOrAbort(kConsoleOut, fmt::write("(A,F6.3,A)", {" Value", rval, " too large"}));
    if (!tooSmall && !tooLarge) return true;
  }
}

}  // namespace varn::morvite
