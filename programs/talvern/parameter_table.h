// The parameter table as a text file: X value, then value and sigma of every parameter, one run a line.
#pragma once

#include <cstdint>
#include <string_view>

#include "run_table.h"

namespace varn::talvern {

// Writes the header (the first 11 characters of the x-axis label, the names) and one record per run.
void writeParameterTable(int32_t unit, const RunTable& table, std::string_view xlabel);

}  // namespace varn::talvern
