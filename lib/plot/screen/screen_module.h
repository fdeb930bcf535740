// How the programs find the screen module: the entry point it exports, and where it lies.
#pragma once

#include <string>
#include <vector>

namespace varn {

class Screen;

// The entry point: a new screen for the windows of `program`, logging its calls when callLog is given.
using MakeScreenFunction = Screen* (*)(const char* program, std::vector<std::string>* callLog);
inline constexpr const char* kMakeScreenSymbol = "varnMakeGizaScreen";

// The places to look for the module, in order: beside the running program, then where it was built.
std::vector<std::string> screenModulePaths();

}  // namespace varn
