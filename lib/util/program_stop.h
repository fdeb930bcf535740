// Program end: stop texts, exit status and the run-time error report for unchecked file operations.
//
// Every way a run ends early, each for its one case:
//  - stop(text, status): the program decides to end, with its own stop text (or none);
//  - IOFAIL(ioStatus, unit) (util/iofail.h): a file operation whose status the program checks and reports
//    on the console in its own words;
//  - runtimeError(operation, ioStatus, unit[, file]): a file operation with no failure branch of its own,
//    reported on standard error with the unit and its file;
//  - openOrAbort(unit, spec), writeLineOrAbort(unit, text), writeTextOrAbort(unit, text) and
//    closeOrAbort(unit) (util/units.h): an open, a line, a prompt or the close of a written file that
//    must succeed, through runtimeError. Console lines go through writeLineOrAbort too.
// All of them throw ProgramStop, which runProgram catches in each program's main.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace varn {

enum ExitStatus : int { kExitOk = 0, kExitFailure = 1, kExitRuntimeError = 2 };

// Thrown to end the program; main catches it in runProgram.
struct ProgramStop {
  std::string text;  // empty: stop without a stop text
  int status;
};

// Ends the program with "STOP <text> statement executed" on standard error (no line when text is empty).
[[noreturn]] void stop(std::string_view text, int status);

// Ends the program after a file operation failed where no failure branch exists:
// a short report on standard error naming the operation, the error and the unit with its file.
[[noreturn]] void runtimeError(std::string_view operation, int ioStatus, int unit);
// The same for an open that failed, where the unit holds no file yet to name.
[[noreturn]] void runtimeError(std::string_view operation, int ioStatus, int unit, std::string_view fileName);

// Runs a program body; catches ProgramStop, writes its stop line, closes every unit and
// returns the exit status. A body that returns normally exits 0.
int runProgram(const std::function<void()>& body);

// The text of a run-time status as the report shows it.
std::string ioStatusText(int ioStatus);

}  // namespace varn
