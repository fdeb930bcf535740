// The device and inode of an open file or of the file a path names.
#include "util/file_identity.h"

#include <sys/stat.h>

namespace varn {

namespace {

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

}  // namespace

FileIdentity descriptorIdentity(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 ? identityOf(info) : FileIdentity{};
}

std::optional<FileIdentity> pathIdentity(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return identityOf(info);
}

}  // namespace varn
