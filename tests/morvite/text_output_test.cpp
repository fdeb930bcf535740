// The text table of a bank, per histogram type, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "morvite_test.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "text_output.h"
#include "util/program_stop.h"

namespace varn::morvite {
namespace {

using TextOutput = test::MorviteTest;

// Each case overwrites an old BANK.TXT; the console answers a blank name first, then BANK.TXT.
TEST_F(TextOutput, EachHistogramTypeWritesItsTable) {
  struct Case {
    const char* what;
    std::string histogramType;
    std::string bankWord;
    std::vector<float> positions, counts, inverseSpectrum;
    std::string file;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"time of flight: positive normalisation only, never the last channel", "PNT ", "bank",
       {1.0f, 1.5f, 2.25f, 3.0f}, {10.0f, 20.0f, 30.0f, 40.0f}, {0.5f, 0.0f, 2.0f, 1.0f},
       "       TOF,ms       YO,counts       YI,counts        CHWDT,ns   \n"
       "  0.10000000E+01  0.50000000E+04  0.10000000E+04      500000\n"
       "  0.22500000E+01  0.22500000E+05  0.37500000E+03      750000\n"},
      {"time of flight without a spectrum: the header only", "PNT ", "bank", {1.0f, 2.0f}, {1.0f, 1.0f},
       {0.0f, 0.0f}, "       TOF,ms       YO,counts       YI,counts        CHWDT,ns   \n"},
      {"constant wavelength: every point", "PXC ", "scan", {10.0f, 10.5f}, {3.5f, -1.0f}, {0.0f, 0.0f},
       "  2-THETA,deg       YO,counts   \n"
       "  0.10000000E+02  0.35000000E+01\n"
       "  0.10500000E+02 -0.10000000E+01\n"},
      {"energy dispersive: an empty file over an old one", "PXE ", "bank", {10.0f}, {1.0f}, {1.0f}, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    dir_.write("BANK.TXT", "old contents\n");
    test::ConsoleCapture console("\nBANK.TXT\n");
    int32_t unit = 0;
    TXTOUT(c.histogramType, c.bankWord, static_cast<int32_t>(c.positions.size()), c.positions, c.counts,
           c.inverseSpectrum, unit, {});
    EXPECT_EQ(dir_.read("BANK.TXT"), c.file) << c.what;
    const std::string prompt = " Enter file name for text output of current " + c.bankWord + " data >";
    // The blank answer brings a complaint and the same prompt a second time.
    EXPECT_EQ(console.out(), prompt + " *** No file name given - try again ***\n" + prompt)
        << c.what << ": a blank name asks again";
    // The unit TXTOUT used comes back as 11 in every case.
    EXPECT_EQ(unit, 11) << c.what;
  }
}

// "newdir/" answers "newdir" and leaves its "/" on the line: the name is still refused, the "/" dropped.
TEST_F(TextOutput, ANameEndingInASlashIsAskedAgain) {
  test::ConsoleCapture console("newdir/\nBANK.TXT\n");
  int32_t unit = 0;
  const std::vector<float> positions{10.0f}, counts{1.0f}, inverseSpectrum{0.0f};
  TXTOUT("PXC ", "scan", 1, positions, counts, inverseSpectrum, unit, {});
  const std::string prompt = " Enter file name for text output of current scan data >";
  EXPECT_EQ(console.out(), prompt + " *** newdir/ is a folder, not a file name - try again ***\n" + prompt);
  // The refused name creates no folder, and the second answer still writes BANK.TXT.
  EXPECT_FALSE(std::filesystem::exists(dir_.file("newdir")));
  EXPECT_NE(dir_.read("BANK.TXT"), "");
}

TEST_F(TextOutput, AFileThatCannotBeMadeEndsWithTheRunTimeReport) {
  test::ConsoleCapture console("NOSUCHDIR/BANK.TXT\n");
  int32_t unit = 0;
  const std::vector<float> positions{1.0f}, counts{1.0f}, inverseSpectrum{1.0f};
  // A name inside a missing folder stops the run with a non-zero status, and the error stream
  // names the file.
  const auto stop = test::stopOf([&] { TXTOUT("PXC ", "scan", 1, positions, counts, inverseSpectrum, unit, {}); });
  ASSERT_TRUE(stop) << "the program went on";
  EXPECT_NE(stop->status, 0);
  EXPECT_NE(console.err().find("NOSUCHDIR/BANK.TXT"), std::string::npos) << console.err();
}

}  // namespace
}  // namespace varn::morvite
