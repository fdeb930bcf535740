// One record from the current input unit (the terminal or a replayed macro file).
#pragma once

#include <string>

namespace varn {

// Reads one record into text, cut or blank-padded to the size text has; a record that has not ended
// after 1 MiB is a failed read. A failed read at the
// terminal counts in terminalFailures: the first of a GETLIN call is forgiven, the second ends
// the program with the I/O failure report. A failed read of a replayed macro file closes it and
// returns input to the terminal. False after a failed read: the caller writes its cue again.
bool readInputRecord(std::string& text, int& terminalFailures);

}  // namespace varn
