// Shared set-up of BRENDIX's in-process tests.
#include "brendix/brendix_test.h"

#include "control_summary.h"
#include "expfile/expget.h"
#include "expfile/key_index.h"
#include "expfile/listing_state.h"
#include "input/dialogue.h"
#include "reflection_files.h"
#include "table_pages.h"
#include "util/units.h"

namespace varn::test {

BrendixTest::BrendixTest() : cwd_(dir_.path()) { freshRun(); }

BrendixTest::~BrendixTest() { freshRun(); }

void BrendixTest::freshRun() {
  brendix::resetReflectionFiles();
  units().closeAll();
  resetKeyIndex();
  resetDialogue();
  resetListingState();
  brendix::resetControlSummary();
  brendix::tblcom() = brendix::TBLCOM{};
}

void BrendixTest::openExperiment(const ExpFixture& experiment, const std::string& name) {
  experiment.write(name);
  ASSERT_EQ(units().open(kExpUnit, {name, FileStatus::Old, FileAction::ReadWrite, FileAccess::Direct, 82}), 0);
}

std::string BrendixTest::recordValue(const std::string& key) {
  std::string k = key;
  std::string value(68, ' ');
  return EXPGET(kExpUnit, k, value) == 0 ? value : "missing";
}

}  // namespace varn::test
