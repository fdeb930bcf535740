// What the peak fit keeps for the whole run: instrument profile coefficients, fit range and points,
// background, peak list and the dialogue's settings. A later R continues where the last one stopped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "peakfit/coefficient_places.h"
#include "peakfit/peak_refinement.h"
#include "peakfit/peak_slots.h"

namespace varn::morvite {

inline constexpr std::size_t kResultsFileNameLength = 255;
inline constexpr std::size_t kFitLabelLength = 20;

// Code words of the fit points, for the plot's tick row and the profile table.
inline constexpr int32_t kPeakPointCode = 4;
inline constexpr int32_t kKa2PointCode = 5;

// Plot option words: cursor read-out with "+" markers, or the markers alone.
inline constexpr int32_t kCursorOnOption = 12;
inline constexpr int32_t kCursorOffOption = 4;

using ProfileCoefficients = std::array<float, kProfileCoefficients>;
using CoefficientFlags = std::array<char, kProfileCoefficients>;

struct PeakFitState {
  // Instrument profile set in force: type, coefficient count, the header's unused third value.
  int32_t NTYP = 0;
  int32_t NCOEF = 0;
  float CUTOFF = 0.0f;
  ProfileCoefficients COEF{};
  CoefficientFlags CFLAG{};

  // Fit range in the data's units, its bank channels and d-spacings (as last printed).
  float XMIN = 0.0f, XMAX = 0.0f;
  int32_t ICH1 = 0, ICH2 = 0;
  float DMIN = 0.0f, DMAX = 0.0f;

  // The fit points: position, observed value, weight, calculated value, code word.
  int32_t NFPTS = 0;
  std::vector<float> XF, YF, WF, YC;
  std::vector<int32_t> ICODE;

  // Background polynomial.
  int32_t NBKG = 1;
  std::array<float, kBackgroundTerms> BKGCOF{}, BKGESD{};
  char BKGFLG = 'Y';

  // Peak list: slots, flags, esds, d-spacings, the refinement's working copy and the G flags.
  int32_t NPEAK = 0;
  std::array<PeakValues, kMaxFitPeaks> PEAK{};
  std::array<PeakFlags, kMaxFitPeaks> PFLAG{};
  std::array<PeakValues, kMaxFitPeaks> PESD{};
  std::array<float, kMaxFitPeaks> DSP{};
  std::array<PeakValues, kMaxFitPeaks> PWORK{};
  PeakFlags GFLAG{};
  int32_t NSLOT = 0;

  // Dialogue: plot option word, refined since the call began, results file name and unit (the hint
  // for the next), command prompt mode (a fresh line at the run's first prompt), last peak number.
  int32_t IOPT = kCursorOnOption;
  int32_t IREF = 0;
  std::string RFNAME = std::string(kResultsFileNameLength, ' ');
  int32_t LUN = 0;
  int32_t commandMode = 0;
  int32_t peakNumber = 0;

  // Unit factor from the data's positions to the profile routines' and the plot's axis labels.
  float UFAC = 1.0f;
  std::string XLABEL = std::string(kFitLabelLength, ' ');
  std::string YLABEL = std::string(kFitLabelLength, ' ');

  PeakFitState() {
    CFLAG.fill(' ');
    for (PeakFlags& f : PFLAG) f.fill('N');
    GFLAG.fill('N');
  }
};

}  // namespace varn::morvite
