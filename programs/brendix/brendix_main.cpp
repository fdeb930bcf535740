// BRENDIX: tables of an experiment's reflections for publication, headed by the least-squares controls.
#include "brendix_dialogue.h"
#include "expfile/command_line.h"
#include "util/program_stop.h"

int main(int argc, char** argv) {
  varn::setCommandLine(argc, argv);
  return varn::runProgram([] {
    varn::brendix::BrendixSession session;
    varn::brendix::runBrendix(session);
  });
}
