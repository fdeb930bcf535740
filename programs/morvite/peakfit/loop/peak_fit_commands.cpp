// The peak fit's one-letter commands.
#include "peakfit/loop/peak_fit_commands.h"

#include <string_view>

#include "input/dialogue.h"
#include "peakfit/loop/fit_plot.h"
#include "peakfit/loop/fit_range.h"
#include "peakfit/loop/fit_refinement.h"
#include "peakfit/loop/peak_list_commands.h"
#include "peakfit/loop/peak_listing.h"
#include "peakfit/loop/profile_sets.h"
#include "peakfit/loop/results_file.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::morvite {
namespace {

// Commands that work on the peaks: with an empty list they are illegal.
constexpr std::string_view kPeakCommands = "CDEGRV";
// Commands followed by the L listing without a prompt.
constexpr std::string_view kListedAfter = "DEGR";

// The peak-only lines are printed only when peaks exist, matching the shorter prompt of
// askCommand.
void listCommands(const PeakFitState& fit) {
  const bool peaks = fit.peakCount > 0;
  say(" Peak fit commands:");
  say("  <?> - Type this help listing");
  say("  B   - Select order of polynomial for background and refinement flags");
  if (peaks) {
    say("  C p - Change parameters for peak");
    say("  D p - Delete peak from list");
    say("  E   - Erase peak list");
    say("  G   - Global setting of peak fit variable flags");
  }
  say("  I   - Insert peak to be fitted");
  say("  K   - Toggle cursor control");
  say("  L   - List results of peak fit");
  say("  M   - Select range for peak fit");
  if (peaks) say("  O   - Output fitted peak list");
  say("  P   - Plot histogram");
  if (peaks) say("  R   - Refine peak profiles");
  say("  T   - Select new profile function type");
  if (peaks) say("  V p - Set refinement flags for peak fit");
  say("  X   - Exit from peak fitting");
}

void toggleCursor(PeakFitState& fit) {
  // Any plotFlags value other than kCursorOnOption, including the starting one, switches the
  // cursor on.
  if (fit.plotFlags == kCursorOnOption) {
    fit.plotFlags = kCursorOffOption;
    say(" Cursor turned off");
  } else {
    fit.plotFlags = kCursorOnOption;
    say(" Cursor turned on");
  }
}

// The mode handed to ASKSTR is the one left by the previous command. It is reset to 1 after each
// prompt, so a 0 set by illegalCommand or chooseFitRange affects only the next prompt. UPCASE lets
// lower-case letters through.
char askCommand(PeakFitState& fit) {
  std::string command = " ";
  ASKSTR(fit.peakCount > 0 ? "Enter peak fit command (<?>,B,C,D,E,G,I,K,L,M,O,P,R,T,V,X)"
                           : "Enter peak fit command (<?>,B,I,K,L,M,P,T,X)",
         fit.commandMode, command);
  fit.commandMode = 1;
  UPCASE(command);
  return command[0];
}

void illegalCommand(PeakFitState& fit, char letter) {
  // The letter is printed as a one-character view, so it needs no terminating character.
  say(fmt::write("(3A)", {" *** Illegal option - ", std::string_view(&letter, 1), " - try again ***"}));
  listCommands(fit);
  fit.commandMode = 0;
}

}  // namespace

// The loop starts with an L listing without a prompt. A peak command on an empty list is refused
// before the switch, and its `continue` skips the listing flag, so the next pass asks again. After
// D, E, G or R, the next pass lists the fit, then prompts. Only X leaves the loop.
void runPeakFitCommands(const FitBank& bank, PeakFitState& fit) {
  bool listNext = true;
  while (true) {
    const char letter = listNext ? 'L' : askCommand(fit);
    listNext = false;
    if (fit.peakCount == 0 && kPeakCommands.find(letter) != std::string_view::npos) {
      illegalCommand(fit, letter);
      continue;
    }
    switch (letter) {
      case '?':
      case ' ': listCommands(fit); break;
      case 'B': chooseBackground(fit); break;
      case 'C': changePeak(bank, fit); break;
      case 'D': deletePeak(fit); break;
      case 'E': erasePeakList(fit); break;
      case 'G': setGlobalFlags(bank, fit); break;
      case 'I': insertPeak(bank, fit); break;
      case 'K': toggleCursor(fit); break;
      case 'L': listPeakFit(bank, fit); break;
      case 'M': chooseFitRange(bank, fit); break;
      case 'O': writeResultsFile(bank, fit); break;
      case 'P': plotFit(bank, fit); break;
      case 'R': refineFit(bank, fit); break;
      case 'T': changeProfileType(bank, fit); break;
      case 'V': setPeakFlags(bank, fit); break;
      case 'X': return;
      default: illegalCommand(fit, letter); continue;
    }
    // Set after the command has run. For example, D deletes a peak, this sets listNext, and the
    // next pass shows the shortened list before the prompt.
    listNext = kListedAfter.find(letter) != std::string_view::npos;
  }
}

}  // namespace varn::morvite
