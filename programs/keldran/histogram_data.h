// The selected histogram's constants from the experiment file and its profile arrays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plot/background_functions.h"
#include "powder/diffractometer_constants.h"
#include "util/work_memory.h"

namespace varn::keldran {

struct HistogramData {
  int32_t number = 0;               // selected histogram, 0 = none
  std::string type = "    ";        // type of the histogram chosen last (also a refused one)
  std::string loadedType = "    ";  // type the arrays below were read with
  int32_t bank = 0;
  DiffractometerConstants constants;       // wave holds the bank's 2-theta for time of flight too
  float backgroundScale = 0.0f;            // X scale of the cosine background series
  int32_t refinementCycles = 0;            // least-squares cycles run on the experiment
  float rangeMin = 0.0f, rangeMax = 0.0f;  // the data range limits
  int32_t backgroundType = 0, backgroundTermCount = 0;
  std::array<float, kMaxBackgroundTerms> backgroundCoefficients{};
  int32_t pointCount = 0;
  // The profile as read: positions in plot units, intensities, per-point factors, weights, codes.
  WorkArray<float> positions, observed, calculated, factors, weights;
  WorkArray<int32_t> codes;
  WorkArray<float> plotX, plotObserved, plotCalculated;  // work arrays of the plot layer and the analyses
  int32_t hasCalculated = 0;                             // 1 when any point has a positive calculated intensity
  int32_t codeUnion = 0;                                 // inclusive OR of all code words
};

}  // namespace varn::keldran
