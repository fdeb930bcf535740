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

// The experiment file's name up to and including the "." of ".EXP" (the name and "." without one).
std::string experimentStem(const std::string& fileName);

// The backup name for stem: <stem>O and two hexadecimal digits, the first after the highest backup
// that exists ("O01" when there is none). None when "OFF" exists already.
std::optional<std::string> nextBackupName(const std::string& stem);

// Copies a file byte for byte to a name that must not exist yet. Returns 0 or an errno value.
int32_t copyFileNew(const std::string& from, const std::string& to);

}  // namespace varn
