// goniocalc: sample tilt and azimuth angles from a diffraction angle, goniometer and sample angles.
#include "goniocalc_dialogue.h"
#include "util/program_stop.h"

int main() { return varn::runProgram(varn::goniocalc::runGoniocalc); }
