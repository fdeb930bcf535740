// The peak dialogues (listing, changing values, setting flags) and GETRLIM, driven through the console.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "peakfit/getrlim.h"
#include "peakfit/peak_dialogues.h"
#include "peakfit/peak_slots.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"

namespace varn::morvite {
namespace {

using Dialogue = void (*)(char, int32_t&, int32_t&, PeakValues&, PeakFlags&);

// A fresh run for every test: the type-ahead line is process-wide.
using PeakDialogues = test::FreshRunTest;

// Copies the first kPeakSlots characters of a ten-letter flag literal into PeakFlags.
PeakFlags flags(const char (&text)[11]) {
  PeakFlags f{};
  for (std::size_t i = 0; i < kPeakSlots; ++i) f[i] = text[i];
  return f;
}

// Option 'L' prints every slot with its value and flag and sets nslot to the slot count of the
// type, for example 3 for energy dispersive type 1. Time of flight prints the position with five
// decimals, and types 2 and 5 put a space before the parenthesis.
TEST_F(PeakDialogues, ListingLayouts) {
  struct Case {
    std::string name;
    Dialogue routine;
    int32_t type;
    PeakValues peak;
    const char* flags;
    std::string output;
    int32_t nslot;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"energy dispersive 1", XEPKPR, 1, {12.5f, 1000, 0.01f}, "YN        ",
       " #1(pos) =   1.2500E+01 Y #2(int) =   1.0000E+03 N #3(sig) =   1.0000E-02  \n", 3},
      {"energy dispersive 2", XEPKPR, 2, {12.5f, 1000, 0.01f, 0.05f}, "YYYY      ",
       " #1(pos) =   1.2500E+01 Y #2(int) =   1.0000E+03 Y #3(sig) =   1.0000E-02 Y #4(gam) =   5.0000E-02 Y\n", 4},
      {"X-ray constant wavelength 1", XCPKPR, 1, {30, 1000, -12.5f, 9}, "YYNY      ",
       " #1(pos) =   3.0000E+01 Y #2(int) =   1.0000E+03 Y\n #3(asy) =  -1.2500E+01 N #4(sig) =   9.0000E+00 Y\n", 4},
      {"neutron constant wavelength 2", NCPKPR, 2, {30, 1000, 8, 9, 4}, "YYNYY     ",
       " #1(pos) =   3.0000E+01 Y #2(int) =   1.0000E+03 Y\n"
       " #3(asy) =   8.0000E+00 N #4(sig) =   9.0000E+00 Y #5(gam) =   4.0000E+00 Y\n", 5},
      {"constant wavelength 4", XCPKPR, 4, {30, 1000, 0.02f, 0.015f, 9, 4}, "YYNNYY    ",
       " #1(pos) =   3.0000E+01 Y #2(int) =   1.0000E+03 Y #3(S/L) =   2.0000E-02 N\n"
       " #4(H/L) =   1.5000E-02 N #5(sig) =   9.0000E+00 Y #6(gam) =   4.0000E+00 Y\n", 6},
      {"time of flight 1", NTPKPR, 1, {5.5f, 200, 0.25f, 0.03125f, 25}, "YYNNY     ",
       " #1(pos) =  5.50000E+00 Y #2(int) =   2.0000E+02 Y #3(alp) =   2.5000E-01 N\n"
       " #4(bet) =   3.1250E-02 N #5(sig) =   2.5000E+01 Y\n", 5},
      {"time of flight 2", NTPKPR, 2, {5.5f, 200, 0.25f, 0.03125f, 0.5f, 25, 3}, "YYNNYNY   ",
       " #1 (pos) =  5.50000E+00 Y #2 (int) =   2.0000E+02 Y\n"
       " #3 (alp) =   2.5000E-01 N #4 (bet) =   3.1250E-02 N #5 (rat) =   5.0000E-01 Y\n"
       " #6 (sig) =   2.5000E+01 N #7 (gam) =   3.0000E+00 Y\n", 7},
      {"time of flight 5", NTPKPR, 5, {5.5f, 200, 0.25f, 0.03125f, 25, 3}, "YYNNYY    ",
       " #1 (pos) =  5.50000E+00 Y #2 (int) =   2.0000E+02 Y #3 (alp) =   2.5000E-01 N\n"
       " #4 (bet) =   3.1250E-02 N #5 (sig) =   2.5000E+01 Y #6 (gam) =   3.0000E+00 Y\n", 6},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture gets no input, since a listing asks no question.
    test::ConsoleCapture console;
    PeakValues peak = c.peak;
    // Value-initialised first so that slots past the case's string hold zero.
    PeakFlags flg{};
    for (std::size_t i = 0; i < kPeakSlots; ++i) flg[i] = c.flags[i];
    // Starting nslot at 0 means the check below can only pass if the routine set it.
    int32_t nslot = 0;
    int32_t type = c.type;
    c.routine('L', nslot, type, peak, flg);
    EXPECT_EQ(console.out(), c.output);
    EXPECT_EQ(nslot, c.nslot);
  }
}

// "C": a value directly followed by "/" keeps the rest of its group and the next group is asked afresh;
// a whole group can come on one line. "V": a lone "/" ends its group, the flags of the questions not
// asked are kept, and the flags are stored as typed.
TEST_F(PeakDialogues, ChangeValuesAndFlags) {
  struct Case {
    std::string name;
    Dialogue routine;
    char option;
    int32_t type;
    std::string input;
    PeakValues peakBefore;
    const char* flagsBefore;
    std::string output;
    PeakValues peakAfter;
    const char* flagsAfter;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"values, slash after the position", XCPKPR, 'C', 2, "12.5/\n1.5 20 3\n", {30, 1000, 8, 9, 4}, "          ",
       " Enter new values for pos and int > Enter new values for asy, sig and gam >", {12.5f, 1000, 1.5f, 20, 3},
       "          "},
      {"values, a group on each line", NTPKPR, 'C', 1, "5.5 300 0.25\n0.5 30\n", {5, 200, 0.2f, 0.03f, 25},
       "          ", " Enter new values for pos, int and alp > Enter new values for bet and sig >",
       {5.5f, 300, 0.25f, 0.5f, 30}, "          "},
      {"flags, lone slash", NTPKPR, 'V', 1, "Y /\nN Y\n", {5, 200, 0.2f, 0.03f, 25}, "NYYNN     ",
       " Enter refinement flags for pos, int and alp (Y/<N>) > Enter refinement flags for bet and sig (Y/<N>) >",
       {5, 200, 0.2f, 0.03f, 25}, "YYYNY     "},
      {"flags as typed", XEPKPR, 'V', 2, "y/\nn\nY\n", {20, 1, 0.01f, 0.05f}, "NNNN      ",
       " Enter refinement flags for pos and int (Y/<N>) > Enter refinement flags for sig and gam (Y/<N>) >"
       " Enter refinement flag for gam (Y/<N>) >",
       {20, 1, 0.01f, 0.05f}, "yNnY      "},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The type-ahead line lives for the whole process, so each case starts a fresh run; otherwise
    // words left over from the previous case would answer this one.
    freshRun();
    test::ConsoleCapture console(c.input);
    PeakValues peak = c.peakBefore;
    PeakFlags flg{};
    for (std::size_t i = 0; i < kPeakSlots; ++i) flg[i] = c.flagsBefore[i];
    int32_t nslot = 0;
    int32_t type = c.type;
    // In "flags as typed", "y/" sets pos to y and the slash keeps int at N. The single "n" answers
    // only sig, so gam is asked on its own and gets Y, which leaves yNnY.
    c.routine(c.option, nslot, type, peak, flg);
    EXPECT_EQ(console.out(), c.output);
    EXPECT_EQ(peak, c.peakAfter);
    for (std::size_t i = 0; i < kPeakSlots; ++i) EXPECT_EQ(flg[i], c.flagsAfter[i]) << "flag " << i + 1;
    // Changing values or flags never changes the profile type.
    EXPECT_EQ(type, c.type);
  }
}

