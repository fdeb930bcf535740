// Running a program's body in process on answers from memory, from the start-of-run state.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varn::fuzz {

// Runs body as a program's main does, with answers as standard input and the console output and
// standard error thrown away (shown on standard error when VARN_FUZZ_CONSOLE is set); arguments are the command line
// after the program's own path. Returns the exit status. The run starts and ends fresh.
int runProgramOn(std::string_view answers, const std::vector<std::string>& arguments,
                 const std::function<void()>& body);

// The fuzzer's own executable, the program file the banner dates.
const std::string& programPath();

}  // namespace varn::fuzz
