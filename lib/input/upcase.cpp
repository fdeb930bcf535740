// UPCASE: a-z to A-Z over a whole text.
#include <algorithm>

#include "input/dialogue.h"
#include "input/letter_case.h"

namespace varn {

void UPCASE(std::string& text) { std::ranges::transform(text, text.begin(), upperLetter); }

}  // namespace varn
