// OPNINST: the dialogue that names and opens the instrument parameter file.
#include <string>

#include "input/dialogue.h"
#include "instrument_file.h"
#include "rawdata/raw_file_open.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

// The name up to its first blank.
std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// An empty first word, as from a blank name, never counts as a file; otherwise the path must
// exist.
bool namesFile(const std::string& name) {
  const std::string path = firstWord(name);
  return !path.empty() && fileExists(path);
}

// Whether the user keeps the file named by the caller.
bool offeredNameAccepted(const std::string& name) {
  if (!namesFile(name)) {
    say(" The file:");
    say(" " + firstWord(name));
    say("  was not found");
    return false;
  }
  say(" The current instrument parameter file is");
  say(" " + firstWord(name));
  std::string answer = " ";
  ASKSTR("Do you wish to use it (<Y>/N)?", 0, answer);
  UPCASE(answer);
  // Any answer not starting with N keeps the file, including a blank one, because the answer
  // starts as a single blank.
  return answer[0] != 'N';
}

void askForName(std::string& name, const std::string& defaultName, std::string_view fileKind) {
  const bool hasDefault = trimmedLength(defaultName) > 0;
  // The "/" choice appears in the cue only when a default exists.
  const std::string cue = fixedText(hasDefault ? "(<?>,$,/,QUIT)|`" : "(<?>,$,QUIT)|`", 20);
  const std::string prompt = "Enter " + std::string(fileKind) + " instrument parameter file name " + cue;
  while (true) {
    if (hasDefault) {
      say(" Default instrument file name:");
      say(" " + defaultName);
    }
    ASKSTR(prompt, 0, name);
    // $ runs a system command and then asks again.
    if (name[0] == '$') {
      SYSCMD();
      continue;
    }
    // Blank or ? prints the help. The loop ends only on QUIT, which stops the program, or on an
    // existing file.
    if (name[0] == ' ' || name[0] == '?') {
      say(" This file must be in standard VARN format");
      say("  $    - to run system command");
      say("  /    - for default (if any)");
      say("  QUIT - to exit from program");
      continue;
    }
    if (name.starts_with("QUIT")) stop("Program stopped in OPNINST", kExitFailure);
    // "/" with no default stays "/", which then fails the existence test and asks again.
    if (name[0] == '/' && hasDefault) name = defaultName;
    // A name containing ".EXP" anywhere is refused before the existence test.
    if (name.find(".EXP") != std::string::npos) {
      say(" ERROR - You cannot use an experiment file as an instrument parameter file - try again");
      continue;
    }
    if (namesFile(name)) return;
    say(" The file was not found.");
  }
}

// The name opened last, offered at the next call.
std::string& instrumentFileDefault() {
  // Starts as 66 blanks, which trim to length 0, so no default is offered until a file has been
  // opened.
  static std::string name(66, ' ');
  return name;
}

}  // namespace

void resetInstrumentFileDefault() { instrumentFileDefault().assign(66, ' '); }

namespace {
// Registers the reset under this label at static initialisation, so the remembered name can be
// cleared through the run-state mechanism.
[[maybe_unused]] const bool registered = registerRunState("instrument file name", resetInstrumentFileDefault);
}  // namespace

FileIdentity OPNINST(int32_t& unit, std::string& name, std::string_view fileKind) {
  std::string& defaultName = instrumentFileDefault();
  // A blank name skips the offer. A missing or refused one falls through to the dialogue.
  if (trimmedLength(name) == 0 || !offeredNameAccepted(name)) askForName(name, defaultName, fileKind);
  FREEUN(unit);
  int32_t openError = 0;
  // Only the first word is opened, so anything after a blank in the name is ignored.
  const std::string path = firstWord(name);
  FileIdentity opened;
  DAOPEN(unit, path, openError, static_cast<int32_t>(path.size()), nullptr, &opened);
  if (openError != 0) IOFAIL(openError, unit);
  // Stored after opening, so the next call shows this name as its default.
  defaultName = name;
  return opened;
}

}  // namespace varn::morvite
