// The refusal of an output name that names a folder.
#include "util/output_name.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

bool refusedAsFolder(std::string_view name) {
  const std::string typed(trimRight(name));
  std::error_code error;
  if (!typed.ends_with('/') && !std::filesystem::is_directory(typed, error)) return false;
  writeLineOrAbort(kConsoleOut, " *** " + typed + " is a folder, not a file name - try again ***");
  return true;
}

}  // namespace varn
