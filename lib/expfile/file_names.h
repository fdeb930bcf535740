// Files beside an experiment file: renaming, copying, and the hexadecimal digits of backup names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// Gives the file from the name to; never replaces an existing file. Returns 0 or an errno value.
int32_t RENAMF(const std::string& from, const std::string& to);

// n (0 to 65535) as four upper-case hexadecimal digits.
std::string HEXSTR(int32_t n);

// Copies a file byte for byte to a name that must not exist yet. Returns 0 or an errno value.
int32_t copyFileNew(const std::string& from, const std::string& to);

}  // namespace varn
