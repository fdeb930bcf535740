// Set-up and clean-up of KELDRAN's in-process tests.
#include "keldran/keldran_test.h"

#include "util/units.h"

namespace varn::test {

KeldranTest::KeldranTest() : cwd_(dir_.path()) {}

void KeldranTest::openExperiment(const ExpFixture& experiment, const std::string& name) {
  experiment.write(name);
  ASSERT_EQ(units().open(kExpUnit, {name, FileStatus::Old, FileAction::Read, FileAccess::Direct, 82}), 0);
}

}  // namespace varn::test
