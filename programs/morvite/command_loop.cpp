// The command prompt of MORVITE and the dispatch of its letters.
#include "command_loop.h"

#include <array>
#include <string_view>

#include "data_commands.h"
#include "input/dialogue.h"
#include "option_commands.h"
#include "peakfit/loop/peakfit.h"
#include "plot/plot_windows.h"
#include "plot_command.h"
#include "text_output.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/program_stop.h"

namespace varn::morvite {
namespace {

constexpr std::array<std::string_view, 16> kHelpLines{
    " MORVITE Commands:",
    "  <?> - Type this help listing",
    "  B   - Read new bank of data",
    "  C   - Toggle cursor control",
    "  E   - Plot resolution toggle",
    "  F   - Read new raw data set",
    "  I   - I/Io or I on Y-axis toggle",
    "  K c - Enter compression ratio \"c\"",
    "  L   - List plot options",
    "  O   - Output text file of raw data",
    "  P   - Plot histogram",
    "  R   - Refine peak profiles",
    "  S   - Set initial plot ranges toggle",
    "  T   - D-spacing or TOF/2-theta/keV on X-axis toggle",
    "  V   - Enter scale ranges for plot",
    "  X   - Exit from MORVITE",
};

// This runs both at start-up and for F, so each newly opened raw file is followed at once by the
// bank dialogue.
void newDataSetAndBank(MorviteSession& s) {
  newRawDataSet(s);
  chooseBank(s);
}

void refinePeaks(MorviteSession& s) {
  const InstrumentConstants& c = s.constants;
  const DiffractometerConstants& d = c.diffractometer;
  // Hands the peak fit the constants of the accepted instrument set, the bank arrays and the
  // inverse spectrum built when the bank was accepted; filesRead names the files its output may
  // not replace.
  PEAKFIT(s.peakFit, s.instrumentUnit, s.histogramType, s.bankNumber, d.difc, d.difa, d.zero, d.wave,
          c.secondWavelength, c.secondToFirstRatio, c.sinTheta, s.bank.pointCount, s.bank.positions, s.bank.counts,
          s.inverseSpectrum, s.bank.variances, s.captions, filesRead(s));
}

}  // namespace

void listCommands() {
  for (std::string_view line : kHelpLines) say(line);
}

void commandLoop(MorviteSession& s) {
  newDataSetAndBank(s);
  while (true) {
    // The mode passed here is whatever the previous turn left: 0 after an illegal letter, 1 from
    // the line below, or the value a command wrote into the session.
    ASKSTR("Enter morvite command (<?>,B,C,E,F,I,K,L,O,P,R,S,T,V,X)", s.mode, s.command);
    s.mode = 1;
    // Upper-casing lets lower-case letters dispatch the same way, and only the first character
    // picks the command, so "plot" acts as P.
    UPCASE(s.command);
    const char letter = s.command[0];
    if (toggleSetting(letter, s.settings)) continue;
    switch (letter) {
      case '?':
      // A blank first character lists the commands, the same as ?.
      case ' ': listCommands(); break;
      case 'B': chooseBank(s); break;
      case 'F': newDataSetAndBank(s); break;
      case 'K': askCompression(s.settings, s.mode); break;
      case 'L': listSettings(s.settings, s.histogramType); break;
      case 'O':
        TXTOUT(s.histogramType, s.bankWord, s.bank.pointCount, s.bank.positions, s.bank.counts, s.inverseSpectrum,
               s.textUnit, filesRead(s));
        break;
      case 'P': plotBank(s); break;
      case 'R': refinePeaks(s); break;
      case 'T': switchXAxis(s.settings, s.histogramType); break;
      case 'V': enterScaleRanges(s.settings); break;
      // There is no break here, so stop must not return, or control would run into the
      // illegal-option case.
      case 'X': PLTCLS(); stop("MORVITE terminated successfully", kExitOk);
      default:
        say(fmt::write("(3A)", {" *** Illegal option - ", std::string_view(s.command), " - try again ***"}));
        // After the message, mode 0 goes to the next prompt, and the full listing is shown again.
        s.mode = 0;
        listCommands();
    }
  }
}

}  // namespace varn::morvite
