// The byte-for-byte copy that makes a backup of an experiment file.
#include <cerrno>
#include <cstdio>

#include "expfile/file_names.h"

namespace varn {

int32_t copyFileNew(const std::string& from, const std::string& to) {
  errno = 0;
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return errno != 0 ? errno : EIO;
  std::FILE* out = std::fopen(to.c_str(), "wbx");
  if (!out) {
    const int32_t ioStatus = errno != 0 ? errno : EIO;
    std::fclose(in);
    return ioStatus;
  }
  int32_t ioStatus = 0;
  char buffer[65536];
  std::size_t got;
  while (ioStatus == 0 && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    if (std::fwrite(buffer, 1, got, out) != got) ioStatus = errno != 0 ? errno : EIO;
  }
  if (ioStatus == 0 && std::ferror(in)) ioStatus = EIO;
  std::fclose(in);
  if (std::fclose(out) != 0 && ioStatus == 0) ioStatus = errno != 0 ? errno : EIO;
  // A partial backup is worse than none: it would pass for a complete one.
  if (ioStatus != 0) std::remove(to.c_str());
  return ioStatus;
}

}  // namespace varn
