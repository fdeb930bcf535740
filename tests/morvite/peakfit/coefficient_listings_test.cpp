// The instrument profile coefficient listings, byte for byte, and their agreement with the coefficient table.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "peakfit/coefficient_listings.h"
#include "peakfit/coefficient_places.h"
#include "support/console_capture.h"

namespace varn::morvite {
namespace {

using Coefficients = std::array<float, kProfileCoefficients>;
using Flags = std::array<char, kProfileCoefficients>;
using Listing = void (*)(int32_t&, int32_t, std::span<const float, kProfileCoefficients>,
                         std::span<const char, kProfileCoefficients>);

// Places after the given leading values stay zero, because coef is value-initialised;
// coefficients({1, 2}) gives 1, 2 and then zeros.
Coefficients coefficients(std::initializer_list<float> leading) {
  Coefficients coef{};
  std::copy(leading.begin(), leading.end(), coef.begin());
  return coef;
}

// With every flag a blank, no flag character shows up in a listing. Only
// ValuesAndFlagsFollowTheirLabels sets real flags.
Flags blankFlags() {
  Flags flags;
  flags.fill(' ');
  return flags;
}

// Holds the captured console output and the count that the routine wrote back through its first,
// by-reference parameter.
struct Printed {
  std::string text;
  int32_t ncoef;
};

// ncoef defaults to 99, which no expected count matches, so a passing count check shows the
// routine wrote it. UnknownTypes passes 42 instead, to check that the value is left alone. The
// output is read while the capture is still alive.
Printed list(Listing routine, int32_t type, const Coefficients& coef, const Flags& flags, int32_t ncoef = 99) {
  test::ConsoleCapture console;
  routine(ncoef, type, coef, flags);
  return {console.out(), ncoef};
}

// One label from a listing: the number after "#" and the bracketed name with its blanks removed.
struct Label {
  std::size_t place;
  std::string name;
};

// The labels of a listing: "#" and the place, blanks, and the name in brackets (blanks dropped).
std::vector<Label> labels(const std::string& text) {
  std::vector<Label> found;
  // Visits each '#' in turn and resumes the search one character later.
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
    std::size_t i = at + 1;
    std::size_t place = 0;
    // Reads the decimal place, so "#10(S/L)" gives 10. A '#' with no digits leaves place at 0,
    // which LabelsNameTheTablesCoefficients rejects.
    for (; std::isdigit(static_cast<unsigned char>(text[i])); ++i) place = place * 10 + (text[i] - '0');
    while (text[i] == ' ') ++i;
    // A '#' whose digits and blanks are not followed by '(' is not a label and is skipped.
    if (text[i] != '(') continue;
    // The name runs up to the next ')'. After blanks are erased, "#13(S400 )" gives "S400" and "#1
    // (alp  )" gives "alp", which is what lets listings with different column widths be compared
    // with one table.
    std::string name = text.substr(i + 1, text.find(')', i) - i - 1);
    std::erase(name, ' ');
    found.push_back({place, name});
  }
  return found;
}

// The lines after the heading and the title lines.
std::string coefficientBlock(const std::string& text, std::size_t titleLines) {
  std::size_t at = 0;
  // Each find lands on a newline and +1 moves to the next line, so the loop skips the heading plus
  // titleLines lines. With titleLines 3, four lines are skipped.
  for (std::size_t i = 0; i < 1 + titleLines; ++i) at = text.find('\n', at) + 1;
  return text.substr(at);
}

// Each case pins one listing byte for byte, including padding and trailing blanks. The cases
// include a value too wide for its field, which prints as asterisks, and the neutron routine,
// which prints GU to GP with one decimal where the X-ray routine uses three.
TEST(CoefficientListings, HeadingTitlesAndBlocks) {
  // heading is compared as a prefix, and the titleLines lines after it are not checked. block must
  // equal everything that follows, and ncoef is the count the routine writes back.
  struct Case {
    std::string name;
    Listing routine;
    int32_t type;
    Coefficients coef;
    std::string heading;
    std::size_t titleLines;
    std::string block;
    int32_t ncoef;
  };
  const std::vector<Case> cases = {
      {"energy dispersive 2: nine on three lines", XEPRCF, 2,
       coefficients({0.00012f, 0.0123f, 0.5f, 1.25f, -0.5f, 2.5f, 0.125f, 0, -1.5f}),
       " Peak profile type no. 2 Number of coefficients:  9\n", 3,
       " #1(A)    =  0.00012   #2(B)    =  0.01230   #3(C)    =  0.50000  \n"
       " #4(ds)   =   1.2500   #5(cds)  =  -0.5000   #6(LX)   =    2.500  \n"
       " #7(LY)   =    0.125   #8(ptec) =    0.000   #9(stec) =   -1.500  \n",
       9},
      {"constant wavelength 4: twelve fixed, fifteen strain terms", XCPRCF, 4,
       coefficients({12.5f, -3.25f, 8, 0.5f, 1.75f, 0, 0.25f, -0.125f, 0, 0.025f, 0.015f, 0.5f, 150, -0.0123f}),
       " Peak profile type no. 4 Number of coefficients: 27\n", 4,
       " #1(GU)   =   12.500   #2(GV)   =   -3.250   #3(GW)   =    8.000  \n"
       " #4(GP)   =    0.500   #5(LX)   =    1.750   #6(ptec) =     0.00  \n"
       " #7(trns) =     0.25   #8(shft) =  -0.1250   #9(sfec) =     0.00  \n"
       " #10(S/L) =   0.0250   #11(H/L) =   0.0150   #12(eta) =   0.5000  \n"
       " #13(S400 ) =  1.5E+02   #14(S040 ) = -1.2E-02   #15(S004 ) =  0.0E+00  \n"
       " #16(S220 ) =  0.0E+00   #17(S202 ) =  0.0E+00   #18(S022 ) =  0.0E+00  \n"
       " #19(S310 ) =  0.0E+00   #20(S103 ) =  0.0E+00   #21(S031 ) =  0.0E+00  \n"
       " #22(S130 ) =  0.0E+00   #23(S301 ) =  0.0E+00   #24(S013 ) =  0.0E+00  \n"
       " #25(S211 ) =  0.0E+00   #26(S121 ) =  0.0E+00   #27(S112 ) =  0.0E+00  \n",
       27},
      {"constant wavelength 5, X-ray: a wide GU overflows F8.3", XCPRCF, 5, coefficients({12345.6f, 2.5f, 0.04f, 1, 3}),
       " Peak profile type no. 5 Number of coefficients: 19\n", 4,
       " #1(GU)   = ********   #2(GV)   =    2.500   #3(GW)   =    0.040  \n"
       " #4(GP)   =    1.000   #5(LX)   =    3.000   #6(LY)   =    0.000  \n"
       " #7(S/L)  =   0.0000   #8(H/L)  =   0.0000  \n"
       " #9(trns) =     0.00   #10(shft)=   0.0000  \n"
       " #11(stec)=     0.00   #12(ptec)=     0.00   #13(sfec)=     0.00  \n"
       " #14(D11) =    0.000   #15(D22) =    0.000   #16(D33) =    0.000  \n"
       " #17(D12) =    0.000   #18(D13) =    0.000   #19(D23) =    0.000  \n",
       19},
      {"constant wavelength 5, neutron: GU to GP in F8.1", NCPRCF, 5, coefficients({12345.6f, 2.5f, 0.04f, 1, 3}),
       " Peak profile type no. 5 Number of coefficients: 19\n", 4,
       " #1(GU)   =  12345.6   #2(GV)   =      2.5   #3(GW)   =      0.0  \n"
       " #4(GP)   =      1.0   #5(LX)   =    3.000   #6(LY)   =    0.000  \n"
       " #7(S/L)  =   0.0000   #8(H/L)  =   0.0000  \n"
       " #9(trns) =     0.00   #10(shft)=   0.0000  \n"
       " #11(stec)=     0.00   #12(ptec)=     0.00   #13(sfec)=     0.00  \n"
       " #14(D11) =    0.000   #15(D22) =    0.000   #16(D33) =    0.000  \n"
       " #17(D12) =    0.000   #18(D13) =    0.000   #19(D23) =    0.000  \n",
       19},
      {"constant wavelength 1, neutron: U, V and W in F8.1", NCPRCF, 1, coefficients({100, -50, 20.5f, 1.5f}),
       " Peak profile type no. 1 Number of coefficients:  6\n", 4,
       " #1(U)    =    100.0   #2(V)    =    -50.0   #3(W)    =     20.5  \n"
       " #4(asym) =   1.5000   #5(F1)   =    0.000   #6(F2)   =    0.000  \n",
       6},
      {"time of flight -3: listed as 3, the heading keeps the sign", NTPRCF, -3,
       coefficients({0.25f, 0.031234f, 0.0001f, 10, 20.5f, 0, 0, 1.5f}),
       " Peak profile type no.-3 Number of coefficients: 21\n", 2,
       " #1 (alp  ) =   0.2500   #2 (bet-0) = 0.031234   #3 (bet-1) = 0.000100  \n"
       " #4 (sig-0) =     10.0   #5 (sig-1) =     20.5   #6 (sig-2) =      0.0  \n"
       " #7 (gam-0) =     0.00   #8 (gam-1) =     1.50   #9 (gam-2) =     0.00  \n"
       " #10(gsf  ) =     0.00   #11(g1ec ) =     0.00   #12(g2ec ) =     0.00  \n"
       " #13(rstr ) =    0.000   #14(rsta ) =    0.000   #15(rsca ) =    0.000  \n"
       " #16(L11)   =    0.000   #17(L22)   =    0.000   #18(L33)   =    0.000  \n"
       " #19(L12)   =    0.000   #20(L13)   =    0.000   #21(L23)   =    0.000  \n",
       21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Printed printed = list(c.routine, c.type, c.coef, blankFlags());
    // heading ends in its newline, so this compares exactly the first line, including the sign of
    // a negative type such as "no.-3".
    EXPECT_EQ(printed.text.substr(0, c.heading.size()), c.heading);
    // The block must match to the last character, so a changed field width, precision or column
    // count fails here.
    EXPECT_EQ(coefficientBlock(printed.text, c.titleLines), c.block);
    // The count matches the heading, for example 27 for constant wavelength type 4: twelve fixed
    // terms and fifteen strain terms.
    EXPECT_EQ(printed.ncoef, c.ncoef);
  }
}

// Time of flight type 1 shows its places out of order: each value and flag still follows its own label.
TEST(CoefficientListings, ValuesAndFlagsFollowTheirLabels) {
  // Every value differs, so a value printed under the wrong label would show up.
  const Coefficients coef =
      coefficients({0.5f, 1.25f, 0.0312f, 0.00625f, 12.345f, 100.5f, -2.5f, 0.125f, 1000.25f, -0.75f, 3.5f, -4.25f});
  Flags flags = blankFlags();
  // Places 1 to 12 get flags 'a' to 'l'. Place 7 (sig-2) is listed last on the third line, so its
  // value and 'g' must appear there.
  for (std::size_t i = 0; i < 12; ++i) flags[i] = static_cast<char>('a' + i);
  const Printed printed = list(NTPRCF, 1, coef, flags);
  // Three title lines precede the block for this type. The columns run 1, 2, 8, 10 then 3, 4, 9,
  // 11 then 5, 6, 7, 12.
  EXPECT_EQ(coefficientBlock(printed.text, 3),
            " #1(alp-0) =   0.5000 a #3(bet-0) =   3.1200E-02 c #5(sig-0) =     12.345 e\n"
            " #2(alp-1) =   1.2500 b #4(bet-1) =   6.2500E-03 d #6(sig-1) =    100.500 f\n"
            " #8(rstr ) =    0.125 h #9(rsta ) =     1000.250 i #7(sig-2) =     -2.500 g\n"
            " #10(rsca) =   -0.750 j #11(s1ec) =         3.50 k #12(s2ec) =      -4.25 l\n");
  EXPECT_EQ(printed.ncoef, 12);
}

// Every listed type shows each of its places once, under the table's name for that place, after a heading
// with the table's count.
TEST(CoefficientListings, LabelsNameTheTablesCoefficients) {
  // The routine is checked against the coefficient table of kind for each type from 1 to types.
  struct Kind {
    Listing routine;
    HistogramKind kind;
    int32_t types;
  };
  for (const Kind& k :
       {Kind{XEPRCF, HistogramKind::EnergyDispersive, 2}, Kind{XCPRCF, HistogramKind::ConstantWavelength, 5},
        Kind{NCPRCF, HistogramKind::ConstantWavelength, 5}, Kind{NTPRCF, HistogramKind::TimeOfFlight, 5}}) {
    for (int32_t type = 1; type <= k.types; ++type) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(k.kind) << " type " << type);
      // The dereference requires the table to have an entry for every type this loop visits.
      const CoefficientNames names = *coefficientNames(k.kind, type);
      // With zero coefficients and blank flags, only the labels, heading and count are under test.
      const Printed printed = list(k.routine, type, coefficients({}), blankFlags());
      EXPECT_EQ(printed.ncoef, static_cast<int32_t>(names.size()));
      // A count below ten is padded with two blanks and larger ones with one, as in "  9" and "
      // 27" in the first test.
      EXPECT_NE(printed.text.find("Number of coefficients:" + std::string(names.size() < 10 ? "  " : " ") +
                                  std::to_string(names.size()) + "\n"),
                std::string::npos);
      // A multiset keeps repeats, so a place listed twice raises its count to 2 and fails the
      // check below.
      std::multiset<std::size_t> shown;
      for (const auto& [place, name] : labels(printed.text)) {
        ASSERT_GE(place, 1u);
        ASSERT_LE(place, names.size());
        EXPECT_EQ(name, names[place - 1]) << "place " << place;
        shown.insert(place);
      }
      // Together with the bounds asserts and the per-place counts, this requires each place from 1
      // to the table's size to appear exactly once.
      EXPECT_EQ(shown.size(), names.size());
      for (std::size_t place = 1; place <= names.size(); ++place) EXPECT_EQ(shown.count(place), 1u) << place;
    }
  }
}

