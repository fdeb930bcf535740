// Editing the peak list and the background.
#include "peakfit/loop/peak_list_commands.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "input/dialogue.h"
#include "peakfit/centidegrees.h"
#include "peakfit/loop/fit_positions.h"
#include "peakfit/loop/fit_refusals.h"
#include "peakfit/loop/kind_routines.h"
#include "peakfit/loop/peak_listing.h"
#include "peakfit/prfval.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::morvite {
namespace {

// Slot 0 of a peak's values is its position, which is range-checked and turned into a d-spacing
// below. Slot 1 is the intensity, which insertPeak seeds and resetPeakFlags leaves refined.
constexpr std::size_t kIntensitySlot = 1;

// std::toupper is given an unsigned char value because a negative plain char would be outside its
// allowed range.
char upperFlag(char flag) { return static_cast<char>(std::toupper(static_cast<unsigned char>(flag))); }

// Asks for a peak number (type-ahead allowed); nothing, after the message, when there is no such peak.
std::optional<std::size_t> askPeakNumber(PeakFitState& fit, std::string_view prompt) {
  // The default offered is fit.peakNumber, the last number typed, so a command repeats on the same
  // peak by default; a refused number also stays there as the next default.
  ASKINT(prompt, 1, fit.peakNumber);
  if (fit.peakNumber < 1 || fit.peakNumber > fit.peakCount) {
    say(" Requested peak no. out of range");
    return std::nullopt;
  }
  // Peak numbers are 1-based and places 0-based: with 3 peaks, answer 3 gives place 2, while 0 or
  // 4 is refused.
  return static_cast<std::size_t>(fit.peakNumber - 1);
}

}  // namespace

// The fill must come first, since it would otherwise overwrite the intensity's 'Y'.
void resetPeakFlags(PeakFlags& flags) {
  flags.fill('N');
  flags[kIntensitySlot] = 'Y';
}

// The current order is offered as the default, and answers outside 1..kBackgroundTerms are refused
// until one fits. Only the term count changes; coefficients past the old order keep what the array
// already holds.
void chooseBackground(PeakFitState& fit) {
  printBackgroundLine(fit);
  int32_t order = fit.backgroundTermCount;
  const std::string_view prompt = "Enter order of background polynomial (1-5)";
  ASKINT(prompt, 1, order);
  while (order < 1 || order > static_cast<int32_t>(kBackgroundTerms)) {
    answerRefused();
    ASKINT(prompt, 1, order);
  }
  fit.backgroundTermCount = order;
  std::string answer = "Y";
  ASKSTR("Do you want to refine background (<Y>/N)?", 1, answer);
  UPCASE(answer);
  // Only N (or n, after upcasing) turns refinement off; any other answer gives 'Y'.
  fit.backgroundFlag = answer == "N" ? 'N' : 'Y';
}

void changePeak(const FitBank& bank, PeakFitState& fit) {
  const auto p = askPeakNumber(fit, "Enter peak no. to change");
  if (!p) return;
  // Values and flags are copied before the dialogue edits them in place, so both can be put back
  // together.
  const PeakValues before = fit.peaks[*p];
  const PeakFlags flagsBefore = fit.peakFlags[*p];
  peakDialogue(bank, fit, 'C', fit.peaks[*p], fit.peakFlags[*p]);
  // A position without a d-spacing would be listed and written as an infinite one: the peak stays.
  if (!positionHasDSpacing(bank, fit, fit.peaks[*p][0])) {
    fit.peaks[*p] = before;
    fit.peakFlags[*p] = flagsBefore;
  }
}

void deletePeak(PeakFitState& fit) {
  const auto p = askPeakNumber(fit, "Enter peak no. to delete");
  if (!p) return;
  // Places after the deleted one move down by one in each of the four parallel arrays. With 4
  // peaks, deleting peak 2 moves places 2 and 3 to 1 and 2, and the count becomes 3. Place 3 keeps
  // its old contents until insertPeak reuses it.
  const auto last = static_cast<std::ptrdiff_t>(fit.peakCount);
  const auto from = static_cast<std::ptrdiff_t>(*p) + 1;
  std::move(fit.peaks.begin() + from, fit.peaks.begin() + last, fit.peaks.begin() + from - 1);
  std::move(fit.peakFlags.begin() + from, fit.peakFlags.begin() + last, fit.peakFlags.begin() + from - 1);
  std::move(fit.peakEsds.begin() + from, fit.peakEsds.begin() + last, fit.peakEsds.begin() + from - 1);
  std::move(fit.peakDSpacings.begin() + from, fit.peakDSpacings.begin() + last, fit.peakDSpacings.begin() + from - 1);
  --fit.peakCount;
}

