// goniocalc as a whole program: answers on standard input, the transcript on standard output.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace varn {
namespace {

const std::string kPassPrompts =
    " Enter theta (0 to quit) > Enter goniometer angles omega,chi,phi > Enter goniometer angle azimuth >"
    " Are 2-theta & omega coupled (Y/<N>)? > Enter sample angles omega,chi,phi >";

TEST(Goniocalc, TwoPassesEndingWithThetaZero) {
  auto r = test::runProgram("goniocalc", {}, "10\n0 0 0\n0\nN\n0 0 0\n0\n0 0 0\n0\nN\n0 0 0\n");
  // The new method's rotations leave a negative zero in the last derivative.
  const std::string new10 =
      " PSI,GAM =      10.00    -90.00\n"
      " DPSDA =    -0.0175    0.0000   -0.0175\n"
      " DGMDA =     0.0000   -0.0990   -0.0000\n";
  const std::string old10 =
      " PSI,GAM =      10.00    -90.00\n"
      " DPSDA =    -0.0175    0.0000   -0.0175\n"
      " DGMDA =     0.0000   -0.0990    0.0000\n";
  const std::string block0 =
      " PSI,GAM =       0.00      0.00\n"
      " DPSDA =     0.0000    0.0000    0.0000\n"
      " DGMDA =     0.0000    0.0000    0.0000\n";
  const std::string head10 =
      " THETA =      10.00\n OMEGA, CHI, PHI =       0.00      0.00      0.00\n AZTH =       0.00\n";
  const std::string head0 =
      " THETA =       0.00\n OMEGA, CHI, PHI =       0.00      0.00      0.00\n AZTH =       0.00\n";
  EXPECT_EQ(r.out, kPassPrompts + head10 + " new SAMANG:\n" + new10 + " old SAMANG:\n" + old10 + kPassPrompts + head0 +
                       " new SAMANG:\n" + block0 + " old SAMANG:\n" + block0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST(Goniocalc, AnswersAreDefaultsTypeAheadAndCoupling) {
  // Pass 2 keeps every value of pass 1 with "/" and couples with "y"; pass 3 keeps the coupling with ",".
  auto r = test::runProgram("goniocalc", {}, "20\n10 20\n30\n15\n\n1 2 3\n/\n/\n/\ny\n/\n0\n/\n/\n,\n/\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The second goniometer question is asked for phi only, which was not typed ahead.
  EXPECT_NE(r.out.find("omega,chi,phi > Enter goniometer angles phi > Enter goniometer angle azimuth"),
            std::string::npos);
  const std::string angles = " OMEGA, CHI, PHI =      10.00     20.00     30.00\n AZTH =      15.00\n";
  const std::size_t pass2 = r.out.find(" THETA =      20.00\n" + angles, r.out.find(angles) + 1);
  ASSERT_NE(pass2, std::string::npos) << r.out;
  // Uncoupled, then coupled: the new method's tilt changes between the passes.
  EXPECT_NE(r.out.find(" PSI,GAM =      42.78    148.98"), std::string::npos);
  EXPECT_NE(r.out.find(" PSI,GAM =      56.17    130.35", pass2), std::string::npos);
  EXPECT_NE(r.out.find(" THETA =       0.00\n" + angles), std::string::npos);
}

TEST(Goniocalc, EndOfInputAsksTwiceThenReportsUnitFive) {
  auto r = test::runProgram("goniocalc", {}, "10\n");
  const std::string tail =
      " Enter goniometer angles omega,chi,phi > Enter goniometer angles omega,chi,phi >"
      " FORTRAN error number  -1 on unit  5\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  EXPECT_EQ(r.status, 1);
}

TEST(Goniocalc, PsiNearHalfTurnIsANumber) {
  auto r = test::runProgram("goniocalc", {}, "0\n60 0 60\n0\nN\n120 180 0\n");
  EXPECT_EQ(r.out.find("NaN"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" PSI,GAM =     180.00"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace varn
