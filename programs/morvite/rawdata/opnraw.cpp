// OPNRAW: the dialogue that asks for, opens and confirms the raw data file.
#include <string>

#include "header_scan.h"
#include "input/dialogue.h"
#include "raw_file_open.h"
#include "util/console_line.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

constexpr std::size_t kNameLength = 66;

// The name offered as the default, kept from one call to the next.
std::string& defaultName() {
  // Starts as 66 blanks, so no default is offered until OPNRAW stores a confirmed name;
  // resetRawFileDefault blanks it again.
  static std::string name(kNameLength, ' ');
  return name;
}

// Asks until the answer gives a file name.
void askForName(std::string& name) {
  const std::string& fallback = defaultName();
  // Whether a default exists is decided once per call, before any answer is read.
  const bool hasDefault = trimmedLength(fallback) > 0;
  while (trimmedLength(name) == 0) {
    if (hasDefault) {
      say(" Default filename:");
      say(" " + fallback);
      say(" Enter raw histogram input file name (<?>,$,/,QUIT)");
    } else {
      say(" Enter raw histogram input file name (<?>,$,QUIT)");
    }
    ASKSTR(" ", 0, name);
    // A "$" runs SYSCMD and a blank or "?" prints the help; both blank the name so the loop asks
    // again.
    if (name[0] == '$') {
      SYSCMD();
      assignFixed(name, "");
    } else if (name[0] == ' ' || name[0] == '?') {
      say(" This file must be in standard VARN powder data format");
      say("  $    - to enter DCL command");
      say("  /    - for default (if any)");
      say("  QUIT - to quit program");
      assignFixed(name, "");
    } else if (name[0] == '/' && hasDefault) {
      name = fallback;
    } else if (equalFixed(name, "QUIT")) {
      stop("Program stopped in OPNRAW", kExitFailure);
    }
  }
}

// The name up to its first blank (the whole name when it has none).
std::string fileNameOf(std::string_view name) {
  // For example, "run1.raw  extra" gives "run1.raw"; a name with no blank is only trimmed on the
  // right.
  const std::size_t blank = name.find(' ');
  return std::string(blank == std::string_view::npos ? trimRight(name) : name.substr(0, blank));
}

}  // namespace

void resetRawFileDefault() { assignFixed(defaultName(), ""); }

namespace {
// Registers the reset under "raw file name" when the program's statics are initialised.
[[maybe_unused]] const bool registered = registerRunState("raw file name", resetRawFileDefault);
}  // namespace

void OPNRAW(RawDataFile& file, std::string& name, int32_t& nameAsked) {
  // Brings name to the fixed 66 characters that trimmedLength, assignFixed and the stored default
  // all work on.
  if (name.size() != kNameLength) name = fixedText(name, kNameLength);
  bool asked = false;
  nameAsked = 0;
  for (;;) {
    if (trimmedLength(name) == 0) {
      askForName(name);
      nameAsked = 1;
      asked = true;
    }
    const std::string path = fileNameOf(name);
    // A missing or unopenable file blanks the name, so the next pass goes into the dialogue, even
    // for a name the caller passed in.
    if (!fileExists(path)) {
      say(" ***** File " + path + " does not exist *****");
      assignFixed(name, "");
      continue;
    }
    if (openRawFile(file, path) != 0) {
      say(" There are problems with " + path);
      say(" ***** A new file name is needed *****");
      assignFixed(name, "");
      continue;
    }
    say(" Header on file:");
    say(" " + std::string(titleRecord(file)));
    // A name supplied by the caller is neither confirmed nor kept as the default.
    if (!asked) return;
    std::string answer(1, ' ');
    ASKSTR("Is this the correct file (<Y>/N/Q)?", 0, answer);
    UPCASE(answer);
    // Only N or Q change the outcome; any other answer, blank included, accepts the file. N closes
    // it first because the next open needs a closed file.
    if (answer[0] == 'N') {
      closeRawFile(file);
      assignFixed(name, "");
      continue;
    }
    if (answer[0] == 'Q') stop("VOLMAR aborted", kExitFailure);
    defaultName() = name;
    return;
  }
}

}  // namespace varn::morvite
