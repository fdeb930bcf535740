// A synthetic but realistic experiment for KELDRAN: rock salt measured with Cu K-alpha 1 X-rays at
// constant wavelength (histogram 1) and with neutrons by time of flight (histogram 2), each with a
// calculated pattern, a refined Chebyshev background, weights and reflection codes.
#pragma once

#include <cstdint>
#include <string>

namespace varn::test {

// Writes <stem>.EXP, <stem>.P01 and <stem>.P02 into dir; each histogram has `points` points.
void writeSyntheticExperiment(const std::string& dir, const std::string& stem, int32_t points);

}  // namespace varn::test
