// The goniocalc dialogue: passes of questions and both result blocks until a pass with theta 0.
#pragma once

namespace varn::goniocalc {

void runGoniocalc();

}  // namespace varn::goniocalc
