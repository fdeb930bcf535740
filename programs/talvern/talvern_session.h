// The state of one TALVERN run: the parameter table, the current parameter and the plot texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plot/frame.h"
#include "run_table.h"

namespace varn::talvern {

struct TalvernSession {
  RunTable table;
  int32_t currentParameter = 1;  // numbered from 1
  std::array<std::string, 3> captions{std::string(kCaptionLength, ' '), std::string(kCaptionLength, ' '),
                                      std::string(kCaptionLength, ' ')};
  std::string xLabel = std::string(kAxisLabelLength, ' ');
  std::string yLabel = std::string(kAxisLabelLength, ' ');
  std::string stem;  // experiment file name without ".EXP": the stem of the run files

  const std::string& currentName() const { return table.names[static_cast<std::size_t>(currentParameter - 1)]; }
};

}  // namespace varn::talvern
