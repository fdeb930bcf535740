// Names typed for the files a program writes.
#pragma once

#include <initializer_list>
#include <string_view>

namespace varn {

// Whether a name typed for files to write is refused: it is empty, it ends in "/" (a lone "/" too),
// or one of files (the names that will be opened, extensions added) is an existing folder. A refused
// name gets one line saying why, and the caller asks again. A name with a folder part is otherwise
// the user's choice.
bool refusedOutputName(std::string_view typed, std::initializer_list<std::string_view> files);

}  // namespace varn
