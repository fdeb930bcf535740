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
  // std::string::npos stands for no blank, so the smallest of the three picks the end: "ABC DEF"
  // gives 3, and a name with no blank gives its size, at most kNameLength.
  return static_cast<int32_t>(std::min(text.find(' '), std::min(text.size(), kNameLength)));
}

// Upper case for the experiment's own name; a folder before it (up to the last "/") stays as typed.
void upcaseExperimentName(std::string& text) {
  const std::size_t slash = text.rfind('/');
  // With no "/" the whole text is the name. "run/abc" gives the name "abc" and becomes "run/ABC".
  std::string name = text.substr(slash == std::string::npos ? 0 : slash + 1);
  UPCASE(name);
  // The name is the text's tail, so replacing that many characters at the end leaves the folder
  // part untouched.
  text.replace(text.size() - name.size(), name.size(), name);
}

std::string currentDirectory() {
  std::string dir(4096, '\0');
  // A path that does not fit in the 4096-byte buffer, or any other failure, gives an empty
  // directory. On success the text is cut at the terminating NUL.
  if (!::getcwd(dir.data(), dir.size())) return "";
  dir.resize(dir.find('\0'));
  return dir;
}

}  // namespace

const ExperimentName& experimentName() { return nameRecord(); }

void resetExperimentName() { nameRecord() = ExperimentName{}; }

namespace {
// Registration runs during static initialisation, so a run-state reset can clear the record
// between runs.
[[maybe_unused]] const bool registered = registerRunState("experiment name", resetExperimentName);
}  // namespace

void EXPNAM(std::string_view prog, std::string& nameField, int32_t& nameLength, std::string& dir, int32_t& dirLength,
            int32_t& wasAsked) {
  std::string argument = commandArgumentCount() >= 1 ? commandArgument(1) : std::string();
  upcaseExperimentName(argument);
  // The command-line name is cut at its first blank before experimentStem is taken.
  const std::string typedStem = experimentStem(argument.substr(0, static_cast<std::size_t>(lengthToBlank(argument))));
  const auto length = static_cast<int32_t>(typedStem.size());

  if (length > 0) {
    nameField = fixedText(typedStem, kNameLength);
    nameLength = length;
    wasAsked = 0;
  } else {
    // Without a command-line name, the caller's nameField and nameLength serve as the default. A
    // clamped length above 0 means no prompt is shown, though wasAsked is still set to 1.
    nameField = fixedText(nameField, kNameLength);
    nameLength = std::clamp<int32_t>(nameLength, 0, static_cast<int32_t>(kNameLength));
    const std::string prompt = "Enter the experiment name for " + std::string(trimRight(prog.substr(0, 20)));
    // A reply that is blank or starts with a blank gives length 0, so the prompt is repeated.
    while (nameLength == 0) {
      std::string answer(kNameLength, ' ');
      ASKSTR(prompt, 0, answer);
      upcaseExperimentName(answer);
      nameLength = lengthToBlank(answer);
      nameField = answer;
    }
    wasAsked = 1;
  }

  // dir is cut or padded to kNameLength. dirLength counts it without trailing blanks.
  dir = fixedText(currentDirectory(), kNameLength);
  dirLength = static_cast<int32_t>(trimmedLength(dir));

  ExperimentName& record = nameRecord();
  record.name = nameField.substr(0, static_cast<std::size_t>(nameLength));
  record.directory = dir.substr(0, static_cast<std::size_t>(dirLength));
  // fromCommandLine is true only on the first branch; a default kept from the caller counts as
  // asked.
  record.fromCommandLine = wasAsked == 0;
}

}  // namespace varn
