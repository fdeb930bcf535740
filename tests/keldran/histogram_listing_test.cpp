// The listing lines of a histogram: head lines by kind and status lines by the fourth letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "histogram_listing.h"
#include "keldran/keldran_test.h"
#include "support/console_capture.h"

namespace varn::test {
namespace {

using namespace varn::keldran;  // the routines under test

class HistogramListingTest : public KeldranTest {};

// The fourth letter picks the status lines. A blank means used and "*" means not used. For the
// powder type, R, E and X print the not-ready line followed by their own line, and D prints only
// the not-ready line. The S types have their own texts, and for them D prints nothing.
TEST_F(HistogramListingTest, StatusLinesByFourthLetter) {
  struct Case {
    const char* type;
    std::string status;
  };
  const std::string notReady = " Histogram is not ready to be used in least-squares\n";
  const std::vector<Case> cases{
      {"PXE ", " **** Histogram will be used in least-squares\n"},
      {"SXC*", " **** Histogram will not be used in least-squares\n"},
      {"PNTR", notReady + " Histogram needs to be processed by TRIMVOK\n"},
      {"PNTE", notReady + " Minimum d-spacing must be set before processing by TRIMVOK\n"},
      {"PXCX", notReady + " Histogram is the VICTIM of an aborted TRIMVOK run\n"},
      {"PXCD", notReady},
      {"SNTR", " Histogram needs to be processed by TORVEL\n"},
      {"SNTF", " Histogram peak positions have been determined by PELSAR\n"},
      {"SNTG", " Histogram peak positions determined by PELSAR, but will NOT be used\n"},
      {"SNTI", " Histogram intensity data has been generated with QUENTAL\n"},
      {"SNTN", " New SCD histogram which has not been processed with either PELSAR or QUENTAL\n"},
      {"SNTX", " Histogram is the VICTIM of an aborted TORVEL run\n"},
      {"SNTD", ""},
  };
  // The stored title is two blanks followed by 66 T's; the listing shows 60 of them.
  openExperiment(ExpFixture().record("HST  7  HNAM", "  " + std::string(66, 'T')));
  ConsoleCapture console;
  for (const Case& c : cases) {
    // The capture is shared by all cases, so each call's output is taken from where the capture
    // stood before that call.
    const std::size_t before = console.out().size();
    LSTHST(kExpUnit, 7, c.type);
    const std::string out = console.out().substr(before);
    const std::string title = " Title: " + std::string(60, 'T') + "\n";
    const std::size_t at = out.find(title);
    ASSERT_NE(at, std::string::npos) << c.type << out;
    // The status text must run to the end of this call's output, so nothing may follow it.
    EXPECT_EQ(out.substr(at + title.size()), c.status) << c.type;
  }
}

// The head line depends on the type. PNT shows the BNKPAR value as two-theta, and PXE shows the
// first ICONS value as two-theta. PNC shows the first ICONS value as one wavelength, PXC shows
// both ICONS values as two wavelengths, and SXC shows only the histogram number.
TEST_F(HistogramListingTest, HeadLinesByKind) {
  struct Case {
    const char* type;
    std::string head;
  };
  const std::vector<Case> cases{
      {"PNT ", " Histogram no.   7 Bank no.  3 Two-theta =   145.00\n"},
      {"PXE ", " Histogram no.   7 Bank no.  3 Two-theta =     1.54\n"},
      {"PNC ", " Histogram no.   7 Bank no.  3 Lambda =  1.54060\n"},
      {"PXC ", " Histogram no.   7 Bank no.  3 Lambda1,lambda2 =  1.54060 1.54440\n"},
      {"SXC ", " Histogram no.   7\n"},
  };
  openExperiment(ExpFixture()
                     .record("HST  7 BANK ", "    3")
                     .record("HST  7BNKPAR", "               145")
                     .record("HST  7 ICONS", "    1.5406    1.5444"));
  // One capture for all cases: ending a capture closes every unit.
  ConsoleCapture console;
  for (const Case& c : cases) {
    const std::size_t before = console.out().size();
    LSTHST(kExpUnit, 7, c.type);
    // Only the head line is compared here; the title and status lines follow it.
    EXPECT_EQ(console.out().substr(before, c.head.size()), c.head) << c.type;
  }
}

}  // namespace
}  // namespace varn::test
