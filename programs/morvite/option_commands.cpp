// The settings commands of MORVITE with their messages.
#include "option_commands.h"

#include <algorithm>

#include "input/dialogue.h"
#include "plot/background_functions.h"
#include "plot/profile_plot.h"
#include "util/field_format.h"
#include "util/units.h"
#include "console_line.h"
#include "powder/histogram_kind.h"

namespace varn::morvite {
namespace {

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

std::string_view xAxisText(int32_t IDSP, std::string_view HTYPE) {
  if (IDSP == 1) return " Plot will use D-spacing in angstroms";
  switch (histogramKind(HTYPE)) {
    case HistogramKind::TimeOfFlight: return " Plot will use TOF in msec";
    case HistogramKind::EnergyDispersive: return " Plot will use energy in keV";
    default: return " Plot will use 2-theta in deg";
  }
}

void eraseScaleRanges(PlotSettings& s) {
  say(" Previous scale ranges have been erased");
  s.NSCL = 0;
  s.SCLPOS.fill(0.0f);
  s.SCLMUL.fill(1.0f);
}

}  // namespace

bool toggleSetting(char letter, PlotSettings& s) {
  switch (letter) {
    case 'C': s.IOPT ^= kCursorReadout; say(kCursor.of(s.IOPT & kCursorReadout)); return true;
    case 'E': s.IRES = 1 - s.IRES; say(kResolution.of(s.IRES)); return true;
    case 'I': s.IINC = 1 - s.IINC; say(kSpectrum.of(s.IINC)); return true;
    case 'S': s.IOPT ^= kAskRangeFirst; say(kScale.of(s.IOPT & kAskRangeFirst)); return true;
    default: return false;
  }
}

void switchXAxis(PlotSettings& s, std::string_view HTYPE) {
  s.IDSP = 1 - s.IDSP;
  say(xAxisText(s.IDSP, HTYPE));
  if (s.NSCL > 0) eraseScaleRanges(s);
}

void askCompression(PlotSettings& s, int32_t mode) {
  ASKINT("Enter data compression ratio (1-99)", mode, s.KCOMP);
  s.KCOMP = std::clamp(s.KCOMP, 1, 99);
}

void enterScaleRanges(PlotSettings& s) {
  eraseScaleRanges(s);
  while (s.NSCL < kMaxScaleRanges) {
    float position = 0.0f;
    ASKREA("Enter next scale range position and multiplier (zero or / to stop)", 1, position);
    if (!(position > 0.0f)) return;
    const auto k = static_cast<std::size_t>(s.NSCL);
    s.SCLPOS[k] = position;
    ++s.NSCL;
    ASKREA("Enter multiplier", 1, s.SCLMUL[k]);
  }
}

void listSettings(const PlotSettings& s, std::string_view HTYPE) {
  say(fmt::write("(1X,A,I3,A)", {" A data compression ratio of", s.KCOMP, " will be used"}));
  say(kSpectrum.of(s.IINC));
  say(xAxisText(s.IDSP, HTYPE));
  say(kScale.of(s.IOPT & kAskRangeFirst));
  say(kResolution.of(s.IRES));
  say(kCursor.of(s.IOPT & kCursorReadout));
  if (s.NSCL < 1) return;
  say(" Plot scale ranges are:");
  for (std::size_t k = 0; k < static_cast<std::size_t>(s.NSCL); ++k)
    say(fmt::write("(A,F5.2,A,F8.1)", {" Plot scaled by ", s.SCLMUL[k], " beyond ", s.SCLPOS[k]}));
}

}  // namespace varn::morvite
