// Set-up and clean-up of MORVITE's in-process tests.
#include "morvite_test.h"

#include "expfile/key_index.h"
#include "input/dialogue.h"
#include "util/units.h"

namespace varn::test {
namespace {

void freshRun() {
  units().closeAll();
  resetKeyIndex();
  resetDialogue();
}

}  // namespace

MorviteTest::MorviteTest() : cwd_(dir_.path()) { freshRun(); }

MorviteTest::~MorviteTest() { freshRun(); }

}  // namespace varn::test
