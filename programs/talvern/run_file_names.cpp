// The names of the files beside an experiment: run parameter files and the parameter table.
#include "run_file_names.h"

#include "util/fixed_text.h"

namespace varn {

std::string experimentFileStem(std::string_view openName) {
  std::string_view name = trimRight(openName);
  constexpr std::string_view kExtension = ".EXP";
  if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
  return std::string(name);
}

std::string runFileName(std::string_view stem, int32_t run) {
  std::string name(stem);
  if (run > 1) name += "_" + std::to_string(run - 1);
  return name + ".PVE";
}

std::string tableFileStem(std::string_view answer) {
  std::string_view name = trimRight(answer);
  std::size_t slash = name.rfind('/');
  std::size_t dot = name.find('.', slash == std::string_view::npos ? 0 : slash + 1);
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace varn
