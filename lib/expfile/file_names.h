// File names beside an experiment file: renaming, hexadecimal suffixes and backup names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varn {

// Gives the file from the name to; never replaces an existing file. Returns 0 or an errno value.
int32_t RENAMF(const std::string& from, const std::string& to);

// n (0 to 65535) as four upper-case hexadecimal digits.
std::string HEXSTR(int32_t n);

// The backup name for the experiment stem: the first after the highest backup that exists
// (<stem>.O01 when there is none). None when <stem>.OFF exists already.
std::optional<std::string> nextBackupName(const std::string& stem);

// Copies a file byte for byte to a name that must not exist yet. Returns 0 or an errno value.
int32_t copyFileNew(const std::string& from, const std::string& to);

}  // namespace varn
