// Program end: stop texts, exit status and the run-time error report for unchecked file operations.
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
[[noreturn]] void runtimeError(std::string_view operation, int ios, int unit);
// The same for an open that failed, where the unit holds no file yet to name.
[[noreturn]] void runtimeError(std::string_view operation, int ios, int unit, std::string_view fileName);

// Runs a program body; catches ProgramStop, writes its stop line, closes every unit and
// returns the exit status. A body that returns normally exits 0.
int runProgram(const std::function<void()>& body);

// The text of a run-time status as the report shows it.
std::string ioStatusText(int ios);

}  // namespace varn
