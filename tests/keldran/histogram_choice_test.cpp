// Choosing histograms: the number dialogue of H and the walk of N.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "histogram_choice.h"
#include "input/dialogue.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"

namespace varn::test {
namespace {

using namespace varn::keldran;  // the routines under test

using HistogramChoice = FreshRunTest;

// The prompt has no line end, so each expected message continues on the prompt's own line.
const std::string kAsk = "  Enter histogram number >";

// A number outside 1 to the count of types prints "out of range" and asks again. A type starting
// with S is first selected, then refused, and the question repeats. With "1 2" on one line, the
// second number answers the repeated question without a new prompt.
TEST_F(HistogramChoice, NumberDialogue) {
  struct Case {
    const char* what;
    std::vector<std::string> types;
    std::string input;
    int32_t ihst;
    std::string out;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"in range", {"PXC ", "PNT "}, "2\n", 2, kAsk + " New histogram selected\n"},
      {"out of range asks again", {"PXC ", "PNT "}, "0\n3\n1\n", 1,
       kAsk + " Histogram number out of range\n" + kAsk + " Histogram number out of range\n" + kAsk +
           " New histogram selected\n"},
      {"single crystal refused by H", {"SXC ", "PNT "}, "1\n2\n", 2,
       kAsk + " New histogram selected\n Not a powder histogram - try again\n" + kAsk + " New histogram selected\n"},
      // The "/" held after a refused number does not answer the next question with the same number.
      {"held slash after a refusal", {"SXC ", "PNT "}, "1/\n2\n", 2,
       kAsk + " New histogram selected\n Not a powder histogram - try again\n" + kAsk + " New histogram selected\n"},
      {"a refused histogram: the next typed-ahead number answers again", {"SXC ", "PNT "}, "1 2\n", 2,
       kAsk + " New histogram selected\n Not a powder histogram - try again\n New histogram selected\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case starts a fresh run and its own capture fed with that case's input, so nothing
    // typed for one case is left over for the next.
    freshRun();
    ConsoleCapture console(c.input);
    int32_t ihst = -1, asked = 0;
    SELHST(static_cast<int32_t>(c.types.size()), c.types, ihst, asked);
    EXPECT_EQ(ihst, c.ihst) << c.what;
    EXPECT_EQ(console.out(), c.out) << c.what;
  }
}

// The first call reads 2. The second call gets only a comma and keeps 2, so a lone comma repeats
// the last number given.
TEST_F(HistogramChoice, LastNumberIsTheDefault) {
  ConsoleCapture console("2\n,\n");
  int32_t ihst = 0, asked = 0;
  ASKHST(3, ihst, asked, 1);
  ASKHST(3, ihst, asked, 1);
  EXPECT_EQ(ihst, 2);
}

// ihst counts from 1, with 0 meaning none. NXTHST moves to the next type starting with P whose
// fourth letter is not "*"; "PNTD" at 4 is accepted when reached from 1. Running past the last
// histogram starts again from the first. When no powder histogram exists, ihst ends at 0.
TEST_F(HistogramChoice, NextPowderHistogram) {
  struct Case {
    const char* what;
    std::vector<std::string> types;
    int32_t from, to;
    std::string out;
  };
  // The wrap line is printed whenever the search passes the last histogram, even when it returns
  // to the same histogram or finds none.
  const std::string wrap = " **** No more histograms available ****\n";
  const std::vector<Case> cases{
      {"first", {"PXC ", "PNT "}, 0, 1, ""},
      {"steps over single crystal and unused", {"PXC ", "SXC ", "PNT*", "PNTD"}, 1, 4, ""},
      {"wraps from the last", {"PXC ", "PNT "}, 2, 1, wrap},
      {"stays on the only powder one", {"SXC ", "PXC ", "SNC "}, 2, 2, wrap},
      {"all unused ends where it began", {"PXC*", "PNT*"}, 1, 1, wrap},
      {"no powder histogram", {"SXC ", "SNT "}, 0, 0, ""},
      {"no powder histogram from the last", {"SXC ", "SNT "}, 2, 0, wrap},
      {"no histograms", {}, 0, 0, ""},
  };
  for (const Case& c : cases) {
    ConsoleCapture console;
    int32_t ihst = c.from;
    NXTHST(static_cast<int32_t>(c.types.size()), c.types, ihst);
    EXPECT_EQ(ihst, c.to) << c.what;
    EXPECT_EQ(console.out(), c.out) << c.what;
  }
}

}  // namespace
}  // namespace varn::test
