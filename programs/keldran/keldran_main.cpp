// KELDRAN, the powder pattern plotter: start-up on an experiment, then the command loop.
#include "command_loop.h"
#include "expfile/command_line.h"
#include "keldran_session.h"
#include "keldran_startup.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "util/program_stop.h"

int main(int argc, char** argv) {
  varn::setCommandLine(argc, argv);
  varn::screenDevice().install(varn::makeGizaScreen("KELDRAN"));
  return varn::runProgram([] {
    varn::keldran::KeldranSession session;
    varn::keldran::startKeldran(session);
    varn::keldran::commandLoop(session);
  });
}
