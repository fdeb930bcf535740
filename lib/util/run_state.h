// The state that lives for one run of a program, reset in one call. Each piece registers its reset
// once, beside the state it owns; a test or an in-process fuzz input starts a fresh run with
// resetRunState(). A program's own state belongs in its session object; only what must outlive the
// session (a buffer behind a routine, a default kept from one question to the next) registers here.
#pragma once

#include <string>
#include <vector>

namespace varn {

using RunStateReset = void (*)();

// Registers the reset of one piece of run state under a short name. Returns true, so that the
// registration can initialise a namespace-scope constant in the file that owns the state:
//   [[maybe_unused]] const bool registered = registerRunState("time map", resetTimeMap);
bool registerRunState(const char* name, RunStateReset reset);

// Resets every registered piece: the next call sees what a fresh process would see.
void resetRunState();

// The names of the registered pieces, in the order they registered.
std::vector<std::string> registeredRunStates();

}  // namespace varn
