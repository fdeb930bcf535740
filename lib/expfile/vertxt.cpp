// The version text of the programs.
#include "expfile/run_info.h"
#include "util/fixed_text.h"

namespace varn {

std::string VERTXT(std::size_t length) { return fixedText("Win32 6.0", length); }

}  // namespace varn
