// The program's command line.
#include "expfile/command_line.h"

#include <vector>

#include "util/run_state.h"

namespace varn {

namespace {
// A function-local static, so the vector exists even when another file's static initializer
// reaches it first.
std::vector<std::string>& arguments() {
  static std::vector<std::string> args;
  return args;
}

void forgetCommandLine() { arguments().clear(); }
// Registered during static initialization, so a run-state reset clears the stored arguments.
[[maybe_unused]] const bool registered = registerRunState("command line", forgetCommandLine);
}  // namespace

void setCommandLine(int argc, const char* const* argv) { arguments().assign(argv, argv + argc); }

// Leaves out argv[0]. The count is 0 before setCommandLine is called or when argc is 0.
int commandArgumentCount() { return arguments().empty() ? 0 : static_cast<int>(arguments().size()) - 1; }

std::string commandArgument(int i) {
  if (i < 0 || i >= static_cast<int>(arguments().size())) return "";
  return arguments()[static_cast<std::size_t>(i)];
}

}  // namespace varn
