// The names of the files beside an experiment: run parameter files and the parameter table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// The experiment file's name with its trailing ".EXP" removed (any other ".EXP" in a path stays).
std::string experimentFileStem(std::string_view openName);

// The parameter file of a run: run 1 is <stem>.PVE, run k + 1 is <stem>_k.PVE.
std::string runFileName(std::string_view stem, int32_t run);

// The parameter table's stem from the typed answer: up to the first "." after the last "/",
// or, without one, up to the last non-blank.
std::string tableFileStem(std::string_view answer);

}  // namespace varn
