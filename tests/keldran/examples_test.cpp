// The shipped example experiment: written by the synthetic pattern generator and kept in step with it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "keldran/synthetic_pattern.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

constexpr int32_t kExamplePoints = 4001;
const std::string kExampleDir = std::string(VARN_SOURCE_DIR) + "/examples";

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Regenerates the example files: keldran_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteExamples'
TEST(KeldranExamples, DISABLED_WriteExamples) { writeSyntheticExperiment(kExampleDir, "NACL", kExamplePoints); }

TEST(KeldranExamples, ShippedExperimentMatchesTheGenerator) {
  TempDir dir;
  writeSyntheticExperiment(dir.path().string(), "NACL", kExamplePoints);
  EXPECT_EQ(fileBytes(kExampleDir + "/NACL.EXP"), dir.read("NACL.EXP"));
  for (const char* profile : {"NACL.P01", "NACL.P02"})
    EXPECT_EQ(fileBytes(kExampleDir + "/" + profile).size(), dir.read(profile).size()) << profile;
}

}  // namespace
}  // namespace varn::test
