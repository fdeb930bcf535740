// GRFOPT: the once-per-run choice of screen device and hardcopy form.
#pragma once

#include <string_view>

namespace varn {

// Asks for the screen option and, when graphics output is to be saved, the hardcopy option;
// stem: the start of the HP-GL or PostScript file name. Later calls return at once.
void GRFOPT(std::string_view stem);

}  // namespace varn
