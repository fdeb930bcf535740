// Environment values, names matched without regard to case as on the platform the files come from.
#include <strings.h>

#include <cstdlib>

#include "expfile/run_info.h"
#include "util/fixed_text.h"

extern char** environ;

namespace varn {

namespace {

const char* lookUp(const std::string& name) {
  if (const char* exact = std::getenv(name.c_str())) return exact;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    const std::size_t equals = text.find('=');
    if (equals == name.size() && ::strncasecmp(*entry, name.c_str(), name.size()) == 0) return *entry + equals + 1;
  }
  return nullptr;
}

}  // namespace

int32_t ENVVAL(std::string_view name, std::string& value) {
  const std::string varName(name.substr(0, name.find(' ')));
  const char* found = varName.empty() ? nullptr : lookUp(varName);
  assignFixed(value, found ? found : "");
  return static_cast<int32_t>(trimmedLength(value));
}

}  // namespace varn