void erasePeakList(PeakFitState& fit) {
  std::string answer = "N";
  ASKSTR("Are you sure you want to erase peak list (Y/<N>)?", 0, answer);
  UPCASE(answer);
  // Only the count is reset: the arrays keep their contents, and later inserts overwrite them
  // place by place.
  if (answer == "Y") fit.peakCount = 0;
}

void setGlobalFlags(const FitBank& bank, PeakFitState& fit) {
  // The dialogue needs a values array, so it is given a copy of peak 0; no peak's values can
  // change here.
  PeakValues unused = fit.peaks[0];
  peakDialogue(bank, fit, 'V', unused, fit.globalFlags);
  for (char& flag : fit.globalFlags) flag = upperFlag(flag);
  // The upcased global flags replace the flags of every listed peak, including flags set one by
  // one with V.
  for (int32_t p = 0; p < fit.peakCount; ++p) fit.peakFlags[static_cast<std::size_t>(p)] = fit.globalFlags;
}

void insertPeak(const FitBank& bank, PeakFitState& fit) {
  if (fit.peakCount == static_cast<int32_t>(kMaxFitPeaks)) {
    say(" No more than 75 peaks can be fitted simultaneously");
    return;
  }
  // The position is read straight into the first free place, and the count grows only after every
  // check passes. A refused position therefore stays outside the list.
  const auto p = static_cast<std::size_t>(fit.peakCount);
  PeakValues& peak = fit.peaks[p];
  ASKREA(bank.hasKa2() ? "Enter position of Ka1 peak only" : "Enter position of peak", 1, peak[0]);
  // The range check is inclusive: a peak exactly at rangeMin or rangeMax is accepted.
  if (peak[0] < fit.rangeMin || peak[0] > fit.rangeMax) {
    say(" Peak is outside selected range");
    return;
  }
  if (!profileTypeInstalled(bank, fit) || !positionHasDSpacing(bank, fit, peak[0])) return;
  const float dSpacing = dSpacingOf(bank, fit, peak[0]);
  if (!profileSetFitsPeak(bank, fit.profileType, fit.coefficients, peak[0], dSpacing)) return;
  ++fit.peakCount;
  // Intensity is seeded as 1.0 before startingSlots runs. It is replaced below only when the
  // peak's channel is one of the fit points.
  peak[kIntensitySlot] = 1.0f;
  resetPeakFlags(fit.peakFlags[p]);
  // The place may hold a deleted peak's esds: a new peak has none yet.
  fit.peakEsds[p].fill(0.0f);
  fit.peakDSpacings[p] = dSpacing;
  say(fmt::write("(A,F10.4)", {" D-spacing for this peak is:", fit.peakDSpacings[p]}));
  startingSlots(bank, fit, fit.peakCount - 1);
  const int32_t channel = bankChannelOf(fit, peak[0]);
  float centre = 0.0f;
  PeakValues derivatives{};
  // Positions are scaled by kCentidegrees for PRFVAL, which returns a value in centre.
  PRFVAL<float>(bank.histogramType, peak[0] * kCentidegrees, fit.profileType, peak, 0.0f, centre, derivatives);
  if (const auto point = fitPointOf(fit, channel)) {
    // The intensity scales the observed count at the peak's point: with unitFactor 100, centre
    // 0.02 and observed 500, the intensity is 100 × 0.02 × 500 = 1000. The point's code word then
    // marks it as a peak point for the plot.
    peak[kIntensitySlot] = fit.unitFactor * centre * fit.fitObserved[*point];
    fit.fitCodes[*point] = kPeakPointCode;
  }
}

void setPeakFlags(const FitBank& bank, PeakFitState& fit) {
  const auto p = askPeakNumber(fit, "Enter peak no. to set refinement flags");
  if (!p) return;
  peakDialogue(bank, fit, 'V', fit.peaks[*p], fit.peakFlags[*p]);
  // Only the first slotCount flags are upcased. The clamp to 0..kPeakSlots keeps a bad slot count
  // from indexing past the flag array.
  const auto nslot = static_cast<std::size_t>(std::clamp<int32_t>(fit.slotCount, 0, kPeakSlots));
  for (std::size_t s = 0; s < nslot; ++s) fit.peakFlags[*p][s] = upperFlag(fit.peakFlags[*p][s]);
}

}  // namespace varn::morvite
