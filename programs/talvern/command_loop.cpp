// TALVERN's command loop: one-letter commands until X.
#include "command_loop.h"

#include <string>

#include "asklmi.h"
#include "input/dialogue.h"
#include "plot/plot_windows.h"
#include "talvern_commands.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::talvern {

namespace {

void writeCommandList() {
  // The same listing is shown for "?", for a blank command and after an illegal one.
  for (const char* line :
       {" TALVERN Commands:", "  <?> - Type this help listing", "  A   - ASCII output of parameter tables",
        "  L   - List parameter names", "  M   - Step to previous parameter", "  N   - Step to next parameter",
        "  P   - Plot selected parameter", "  R   - Replace run no. with different values",
        "  S   - Select parameter to plot", "  U   - Update parameters", "  X   - Exit from VORNEK"}) {
    writeLineOrAbort(kConsoleOut, line);
  }
}

// Carries out one command other than X; false when it is not a command that can be carried out now.
bool carryOut(char command, TalvernSession& session) {
  const int32_t parameters = session.table.parameterCount;
  switch (command) {
    case 'A': tabulateParameters(session); return true;
    case 'L': listParameterNames(session); return true;
    case 'M':
      // M and N wrap around: with 5 parameters, M from parameter 1 goes to 5 and N from 5 goes to
      // 1.
      session.currentParameter = session.currentParameter > 1 ? session.currentParameter - 1 : parameters;
      return true;
    case 'N':
      session.currentParameter = session.currentParameter < parameters ? session.currentParameter + 1 : 1;
      return true;
    case 'P': plotParameter(session); return true;
    case 'R': replaceXValues(session); return true;
    // Both bounds are included (no exclusion bits), and the current parameter is the default.
    case 'S': ASKLMI("Enter selected parameter number", 1, 1, parameters, 0, session.currentParameter); return true;
    case 'U':
      // Once kMaxRuns runs are loaded, U is reported as an illegal option.
      if (session.table.runCount >= kMaxRuns) return false;
      updateRuns(session);
      return true;
    case '?':
    case ' ': writeCommandList(); return true;
    default: return false;
  }
}

}  // namespace

void runCommandLoop(TalvernSession& session) {
  // Starting with U makes the first pass load the later runs before the first prompt.
  std::string command = "U";
  int32_t mode = 0;
  for (;;) {
    // X is handled before carryOut, and stop does not return, which is why the loop has no exit.
    if (command[0] == 'X') {
      PLTCLS();
      stop("TALVERN terminated successfully", kExitOk);
    }
    if (!carryOut(command[0], session)) {
      writeLineOrAbort(kConsoleOut, " *** Illegal option - " + command + " - try again ***");
      // The prompt after an illegal command uses mode 0; every other prompt uses mode 1.
      mode = 0;
      writeCommandList();
    }
    const std::string& name = session.currentName();
    writeLineOrAbort(kConsoleOut, " Plot for parameter name: \"" + name + "\"");
    // The y-axis label follows the current parameter, so a P after M, N or S plots the new name.
    session.yLabel = fixedText(name, kAxisLabelLength);
    ASKSTR("Enter command (<?>,A,L,M,N,P,R,S,U,X)", mode, command);
    // Upper-casing makes lower-case letters work as commands.
    UPCASE(command);
    mode = 1;
  }
}

}  // namespace varn::talvern
