// GETLIN: writes a prompt and returns one answer line from the terminal or a replayed macro file.
#include <algorithm>
#include <string>

#include "input/dialogue.h"
#include "input/dialogue_state.h"
#include "input/input_record.h"
#include "input/letter_case.h"
#include "input/macro_commands.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr std::size_t kPromptBufferLength = 132;

std::string shownPiece(const std::string& piece) { return " " + (piece.empty() ? std::string(" ") : piece); }

// Writes each piece before a "|" as a line of its own and returns the cue: the rest, which is
// written without a line end so that the answer is typed behind it. A backquote ends the prompt.
std::string writePromptPieces(std::string_view prompt) {
  prompt = prompt.substr(0, prompt.find('`'));
  std::string piece;
  for (char c : prompt) {
    if (c == '|') {
      writeLineOrAbort(kConsoleOut, shownPiece(piece));
      piece.clear();
    } else if (piece.size() < kPromptBufferLength) {
      piece.push_back(c);
    }
  }
  return shownPiece(piece) + " >";
}

// Done before comments are blanked, so macro files and echoes keep them.
void recordAndEcho(std::string_view line) {
  const MacroIo& io = MACIO();
  const bool fromMacro = io.inputUnit != io.terminalUnit;
  if (io.recordingUnit == 0 && !fromMacro) return;
  const std::string_view text = line.substr(0, std::max<std::size_t>(1, trimmedLength(line)));
  if (io.recordingUnit != 0) writeLineOrAbort(io.recordingUnit, text);
  if (fromMacro) writeLineOrAbort(kConsoleOut, " " + std::string(text));
}

void blankCommentsAndTabs(std::string& line) {
  const std::size_t bang = line.find('!');
  if (bang != std::string::npos) std::fill(line.begin() + static_cast<std::ptrdiff_t>(bang), line.end(), ' ');
  std::ranges::replace(line, '\t', ' ');
}

}  // namespace

void GETLIN(std::string_view prompt, std::string& line) {
  if (line.empty()) line.assign(kLineLength, ' ');
  const std::string cue = writePromptPieces(prompt);
  int terminalFailures = 0;
  for (;;) {
    writeTextOrAbort(kConsoleOut, cue);
    if (!readInputRecord(line, terminalFailures)) continue;
    if (line[0] == '@') {
      std::transform(line.begin(), line.begin() + std::min<std::ptrdiff_t>(2, std::ssize(line)), line.begin(),
                     upperLetter);
      runMacroCommand(line, terminalFailures);
      continue;
    }
    recordAndEcho(line);
    blankCommentsAndTabs(line);
    return;
  }
}

}  // namespace varn
