// The experiment's name: taken from the command line or asked for, and kept for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

inline constexpr std::size_t kNameLength = 255;

// The experiment name record: the name, the directory it was found in and where the name came from.
struct ExperimentName {
  std::string name;       // without ".EXP"; upper case after its folder part
  std::string directory;  // the current directory at start-up
  bool fromCommandLine = false;
};

const ExperimentName& experimentName();
void resetExperimentName();

// nameField (255 characters) and nameLength: argument 1, its name upper-cased (a folder part before the last "/"
// stays as typed) and cut at its first blank, a trailing
// ".EXP" dropped (wasAsked 0); without an argument, and while nameLength is 0, the name is asked for (wasAsked 1).
// dir and dirLength: the current directory.
void EXPNAM(std::string_view prog, std::string& nameField, int32_t& nameLength, std::string& dir, int32_t& dirLength,
            int32_t& wasAsked);

}  // namespace varn
