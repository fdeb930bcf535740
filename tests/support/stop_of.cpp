// The stop a body ends in.
#include "support/stop_of.h"

namespace varn::test {

std::optional<ProgramStop> stopOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramStop& s) {
    return s;
  }
  return std::nullopt;
}

}  // namespace varn::test
