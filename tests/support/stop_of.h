// The stop a body ends in, for tests that run program code in process.
#pragma once

#include <functional>
#include <optional>

#include "util/program_stop.h"

namespace varn::test {

// The ProgramStop the body throws; nullopt when it returns.
std::optional<ProgramStop> stopOf(const std::function<void()>& body);

}  // namespace varn::test
