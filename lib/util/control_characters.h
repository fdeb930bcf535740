// Control characters in texts that go into the files other programs read as commands.
#pragma once

#include <string>
#include <string_view>

namespace varn {

// The text with each control character (below 0x20, and 0x7F) replaced by a blank: a line end or
// a label terminator taken from a title would otherwise end the string or comment it sits in.
std::string blankControlCharacters(std::string_view text);

}  // namespace varn
