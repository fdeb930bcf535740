// HSTDAT: the selected histogram's constants from the experiment file and its profile arrays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plot/background_functions.h"
#include "util/work_memory.h"

namespace varn::keldran {

struct HistogramData {
  int32_t IHST = 0;                      // selected histogram, 0 = none
  std::string HTYP = "    ";             // type of the histogram chosen last (also a refused one)
  std::string loadedType = "    ";       // type the arrays below were read with
  int32_t IBANK = 0;
  float WAVE = 0.0f;                     // 2-theta (T, E) or wavelength (C)
  float DIFC = 0.0f, DIFA = 0.0f, ZERO = 0.0f;
  float BKGSCL = 0.0f;                   // X scale of the cosine background series
  int32_t LSCYC = 0;
  float TMIN = 0.0f, TMAX = 0.0f;
  int32_t IBTYP = 0, NBTRM = 0;
  std::array<float, kMaxBackgroundTerms> BCOEF{};
  int32_t NPNT = 0;
  WorkArray<float> XRAW, YOBS, YCALC, FACT, WT;
  WorkArray<int32_t> ICODE;
  WorkArray<float> XPLT, YOPLT, YCPLT;   // work arrays of the plot layer and the analyses
  int32_t ICALAV = 0;                    // 1 when any point has a positive calculated intensity
  int32_t ICODOR = 0;                    // inclusive OR of all code words
};

}  // namespace varn::keldran
