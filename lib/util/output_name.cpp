// Names typed for output files: their stem, and the refusal of one that names no file or a folder.
#include "util/output_name.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

bool refused(std::string_view line) {
  writeLineOrAbort(kConsoleOut, line);
  return true;
}

bool refusedAsFolder(std::string_view name) {
  return refused(" *** " + std::string(name) + " is a folder, not a file name - try again ***");
}

}  // namespace

std::string typedFileStem(std::string_view typed, StemEnd end) {
  const std::size_t slash = typed.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t period = typed.find('.', nameStart);
  if (period != std::string_view::npos) return std::string(typed.substr(0, period));
  if (end == StemEnd::LastNonBlank) return std::string(trimRight(typed));
  return std::string(typed.substr(0, typed.find(' ', nameStart)));
}

bool refusedOutputName(std::string_view typed, std::initializer_list<std::string_view> files,
                       std::span<const FileRead> filesRead) {
  const std::string_view name = trimRight(typed);
  if (name.empty()) return refused(" *** No file name given - try again ***");
  if (name.ends_with('/')) return refusedAsFolder(name);
  for (std::string_view file : files) {
    std::error_code error;
    const std::string path(trimRight(file));
    if (std::filesystem::is_directory(path, error)) return refusedAsFolder(path);
    const std::optional<FileIdentity> output = pathIdentity(path);
    if (!output) continue;
    for (const FileRead& read : filesRead) {
      if (read.file == *output) return refused(" *** The output file cannot be the " + std::string(read.what) + " ***");
    }
    // The experiment file, a profile or hardcopy file, a macro file: writing would destroy what the run holds.
    if (units().isConnected(path)) return refused(" *** The output file cannot be a file this program has open ***");
  }
  return false;
}

}  // namespace varn
