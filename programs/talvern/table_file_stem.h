// The parameter table's file name stem, taken from the name the user typed.
#pragma once

#include <string>
#include <string_view>

namespace varn::talvern {

// Up to the first "." after the last "/", or, without one, up to the last non-blank.
std::string tableFileStem(std::string_view answer);

}  // namespace varn::talvern
