// In-process program runs for the fuzz targets.
#include "support/program_run.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "expfile/command_line.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::fuzz {
namespace {

// Takes every character and keeps none.
class DiscardBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Where the console output goes: nowhere, or standard error when VARN_FUZZ_CONSOLE is set, so that
// a check can see what a run did.
std::ostream& consoleOutput() {
  static DiscardBuffer discard;
  static std::ostream nowhere(&discard);
  static std::ostream& out = std::getenv("VARN_FUZZ_CONSOLE") != nullptr ? std::cerr : nowhere;
  return out;
}

}  // namespace

const std::string& programPath() {
  static const std::string path = std::filesystem::read_symlink("/proc/self/exe").string();
  return path;
}

int runProgramOn(std::string_view answers, const std::vector<std::string>& arguments,
                 const std::function<void()>& body) {
  std::ostream& out = consoleOutput();
  std::istringstream in{std::string(answers)};
  resetRunState();
  std::vector<const char*> argv{programPath().c_str()};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  setCommandLine(static_cast<int>(argv.size()), argv.data());
  units().bindConsole(in, out);
  units().bindError(out);
  const int status = runProgram(body);
  resetRunState();
  static std::istringstream none;
  units().bindConsole(none, out);
  return status;
}

}  // namespace varn::fuzz
