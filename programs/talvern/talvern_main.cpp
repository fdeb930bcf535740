// TALVERN: plots and tabulates the refined parameters of a series of sequential refinements.
#include "command_loop.h"
#include "expfile/command_line.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "talvern_startup.h"
#include "util/program_stop.h"

int main(int argc, char** argv) {
  varn::setCommandLine(argc, argv);
  varn::screenDevice().install(varn::makeGizaScreen("TALVERN"));
  return varn::runProgram([] {
    varn::talvern::TalvernSession session;
    varn::talvern::startTalvern(session);
    varn::talvern::runCommandLoop(session);
  });
}
