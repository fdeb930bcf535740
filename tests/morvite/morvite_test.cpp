// Set-up and clean-up of MORVITE's in-process tests.
#include "morvite_test.h"

#include "expfile/key_index.h"
#include "input/dialogue.h"
#include "instrument_file.h"
#include "rawdata/raw_file_open.h"
#include "util/units.h"

namespace varn::test {
namespace {

// Closes all open units and clears the key index, the dialogue state and both file-name defaults,
// so state left by one test never reaches the next; it runs on construction and on destruction.
void freshRun() {
  units().closeAll();
  resetKeyIndex();
  resetDialogue();
  morvite::resetInstrumentFileDefault();
  morvite::resetRawFileDefault();
}

}  // namespace

MorviteTest::MorviteTest() : cwd_(dir_.path()) { freshRun(); }

MorviteTest::~MorviteTest() { freshRun(); }

}  // namespace varn::test
