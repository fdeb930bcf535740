// SYSCMD: a command line typed at a file dialogue, run by the shell.
#include <cstdlib>
#include <string>

#include "input/dialogue.h"
#include "raw_file_open.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn::morvite {

void SYSCMD() {
  std::string line(80, ' ');
  GETLIN("Enter system command", line);
  const std::string command(trimRight(line));
  if (command.empty()) return;
  // The command's output follows what the dialogue has written so far.
  units().flush(kConsoleOut);
  std::fflush(nullptr);
  [[maybe_unused]] const int status = std::system(command.c_str());
}

}  // namespace varn::morvite
