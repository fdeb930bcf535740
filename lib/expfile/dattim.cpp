// The current date and time for page headers.
#include <ctime>

#include "expfile/run_info.h"
#include "expfile/time_text.h"

namespace varn {

void DATTIM(std::string& dt) { dt = timeText(std::time(nullptr)).substr(4, 20); }

}  // namespace varn
