// The settings commands of MORVITE with their messages.
#include "option_commands.h"

#include <algorithm>

#include "input/dialogue.h"
#include "plot/background_functions.h"
#include "plot/profile_plot.h"
#include "powder/histogram_kind.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

// A pair of messages for a two-state setting. of() picks on for any nonzero flag, so a masked bit
// such as plotFlags & kCursorReadout can be passed as it is, without reducing it to 1.
struct StateTexts {
  std::string_view on;
  std::string_view off;
  std::string_view of(int32_t flag) const { return flag ? on : off; }
};

constexpr StateTexts kCursor{" Cursor will be active", " Cursor will not be active"};
constexpr StateTexts kResolution{" Plot in high resolution mode (slow)", " Plot in low resolution mode (fast)"};
constexpr StateTexts kSpectrum{" Intensities will be divided by incident spectrum",
                               " Intensities will not be divided by incident spectrum"};
constexpr StateTexts kScale{" Plot scale will be requested before plot", " Full scale plot will be displayed"};

// When dSpacingAxis is 1 the axis is d-spacing whatever the bank. Otherwise the text names the
// bank's own unit, and every kind other than time of flight and energy dispersive (constant
// wavelength and unknown alike) gets 2-theta.
std::string_view xAxisText(int32_t dSpacingAxis, std::string_view histogramType) {
  if (dSpacingAxis == 1) return " Plot will use D-spacing in angstroms";
  switch (histogramKind(histogramType)) {
    case HistogramKind::TimeOfFlight: return " Plot will use TOF in msec";
    case HistogramKind::EnergyDispersive: return " Plot will use energy in keV";
    default: return " Plot will use 2-theta in deg";
  }
}

// Leaves zero ranges, starts at 0 and every factor at 1, so a slot not filled later multiplies by
// 1.
void eraseScaleRanges(PlotSettings& s) {
  say(" Previous scale ranges have been erased");
  s.scaleRangeCount = 0;
  s.scaleRangeStarts.fill(0.0f);
  s.scaleRangeFactors.fill(1.0f);
}

}  // namespace

bool toggleSetting(char letter, PlotSettings& s) {
  switch (letter) {
    case 'C':
      s.plotFlags ^= kCursorReadout;
      say(kCursor.of(s.plotFlags & kCursorReadout));
      return true;
    case 'E':
      s.highResolution = 1 - s.highResolution;
      say(kResolution.of(s.highResolution));
      return true;
    case 'I':
      s.dividedByIncident = 1 - s.dividedByIncident;
      say(kSpectrum.of(s.dividedByIncident));
      return true;
    case 'S':
      s.plotFlags ^= kAskRangeFirst;
      say(kScale.of(s.plotFlags & kAskRangeFirst));
      return true;
    default: return false;
  }
}

// The erase and its message happen only when at least one range was set. A later V asks for new
// ranges.
void switchXAxis(PlotSettings& s, std::string_view histogramType) {
  s.dSpacingAxis = 1 - s.dSpacingAxis;
  say(xAxisText(s.dSpacingAxis, histogramType));
  if (s.scaleRangeCount > 0) eraseScaleRanges(s);
}

void askCompression(PlotSettings& s, int32_t mode) {
  ASKINT("Enter data compression ratio (1-99)", mode, s.compressionRatio);
  // The clamp comes after the answer, so 0 becomes 1 and 150 becomes 99.
  s.compressionRatio = std::clamp(s.compressionRatio, 1, 99);
}

void enterScaleRanges(PlotSettings& s) {
  eraseScaleRanges(s);
  // At most kMaxScaleRanges (five) ranges are asked for. The loop also ends on the first position
  // that is not positive.
  while (s.scaleRangeCount < kMaxScaleRanges) {
    float position = 0.0f;
    ASKREA("Enter next scale range position and multiplier (zero or / to stop)", 1, position);
    // The negated test also stops on a position that is not a number, which fails every
    // comparison.
    if (!(position > 0.0f)) return;
    const auto k = static_cast<std::size_t>(s.scaleRangeCount);
    s.scaleRangeStarts[k] = position;
    // The count grows before the multiplier is asked. The slot's factor was set to 1 by the erase
    // at the top.
    ++s.scaleRangeCount;
    ASKREA("Enter multiplier", 1, s.scaleRangeFactors[k]);
  }
}

void listSettings(const PlotSettings& s, std::string_view histogramType) {
  say(fmt::write("(1X,A,I3,A)", {" A data compression ratio of", s.compressionRatio, " will be used"}));
  say(kSpectrum.of(s.dividedByIncident));
  say(xAxisText(s.dSpacingAxis, histogramType));
  say(kScale.of(s.plotFlags & kAskRangeFirst));
  say(kResolution.of(s.highResolution));
  say(kCursor.of(s.plotFlags & kCursorReadout));
  // The scale range heading and lines appear only when at least one range is set.
  if (s.scaleRangeCount < 1) return;
  say(" Plot scale ranges are:");
  for (std::size_t k = 0; k < static_cast<std::size_t>(s.scaleRangeCount); ++k)
    say(fmt::write("(A,F5.2,A,F8.1)", {" Plot scaled by ", s.scaleRangeFactors[k], " beyond ", s.scaleRangeStarts[k]}));
}

}  // namespace varn::morvite
