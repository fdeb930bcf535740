// Names typed for the files a program writes.
#pragma once

#include <string_view>

namespace varn {

// Whether a name typed for a file to write names a folder instead: it ends in "/" (a lone "/"
// too) or is an existing folder. Such a name is refused with a line saying so, and the caller asks
// again. A name with a folder part is otherwise the user's choice.
bool refusedAsFolder(std::string_view name);

}  // namespace varn
