// Names typed for the files a program writes.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "util/file_identity.h"

namespace varn {

// Where the stem of a typed name ends when its last part has no ".".
enum class StemEnd {
  FirstBlank,    // at its first blank: the name is one word
  LastNonBlank,  // after its last non-blank: blanks inside the name belong to it
};

// The file name stem of a typed name: a folder part (up to the last "/") as typed, then the name up to
// its first "."; without one, up to where end says.
std::string typedFileStem(std::string_view typed, StemEnd end);

// A file the program is reading: the file it opened, whatever becomes of that name later (a rename
// leaves it the same file), and what the program calls it.
struct FileRead {
  FileIdentity file;
  std::string_view what;  // "input file", "raw data file", ...
};

// Whether a name typed for files to write is refused: it is empty, it ends in "/" (a lone "/" too),
// one of files (the names that will be opened, extensions added) is an existing folder, or one of
// them is a file being read or open on a unit, under any name it has now (a link, a path through
// another folder: the same device and inode; a name of no existing file is none). A refused name gets one line saying
// why, and the caller asks again. A name with a folder part is otherwise the user's choice.
bool refusedOutputName(std::string_view typed, std::initializer_list<std::string_view> files,
                       std::span<const FileRead> filesRead = {});

}  // namespace varn