// The questions of each kind and type name its slots in slot order, group by group, as the slot table
// has them: answering "/" to the first question of every group shows each group's first question.
TEST_F(PeakDialogues, QuestionsNameTheSlotsOfTheTable) {
  struct Case {
    Dialogue routine;
    HistogramKind kind;
    int32_t type;
    int32_t groups;
  };
  using enum HistogramKind;
  const std::vector<Case> cases = {
      {XEPKPR, EnergyDispersive, 1, 1},   {XEPKPR, EnergyDispersive, 2, 2},   {XCPKPR, ConstantWavelength, 1, 2},
      {NCPKPR, ConstantWavelength, 2, 2}, {XCPKPR, ConstantWavelength, 3, 2}, {NCPKPR, ConstantWavelength, 5, 2},
      {NTPKPR, TimeOfFlight, 1, 2},       {NTPKPR, TimeOfFlight, 2, 3},       {NTPKPR, TimeOfFlight, 4, 2},
  };
  for (const Case& c : cases) {
    for (const char option : {'C', 'V'}) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " option " << option);
      freshRun();
      std::string input;
      // One "/" per group ends each group at its first question, yet every prompt still names all
      // the slots of its group.
      for (int32_t g = 0; g < c.groups; ++g) input += "/\n";
      test::ConsoleCapture console(input);
      PeakValues peak{1, 1, 1, 1, 1, 1, 1};
      const PeakValues before = peak;
      PeakFlags flg = flags("NNNNNNN   ");
      int32_t nslot = 0;
      int32_t type = c.type;
      c.routine(option, nslot, type, peak, flg);
      // Each question is " Enter new value(s) for a, b and c >" or " Enter refinement flag(s) for ... (Y/<N>) >".
      std::vector<std::string> named;
      // Gathers the words between "for" and the closing ">" or "(Y/<N>)", dropping "and" and
      // trailing commas, so the names come out in the order they were asked.
      std::istringstream words(console.out());
      bool inNames = false;
      for (std::string w; words >> w;) {
        if (w == "for") {
          inNames = true;
        } else if (w == ">" || w == "(Y/<N>)") {
          inNames = false;
        } else if (inNames && w != "and") {
          if (w.back() == ',') w.pop_back();
          named.push_back(w);
        }
      }
      // The result is dereferenced without a check, so each case's kind and type must have a
      // layout in the table.
      const SlotLayout layout = *slotLayout(c.kind, c.type);
      std::vector<std::string> expected;
      for (std::size_t i = 0; i < layout.count; ++i) expected.emplace_back(slotName(layout.slots[i]));
      EXPECT_EQ(named, expected) << console.out();
      // A "/" given as the first answer changes no value and no flag.
      EXPECT_EQ(peak, before);
      EXPECT_EQ(flg, flags("NNNNNNN   "));
    }
  }
}