// A type the routine does not know prints one line and keeps the caller's count.
TEST(CoefficientListings, UnknownTypes) {
  // line is the whole expected output, so nothing else may be printed.
  struct Case {
    std::string name;
    Listing routine;
    int32_t type;
    std::string line;
  };
  // XEPRCF, XCPRCF and NCPRCF report an unknown type with this line. NTPRCF reports it with the
  // option line.
  const std::string function = " Profile function not installed\n";
  const std::string option = " Profile option not installed\n";
  // clang-format off
  const std::vector<Case> cases = {
      {"XEPRCF 0", XEPRCF, 0, function},   {"XEPRCF 3", XEPRCF, 3, function},   {"XEPRCF -1", XEPRCF, -1, function},
      {"XCPRCF 6", XCPRCF, 6, function},   {"XCPRCF -2", XCPRCF, -2, function}, {"NCPRCF 0", NCPRCF, 0, function},
      {"NTPRCF 0", NTPRCF, 0, option},     {"NTPRCF 6", NTPRCF, 6, option},     {"NTPRCF -6", NTPRCF, -6, option},
      {"NTPRCF most negative", NTPRCF, std::numeric_limits<int32_t>::min(), option},
  };
  // clang-format on
  for (const Case& c : cases) {
    // NTPRCF lists -3 as type 3, so the -6 case and the most negative int32_t check that a
    // magnitude outside the known types is still refused. The most negative int32_t has no
    // positive counterpart in int32_t.
    SCOPED_TRACE(c.name);
    // The caller's count of 42 and the nonzero coefficients must come through without changing the
    // count or adding output.
    const Printed printed = list(c.routine, c.type, coefficients({1, 2, 3}), blankFlags(), 42);
    EXPECT_EQ(printed.text, c.line);
    EXPECT_EQ(printed.ncoef, 42);
  }
}

}  // namespace
}  // namespace varn::morvite
