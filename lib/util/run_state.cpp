// The registry of run state and its one reset.
#include "util/run_state.h"

namespace varn {

namespace {

struct RegisteredState {
  const char* name;
  RunStateReset reset;
};

// Reached through a function so that registrations made during static initialisation of other
// files find it constructed.
std::vector<RegisteredState>& registry() {
  static std::vector<RegisteredState> pieces;
  return pieces;
}

}  // namespace

bool registerRunState(const char* name, RunStateReset reset) {
  registry().push_back({name, reset});
  return true;
}

void resetRunState() {
  for (const RegisteredState& piece : registry()) piece.reset();
}

std::vector<std::string> registeredRunStates() {
  std::vector<std::string> names;
  for (const RegisteredState& piece : registry()) names.emplace_back(piece.name);
  return names;
}

}  // namespace varn