// NTPKPR reports an unknown type as an option not installed, while the other routines report it as
// a function not installed. In these cases 'C' and 'V' reset the type to 0 and 'L' keeps it. An
// unknown option, including lowercase 'l', prints the programming error and keeps the type.
TEST_F(PeakDialogues, UnknownTypeAndIllegalOption) {
  struct Case {
    Dialogue routine;
    int32_t type;
    char option;
    std::string output;
    int32_t typeAfter;
  };
  const std::vector<Case> cases = {
      {NTPKPR, 6, 'L', " Profile option not installed\n", 6},
      {NTPKPR, 6, 'C', " Profile option not installed\n", 0},
      {NTPKPR, 0, 'V', " Profile option not installed\n", 0},
      {XEPKPR, 3, 'C', " Profile function not installed\n", 0},
      {XCPKPR, -1, 'L', " Profile function not installed\n", -1},
      {NCPKPR, 6, 'C', " Profile function not installed\n", 0},
      {XCPKPR, 2, 'X', " ****** Illegal option - Programming ERROR ******\n", 2},
      {NTPKPR, 6, 'l', " ****** Illegal option - Programming ERROR ******\n", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " option " << c.option);
    test::ConsoleCapture console;
    PeakValues peak{1, 2, 3, 4, 5, 6, 7};
    PeakFlags flg = flags("YYYYYYY   ");
    // 42 shows that none of these paths writes nslot.
    int32_t nslot = 42;
    int32_t type = c.type;
    c.routine(c.option, nslot, type, peak, flg);
    EXPECT_EQ(console.out(), c.output);
    EXPECT_EQ(type, c.typeAfter);
    EXPECT_EQ(nslot, 42);
    EXPECT_EQ(peak, (PeakValues{1, 2, 3, 4, 5, 6, 7}));
  }
}

// GETRLIM repeats the question until the answer lies within the bounds, where a bound counts as
// excluded only when its flag bit is set in ibound.
TEST_F(PeakDialogues, BoundedRealQuestion) {
  struct Case {
    std::string name;
    float vmin, vmax;
    int32_t ibound;
    std::string input;
    std::string output;
    float answer;
  };
  // Only the first question takes typed-ahead answers; the repeats ask for a fresh line.
  const std::vector<Case> cases = {
      {"excluded lower bound", 10, 20, kExcludeLowerBound, "10\n20\n", " Range > Value10.000 too small\n Range >", 20},
      {"included bounds", 10, 20, 0, "10\n", " Range >", 10},
      {"excluded upper bound", 10, 20, kExcludeUpperBound, "20 15\n16\n", " Range > Value20.000 too large\n Range >",
       16},
      {"a value too wide for the field", 0, 50, 0, "100\n5\n", " Range > Value****** too large\n Range >", 5},
      {"equal bounds both included", 5, 5, 0, "4\n5\n", " Range > Value 4.000 too small\n Range >", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshRun();
    test::ConsoleCapture console(c.input);
    float value = 12;
    // The starting value 12 is overwritten by the accepted answer.
    EXPECT_TRUE(GETRLIM("Range", 1, c.vmin, c.vmax, c.ibound, value));
    EXPECT_EQ(console.out(), c.output);
    EXPECT_EQ(value, c.answer);
  }
}

// Bounds that no value lies within would be asked for ever: nothing is asked, the value is kept.
TEST_F(PeakDialogues, BoundedRealQuestionWithNoValueWithinIsNotAsked) {
  struct Case {
    std::string name;
    float vmin, vmax;
    int32_t ibound;
  };
  // Equal bounds with either one excluded, or vmin above vmax, leave no value to accept.
  const std::vector<Case> cases = {
      {"equal bounds, lower excluded", 5, 5, kExcludeLowerBound},
      {"equal bounds, upper excluded", 5, 5, kExcludeUpperBound},
      {"equal bounds, both excluded", 5, 5, kExcludeLowerBound | kExcludeUpperBound},
      {"bounds the wrong way round", 6, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshRun();
    // A "5" is waiting on the input, but nothing is asked, so it is never read.
    test::ConsoleCapture console("5\n");
    float value = 12;
    EXPECT_FALSE(GETRLIM("Range", 1, c.vmin, c.vmax, c.ibound, value));
    EXPECT_EQ(console.out(), "");
    EXPECT_EQ(value, 12);
  }
}

}  // namespace
}  // namespace varn::morvite
