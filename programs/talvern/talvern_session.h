// The state of one TALVERN run: the parameter table, the current parameter and the plot texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "run_table.h"

namespace varn::talvern {

inline constexpr std::size_t kCaptionLength = 66;
inline constexpr std::size_t kAxisLabelLength = 20;

struct TalvernSession {
  RunTable table;
  int32_t IPAR = 1;
  std::array<std::string, 3> CAPTION{std::string(kCaptionLength, ' '), std::string(kCaptionLength, ' '),
                                     std::string(kCaptionLength, ' ')};
  std::string XLABEL = std::string(kAxisLabelLength, ' ');
  std::string YLABEL = std::string(kAxisLabelLength, ' ');
  std::string stem;  // experiment file name without ".EXP": the stem of the run files

  const std::string& currentName() const { return table.PARNAM[static_cast<std::size_t>(IPAR - 1)]; }
};

}  // namespace varn::talvern
