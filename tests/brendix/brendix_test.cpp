// Shared set-up of BRENDIX's in-process tests.
#include "brendix/brendix_test.h"

#include "expfile/expget.h"
#include "util/units.h"

namespace varn::test {

// dir_ is declared before cwd_, so the temporary directory exists before cwd_ switches the working
// directory into it.
BrendixTest::BrendixTest() : cwd_(dir_.path()) {}

void BrendixTest::openExperiment(const ExpFixture& experiment, const std::string& name) {
  experiment.write(name);
  // The file is opened as an old file with direct access and record length 82; a nonzero result
  // fails the test at once.
  ASSERT_EQ(units().open(kExpUnit, {name, FileStatus::Old, FileAction::ReadWrite, FileAccess::Direct, 82}), 0);
}

std::string BrendixTest::recordValue(const std::string& key) {
  std::string k = key;
  std::string value(68, ' ');
  // EXPGET fills the 68-blank buffer; any nonzero result gives "missing".
  return EXPGET(kExpUnit, k, value) == 0 ? value : "missing";
}

}  // namespace varn::test
