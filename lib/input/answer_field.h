// The steps the text and number questions share on the type-ahead line.
#pragma once

#include <string_view>

#include "input/dialogue_state.h"

namespace varn {

// Reads a fresh line for a question; its fields are taken from the start.
void readFreshLine(std::string_view prompt, InputLine& in);

// After NXTTOK: a field that ends in "/" (and is more than the "/") gives the "/" back to the
// line, so that the "/" starts the next field.
void giveBackTrailingSlash(InputLine& in);

}  // namespace varn
