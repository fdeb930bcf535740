// The one start-up call of a program that works on an experiment, and what it hands back.
//
// A program's main calls startExperiment once, before anything else it asks, for example
//   const StartedExperiment started = startExperiment({"BRENDIX", "HKL table preparation routine", "OLD", "LIST",
//   false});
// keeps the units, title and stem in its session, and names every file after started.stem
// through experiment_files.h. A plotting program then calls GRFOPT(started.stem) itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// What a program asks of its start-up. The open and listing modes are those of STRTRN: the
// plotting programs read ("READ", "TERM"); a program that may write its file passes "OLD", and
// "LIST" to list to <stem>.LST when the name came from the command line.
struct ProgramStart {
  std::string_view program;      // e.g. "KELDRAN": names the program in the prompt and the banner
  std::string_view description;  // the banner's description, pieces separated by "|"
  std::string_view openMode = "READ";
  std::string_view listingMode = "TERM";
  bool showLastHistory = true;  // the experiment's last history record shown after the banner
};

// The experiment a program is started on.
struct StartedExperiment {
  int32_t experimentUnit = 0;
  int32_t listingUnit = 0;
  int32_t consoleUnit = 0;
  int32_t nextHistory = 1;  // the number of the next history record (1 when it was not looked at)
  std::string title;        // the title record's value from column 3: 66 characters
  std::string stem;         // the experiment file's name without ".EXP": see experiment_files.h
};

// Brings a program onto its experiment: the name from the command line or asked for, the file
// opened or created (STRTRN), the banner on the console, the last history record when asked,
// and the title read.
StartedExperiment startExperiment(const ProgramStart& start);

// The two console lines that show the title after the start-up dialogue.
void writeExperimentTitle(std::string_view title);

}  // namespace varn
