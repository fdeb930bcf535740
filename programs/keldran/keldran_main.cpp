// KELDRAN, the powder pattern plotter: start-up on an experiment, then the command loop.
#include <string>

#include "command_loop.h"
#include "experiment_values.h"
#include "expfile/banner.h"
#include "expfile/command_line.h"
#include "expfile/hst_keys.h"
#include "expfile/startup.h"
#include "keldran_session.h"
#include "plot/graphics_options.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {
namespace {

void startKeldran(KeldranSession& s) {
  STRTRN("KELDRAN", "READ", "TERM", s.IEXP, s.ILST, s.ITRM);
  BANNER(s.ILST, "KELDRAN", "Powder pattern plotting program");
  int32_t next = 0;
  HSTRYN(s.IEXP, s.ITRM, next);
  std::string title;
  recordValue(s.IEXP, "      DESCR ", title);
  s.EXPTTL = title.substr(2, 66);
  HSTTYP(s.IEXP, s.NHST, s.HTYPE);
  const std::string name = units().fileName(s.IEXP);
  GRFOPT(name.substr(0, name.find(".EXP")));
  writeLineOrAbort(kConsoleOut, " Experiment title:");
  writeLineOrAbort(kConsoleOut, std::string(10, ' ') + s.EXPTTL);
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
