// The command prompt of KELDRAN and the dispatch of its letters.
#include "command_loop.h"

#include <array>
#include <string_view>

#include "expfile/banner.h"
#include "histogram_choice.h"
#include "histogram_listing.h"
#include "histogram_reading.h"
#include "input/dialogue.h"
#include "option_commands.h"
#include "plot/plot_windows.h"
#include "plot_command.h"
#include "radial_distribution.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/program_stop.h"

namespace varn::keldran {
namespace {

// The order of these lines is the order in which the help listing prints them.
constexpr std::array<std::string_view, 20> kHelpLines{
    " KELDRAN Commands:",
    "  <?> - Type this help listing",
    "  A   - ASCII output of plot data",
    "  B   - Toggle background subtraction control",
    "  C   - Toggle cursor control",
    "  D   - Difference curve toggle",
    "  E   - Plot resolution toggle",
    "  H n - Read powder histogram \"n\"",
    "  I   - I/Io or I on Y-axis toggle",
    "  L   - List histogram titles & plot options",
    "  M   - Mark reflection positions toggle",
    "  N   - Read next powder histogram",
    "  O   - Toggle the observed point plotting mode",
    "  P   - Plot histogram",
    "  R   - Plot radial distribution functions",
    "  S   - Set initial plot ranges toggle",
    "  T   - D-spacing or TOF/2-theta on X-axis toggle",
    "  V   - Enter up to 4 scale ranges for plot",
    "  W   - Weighted plot toggle",
    "  X   - Exit from KELDRAN",
};

// Command L: prints the history, then every histogram's heading and status by number, a blank
// line, and then the plot options for the current histogram type.
void listEverything(KeldranSession& s) {
  int32_t next = 0;
  HSTRYN(s.experimentUnit, s.terminalUnit, next);
  // Histogram numbers start at 1, while histogramTypes starts at index 0.
  for (int32_t number = 1; number <= s.histogramCount; ++number)
    LSTHST(s.experimentUnit, number, s.histogramTypes[number - 1]);
  say(" ");
  listOptions(s.plotOptions, s.histogram.type);
}

// H asks for a powder histogram by number, reading a number already typed on the command line
// first. N steps to the next powder histogram. Either way the chosen histogram is read before the
// loop asks again.
void chooseHistogram(KeldranSession& s, char letter) {
  // Starts from the current selection, so N steps forward from it.
  int32_t histogramNumber = s.histogram.number;
  if (letter == 'H') {
    SELHST(s.histogramCount, s.histogramTypes, histogramNumber, s.askedHistogram);
  } else {
    NXTHST(s.histogramCount, s.histogramTypes, histogramNumber);
    // Only N can find no powder histogram; in that case the program stops with a failure code.
    if (histogramNumber == 0) stop("No powder histograms found. KELDRAN terminated.", kExitFailure);
  }
  readChosenHistogram(s, histogramNumber);
  // Leaves the command as a single blank.
  s.command.assign(1, ' ');
}

}  // namespace

void listCommands() {
  for (std::string_view line : kHelpLines) say(line);
}

// Loops over single commands read from the console, upper-cased and dispatched on their first
// letter.
void commandLoop(KeldranSession& s) {
  // A mode of 1 is used for every question except the one that follows an illegal letter.
  int32_t mode = 1;
  while (true) {
    ASKSTR("Enter command (<?>,A,B,C,D,E,H,I,L,M,N,O,P,R,S,T,V,W,X)", mode, s.command);
    UPCASE(s.command);
    mode = 1;
    const char letter = s.command[0];
    // Toggle letters are handled by toggleOption, and when it returns true the switch is skipped;
    // T and V need the session as well and go through the switch.
    if (toggleOption(letter, s.plotOptions)) continue;
    switch (letter) {
      case '?':
      // A blank command prints the help listing, just as '?' does.
      case ' ': listCommands(); break;
      // A is the same path as P, with the plot data sent to ASCII output.
      case 'A': plotHistogram(s, true); break;
      case 'R': plotRadialDistributions(s); break;
      case 'H':
      case 'N': chooseHistogram(s, letter); break;
      case 'L': listEverything(s); break;
      case 'P': plotHistogram(s); break;
      case 'T': switchXAxis(s.plotOptions, s.histogram.type); break;
      case 'V': enterScaleRanges(s.plotOptions); break;
      // Closes the plot output before stopping with the success code.
      case 'X': PLTCLS(); stop("KELDRAN terminated successfully", kExitOk);
      default:
        // Echoes the whole command text, not only its first letter.
        say(fmt::write("(3A)", {" *** Illegal option - ", std::string_view(s.command), " - try again ***"}));
        listCommands();
        // The rest of a line with a wrong letter is dropped.
        mode = 0;
    }
  }
}

}  // namespace varn::keldran
