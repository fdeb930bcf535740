// Renaming a file without replacing another.
#include <cerrno>
#include <cstdio>

#include "expfile/file_names.h"
#include "util/units.h"

namespace varn {

int32_t RENAMF(const std::string& from, const std::string& to) {
  if (fileExists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : (errno != 0 ? errno : EIO);
}

}  // namespace varn
