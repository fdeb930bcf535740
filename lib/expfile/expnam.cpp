// Finding the experiment's name.
#include <unistd.h>

#include <algorithm>

#include "expfile/command_line.h"
#include "expfile/experiment_files.h"
#include "expfile/experiment_name.h"
#include "input/dialogue.h"
#include "util/fixed_text.h"
#include "util/run_state.h"

namespace varn {

namespace {

ExperimentName& nameRecord() {
  static ExperimentName record;
  return record;
}

// The length of a name up to its first blank, at most the name field.
int32_t lengthToBlank(std::string_view text) {
  return static_cast<int32_t>(std::min(text.find(' '), std::min(text.size(), kNameLength)));
}

std::string currentDirectory() {
  std::string dir(4096, '\0');
  if (!::getcwd(dir.data(), dir.size())) return "";
  dir.resize(dir.find('\0'));
  return dir;
}

}  // namespace

const ExperimentName& experimentName() { return nameRecord(); }

void resetExperimentName() { nameRecord() = ExperimentName{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("experiment name", resetExperimentName);
}  // namespace

void EXPNAM(std::string_view prog, std::string& ename, int32_t& lname, std::string& dir, int32_t& ldir,
            int32_t& iflag) {
  std::string argument = commandArgumentCount() >= 1 ? commandArgument(1) : std::string();
  UPCASE(argument);
  int32_t length = lengthToBlank(argument);
  if (std::string_view(argument).substr(0, static_cast<std::size_t>(length)).ends_with(kExperimentExtension))
    length -= static_cast<int32_t>(kExperimentExtension.size());

  if (length > 0) {
    ename = fixedText(argument.substr(0, static_cast<std::size_t>(length)), kNameLength);
    lname = length;
    iflag = 0;
  } else {
    ename = fixedText(ename, kNameLength);
    lname = std::clamp<int32_t>(lname, 0, static_cast<int32_t>(kNameLength));
    const std::string prompt = "Enter the experiment name for " + std::string(trimRight(prog.substr(0, 20)));
    while (lname == 0) {
      std::string answer(kNameLength, ' ');
      ASKSTR(prompt, 0, answer);
      UPCASE(answer);
      lname = lengthToBlank(answer);
      ename = answer;
    }
    iflag = 1;
  }

  dir = fixedText(currentDirectory(), kNameLength);
  ldir = static_cast<int32_t>(trimmedLength(dir));

  ExperimentName& record = nameRecord();
  record.name = ename.substr(0, static_cast<std::size_t>(lname));
  record.directory = dir.substr(0, static_cast<std::size_t>(ldir));
  record.fromCommandLine = iflag == 0;
}

}  // namespace varn
