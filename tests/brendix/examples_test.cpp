// The fluorite example runs as the README and the demo show it: single-crystal tables, then powder tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "brendix/page_text.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

// VARN_SOURCE_DIR is given at build time, so the example files are found from any working
// directory.
std::string exampleFile(const std::string& name) { return std::string(VARN_SOURCE_DIR) + "/examples/brendix/" + name; }

std::string answers(const std::string& name) {
  // Opened in binary so the answer file reaches the program's standard input byte for byte.
  std::ifstream file(exampleFile(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(BrendixExamples, CrystalThenPowderTablesIntoOneFile) {
  TempDir dir;
  // The example files are copied into a temporary directory, so the program's writes never touch
  // the source copies.
  for (const char* ext : {".EXP", ".R01", ".R02", ".S03", ".M04"}) {
    std::filesystem::copy_file(exampleFile(std::string("FLUORITE") + ext), dir.file(std::string("FLUORITE") + ext));
  }
  // Both sessions run in the same directory one after the other, and their tables end up in the
  // same FLUORITE.TBL.
  for (const char* session : {"crystal-answers.txt", "powder-answers.txt"}) {
    SCOPED_TRACE(session);
    const ProgramResult r = runProgram("brendix", {"FLUORITE"}, answers(session), dir.path().string());
    EXPECT_EQ(r.err, "STOP BRENDIX completed statement executed\n");
    EXPECT_EQ(r.status, 0);
    // Any run of four asterisks in the output fails the case, and the whole output is printed to
    // show where.
    EXPECT_EQ(r.out.find("****"), std::string::npos) << r.out;
  }
  const std::string tbl = maskedDates(dir.read("FLUORITE.TBL"));
  const std::string title = "CaF2 fluorite, X-ray and neutron powder and single";
  // Page 3 headers of both the single-crystal and the histogram 2 tables must be in the file;
  // maskedDates makes the date part comparable.
  for (const std::string& page : {title + "-crystal data    BRENDIX  Version Win32  <date> Page   3\n",
                                  title + " Histogram  2    BRENDIX  Version Win32  <date> Page   3\n"}) {
    EXPECT_NE(tbl.find(page), std::string::npos) << page;
  }
  EXPECT_EQ(tbl.find("****"), std::string::npos);
  // The 36-word records of histogram 3 had no length record: it is added.
  EXPECT_NE(dir.read("FLUORITE.EXP").find("HST  3REFLEN   36"), std::string::npos);
}

}  // namespace
}  // namespace varn::test
