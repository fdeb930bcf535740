// KELDRAN, the powder pattern plotter: start-up on an experiment, then the command loop.
#include "command_loop.h"
#include "expfile/command_line.h"
#include "expfile/hst_keys.h"
#include "expfile/program_start.h"
#include "keldran_session.h"
#include "plot/graphics_options.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "util/program_stop.h"

namespace varn {
namespace {

void startKeldran(KeldranSession& s) {
  const StartedExperiment started = startExperiment({"KELDRAN", "Powder pattern plotting program"});
  s.IEXP = started.experimentUnit;
  s.ILST = started.listingUnit;
  s.ITRM = started.consoleUnit;
  s.EXPTTL = started.title;
  HSTTYP(s.IEXP, s.NHST, s.HTYPE);
  GRFOPT(started.stem);
  writeExperimentTitle(s.EXPTTL);
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  varn::setCommandLine(argc, argv);
  varn::screenDevice().install(varn::makeGizaScreen("KELDRAN"));
  return varn::runProgram([] {
    varn::KeldranSession session;
    varn::startKeldran(session);
    varn::commandLoop(session);
  });
}
