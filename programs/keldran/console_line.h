// One line of text on the console, the way every KELDRAN message is written.
#pragma once

#include <string_view>

#include "util/units.h"

namespace varn::keldran {

inline void say(std::string_view line) { writeLineOrAbort(kConsoleOut, line); }

}  // namespace varn::keldran
