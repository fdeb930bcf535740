// MORVITE, the raw data plotter: banner, graphics options, then the command loop.
#include "command_loop.h"
#include "expfile/banner.h"
#include "expfile/command_line.h"
#include "morvite_session.h"
#include "plot/graphics_options.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "util/program_stop.h"
#include "util/units.h"

int main(int argc, char** argv) {
  // The command line and screen device are set before runProgram, so the dialogue and plotting
  // code inside can use them.
  varn::setCommandLine(argc, argv);
  varn::screenDevice().install(varn::makeGizaScreen("MORVITE"));
  // runProgram's result is main's exit code. commandLoop has no return path, so the run ends
  // through stop, as on X.
  return varn::runProgram([] {
    varn::BANNER(varn::kConsoleOut, "MORVITE", "Powder pattern plotting program");
    varn::GRFOPT("MORVITE");
    // The session is created only after the banner and graphics options are done.
    varn::morvite::MorviteSession session;
    varn::morvite::commandLoop(session);
  });
}
