// A file known by its device and inode, so that every name for it (a link, a path through another
// folder) is recognised as the same file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varn {

// FileIdentity{} is no file: no existing file has inode 0.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The file open on a descriptor; FileIdentity{} when it cannot be looked at.
FileIdentity descriptorIdentity(int descriptor);

// The file a path names (through links); none when there is no such file.
std::optional<FileIdentity> pathIdentity(const std::string& path);

}  // namespace varn
