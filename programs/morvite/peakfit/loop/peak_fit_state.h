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
#include "plot/frame.h"

namespace varn::morvite {

inline constexpr std::size_t kResultsFileNameLength = 255;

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
  int32_t profileType = 0;
  int32_t coefficientCount = 0;
  float cutoff = 0.0f;
  ProfileCoefficients coefficients{};
  CoefficientFlags coefficientFlags{};

  // Fit range in the data's units, its bank channels and d-spacings (as last printed).
  float rangeMin = 0.0f, rangeMax = 0.0f;
  int32_t firstChannel = 0, lastChannel = 0;
  float dMin = 0.0f, dMax = 0.0f;

  // The fit points: position, observed value, weight, calculated value, code word.
  int32_t fitPointCount = 0;
  std::vector<float> fitPositions, fitObserved, fitWeights, fitCalculated;
  std::vector<int32_t> fitCodes;

  // Background polynomial.
  int32_t backgroundTermCount = 1;
  std::array<float, kBackgroundTerms> backgroundCoefficients{}, backgroundEsds{};
  char backgroundFlag = 'Y';

  // Peak list: slots, flags, esds, d-spacings, the refinement's working copy and the G flags.
  int32_t peakCount = 0;
  std::array<PeakValues, kMaxFitPeaks> peaks{};
  std::array<PeakFlags, kMaxFitPeaks> peakFlags{};
  std::array<PeakValues, kMaxFitPeaks> peakEsds{};
  std::array<float, kMaxFitPeaks> peakDSpacings{};
  std::array<PeakValues, kMaxFitPeaks> workingPeaks{};
  PeakFlags globalFlags{};
  int32_t slotCount = 0;

  // Dialogue: plot option word, refined since the call began, results file name and unit (the hint
  // for the next), command prompt mode (a fresh line at the run's first prompt), last peak number.
  int32_t plotFlags = kCursorOnOption;
  int32_t refined = 0;
  std::string resultsFileName = std::string(kResultsFileNameLength, ' ');
  int32_t resultsUnit = 0;
  int32_t commandMode = 0;
  int32_t peakNumber = 0;

  // Unit factor from the data's positions to the profile routines' and the plot's axis labels.
  float unitFactor = 1.0f;
  std::string xLabel = std::string(kAxisLabelLength, ' ');
  std::string yLabel = std::string(kAxisLabelLength, ' ');

  PeakFitState() {
    coefficientFlags.fill(' ');
    for (PeakFlags& f : peakFlags) f.fill('N');
    globalFlags.fill('N');
  }
};

}  // namespace varn::morvite
