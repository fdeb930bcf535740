// The distribution date: the modification time of the program's own file.
#include <sys/stat.h>

#include "expfile/command_line.h"
#include "expfile/run_info.h"
#include "expfile/time_text.h"

namespace varn {

std::string fileDate(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::string(24, ' ');
  return timeText(st.st_mtime);
}

void PRGDAT(std::string& date) {
  // A program started through the search path has a bare name in argument 0; the kernel still knows the file.
  date = fileDate(commandArgument(0));
  if (date == std::string(24, ' ')) date = fileDate("/proc/self/exe");
}

}  // namespace varn
