// The parameter table's file name stem, taken from the name the user typed.
#include "table_file_stem.h"

#include "util/fixed_text.h"

namespace varn::talvern {

std::string tableFileStem(std::string_view answer) {
  std::string_view name = trimRight(answer);
  std::size_t slash = name.rfind('/');
  std::size_t dot = name.find('.', slash == std::string_view::npos ? 0 : slash + 1);
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace varn::talvern
