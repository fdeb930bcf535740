// The toggles with their messages, the X axis and scale range commands, and the option listing.
#include "option_commands.h"

#include <optional>
#include <string>

#include "input/dialogue.h"
#include "powder/histogram_kind.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::keldran {
namespace {

// Holds the two messages of one option. of() picks on for any nonzero flag, so a masked bit value
// works as well as a 0/1 flag.
struct StateTexts {
  std::string_view on;
  std::string_view off;
  std::string_view of(int32_t flag) const { return flag ? on : off; }
};

constexpr StateTexts kBackground{" Background will be subtracted", " Background will not be subtracted"};
constexpr StateTexts kCursor{" Cursor will be active", " Cursor will not be active"};
constexpr StateTexts kDifference{" Difference curves will be plotted", " Difference curves will not be plotted"};
constexpr StateTexts kResolution{" Plot in high resolution mode (slow)", " Plot in low resolution mode (fast)"};
constexpr StateTexts kSpectrum{" Intensities will be divided by incident spectrum",
                               " Intensities will not be divided by incident spectrum"};
constexpr StateTexts kMarkers{" Reflection positions will be marked", " Reflection positions will not be marked"};
constexpr StateTexts kPoints{" Points will be plotted as \"+\"", " Points will be plotted as \".\""};
constexpr StateTexts kScale{" Plot scale will be requested before plot", " Full scale plot will be displayed"};
constexpr StateTexts kWeighting{" Weighted intensities will be plotted", " Intensities will be plotted"};

// Forces the flag to 0 or 1 whatever it held before, then reports the new state.
void flip(int32_t& flag, const StateTexts& texts) {
  flag = flag ? 0 : 1;
  say(texts.of(flag));
}

// XOR flips only the given bit and leaves the other plot flags as they are. word & bit is nonzero
// exactly when that bit is now set.
void flipBit(int32_t& word, int32_t bit, const StateTexts& texts) {
  word ^= bit;
  say(texts.of(word & bit));
}

constexpr std::string_view kDSpacingLine = " Plot will use D-spacing in angstroms";

// The line naming the histogram's own X unit; none when the type has no known scan letter.
std::optional<std::string_view> ownUnitLine(std::string_view histogramType) {
  const HistogramKind kind = histogramKind(histogramType);
  if (kind == HistogramKind::TimeOfFlight) return " Plot will use TOF in msec";
  if (kind == HistogramKind::ConstantWavelength) return " Plot will use 2-theta in deg";
  if (kind == HistogramKind::EnergyDispersive) return " Plot will use energy in keV";
  return std::nullopt;
}

// Restores the defaults of PlotOptions: starts at 0, factors at 1, no ranges.
void eraseScaleRanges(PlotOptions& options) {
  options.scaleRangeStarts.fill(0.0f);
  options.scaleRangeFactors.fill(1.0f);
  options.scaleRangeCount = 0;
}

}  // namespace

// Letters C, O and S flip bits in plotFlags, and the others flip whole 0/1 options.
bool toggleOption(char letter, PlotOptions& o) {
  switch (letter) {
    case 'B': flip(o.backgroundSubtracted, kBackground); return true;
    case 'C': flipBit(o.plotFlags, kCursorReadout, kCursor); return true;
    case 'D': flip(o.differenceCurve, kDifference); return true;
    case 'E': flip(o.highResolution, kResolution); return true;
    case 'I': flip(o.dividedByIncident, kSpectrum); return true;
    case 'M': flip(o.reflectionsMarked, kMarkers); return true;
    case 'O': flipBit(o.plotFlags, kPlusMarkers, kPoints); return true;
    case 'S': flipBit(o.plotFlags, kAskRangeFirst, kScale); return true;
    case 'W': flip(o.weighted, kWeighting); return true;
    default: return false;
  }
}

void switchXAxis(PlotOptions& options, std::string_view histogramType) {
  if (options.dSpacingAxis == 1) {
    options.dSpacingAxis = 0;
    // For a type of unknown kind the axis still leaves d-spacing, but no unit line is printed.
    if (auto line = ownUnitLine(histogramType)) say(*line);
  } else {
    options.dSpacingAxis = 1;
    say(kDSpacingLine);
  }
  // Range starts are X positions, so after the unit changes they would refer to other points, and
  // any ranges are dropped.
  if (options.scaleRangeCount >= 1) {
    say(" Previous scale ranges have been erased");
    eraseScaleRanges(options);
  }
}

void enterScaleRanges(PlotOptions& options) {
  say(" Previous scale ranges have been erased");
  eraseScaleRanges(options);
  // At most kMaxScaleRanges ranges can be entered, so the fifth is never asked.
  while (options.scaleRangeCount < kMaxScaleRanges) {
    float position = 0.0f;
    ASKREA("Enter next scale range position and multiplier (zero or / to stop)", 1, position);
    // position starts at 0, so an answer that leaves it unchanged stops just like zero. A negative
    // position also stops.
    if (position <= 0.0f) return;
    options.scaleRangeStarts[options.scaleRangeCount] = position;
    // The count is raised before the multiplier is asked, hence the index count-1. An unchanged
    // answer keeps the factor 1 set by the erase.
    ++options.scaleRangeCount;
    ASKREA("Enter multiplier", 1, options.scaleRangeFactors[options.scaleRangeCount - 1]);
  }
}

// Prints the options in a fixed order. The axis line is skipped for an own-unit axis whose kind is
// unknown.
void listOptions(const PlotOptions& o, std::string_view histogramType) {
  say(kBackground.of(o.backgroundSubtracted));
  say(kDifference.of(o.differenceCurve));
  say(kResolution.of(o.highResolution));
  say(kMarkers.of(o.reflectionsMarked));
  say(kSpectrum.of(o.dividedByIncident));
  say(o.weighted ? " Weighted profile will be plotted" : " Unweighted profile will be plotted");
  if (o.dSpacingAxis == 1)
    say(kDSpacingLine);
  else if (auto line = ownUnitLine(histogramType))
    say(*line);
  say(kScale.of(o.plotFlags & kAskRangeFirst));
  say(o.plotFlags & kPlusMarkers ? " Observed points will be plotted as\"+\""
                                 : " Observed points will be plotted as \".\"");
  say(kCursor.of(o.plotFlags & kCursorReadout));
  if (o.scaleRangeCount < 1) return;
  say(" Plot scale ranges are:");
  // One line for each entered range, showing its factor and start position with F6.1.
  for (int32_t j = 0; j < o.scaleRangeCount; ++j)
    say(fmt::write("(A,F6.1,A,F6.1)", {" Plot scaled by ", o.scaleRangeFactors[j], " beyond ", o.scaleRangeStarts[j]}));
}

}  // namespace varn::keldran
