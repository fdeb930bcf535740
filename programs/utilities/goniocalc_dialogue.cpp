// The goniocalc dialogue. Every answer stays the default of its question in the next pass.
#include "goniocalc_dialogue.h"

#include <array>
#include <string>

#include "input/dialogue.h"
#include "sample_angles.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::goniocalc {

namespace {

// Tilt and azimuth go out to two decimals, each derivative triple to four.
void writeResults(const SampleAngles& r) {
  writeLineOrAbort(kConsoleOut, fmt::write("(A,2F10.2)", {" PSI,GAM = ", r.tilt, r.azimuth}));
  writeLineOrAbort(kConsoleOut, fmt::write("(A,3F10.4)", {" DPSDA = ", r.tiltDerivatives[0], r.tiltDerivatives[1],
                                                          r.tiltDerivatives[2]}));
  writeLineOrAbort(kConsoleOut, fmt::write("(A,3F10.4)", {" DGMDA = ", r.azimuthDerivatives[0], r.azimuthDerivatives[1],
                                                          r.azimuthDerivatives[2]}));
}

}  // namespace

void runGoniocalc() {
  float theta = 180.0f;
  std::array<float, 4> gonio{};   // omega, chi, phi, azimuth
  std::array<float, 3> sample{};  // omega, chi, phi
  std::string coupled = "N";
  // The test comes after the output, so the pass in which theta 0 is entered still asks every
  // question and prints both result blocks before the loop ends.
  do {
    ASKREA("Enter theta (0 to quit)", 0, theta);
    ASKREA("Enter goniometer angles omega,chi,phi", 0, gonio[0]);
    ASKREA("Enter goniometer angles chi,phi", 1, gonio[1]);
    ASKREA("Enter goniometer angles phi", 1, gonio[2]);
    ASKREA("Enter goniometer angle azimuth", 0, gonio[3]);
    ASKSTR("Are 2-theta & omega coupled (Y/<N>)?", 0, coupled);
    UPCASE(coupled);
    // After UPCASE only an answer equal to "Y" selects coupling; any other answer, an empty one or
    // "YES" included, gives 0.
    const int32_t thetaOmegaCoupled = coupled == "Y" ? 1 : 0;
    ASKREA("Enter sample angles omega,chi,phi", 0, sample[0]);
    ASKREA("Enter sample angles chi,phi", 1, sample[1]);
    ASKREA("Enter sample angles phi", 1, sample[2]);

    writeLineOrAbort(kConsoleOut, fmt::write("(A,F10.2)", {" THETA = ", theta}));
    writeLineOrAbort(kConsoleOut, fmt::write("(A,3F10.2)", {" OMEGA, CHI, PHI = ", gonio[0], gonio[1], gonio[2]}));
    writeLineOrAbort(kConsoleOut, fmt::write("(A,F10.2)", {" AZTH = ", gonio[3]}));
    writeLineOrAbort(kConsoleOut, " new SAMANG:");
    // Both methods get the same answers, and their blocks print one above the other.
    writeResults(SAMANG(theta, gonio, sample, thetaOmegaCoupled));
    writeLineOrAbort(kConsoleOut, " old SAMANG:");
    // Only omega, chi and phi pass to the previous method; the azimuth answer does not reach it.
    writeResults(SAMANGO(theta, {gonio[0], gonio[1], gonio[2]}, sample, thetaOmegaCoupled));
  } while (theta != 0.0f);
}

}  // namespace varn::goniocalc
