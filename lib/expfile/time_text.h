// A point in time as the 24 characters the listings print ("Wed Jun 30 21:49:08 1993"), local time.
#pragma once

#include <ctime>
#include <string>

namespace varn {

std::string timeText(std::time_t when);

}  // namespace varn
