// The L listing of the peak fit.
#include "peakfit/loop/peak_listing.h"

#include <algorithm>
#include <vector>

#include "input/dialogue.h"
#include "peakfit/loop/fit_positions.h"
#include "peakfit/loop/fit_range.h"
#include "peakfit/loop/kind_routines.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::morvite {
namespace {

// The listing pauses before every sixth peak.
constexpr int32_t kPeaksPerPage = 6;

// The Ka2 point is marked first, so when both positions fall on the same channel the peak's own
// code 4 is the one that stays.
void markPeakPoints(const FitBank& bank, PeakFitState& fit, float position) {
  if (bank.hasKa2()) markFitPoint(fit, bankChannelOf(fit, ka2PositionOf(bank, position)), kKa2PointCode);
  markFitPoint(fit, bankChannelOf(fit, position), kPeakPointCode);
}

}  // namespace

void printBackgroundLine(const PeakFitState& fit) {
  say(fmt::write("(A,I2,2A)", {" No. background terms =", fit.backgroundTermCount, " refine ",
                               std::string_view(&fit.backgroundFlag, 1)}));
}

// Only backgroundTermCount coefficients are printed.
void listPeakFit(const FitBank& bank, PeakFitState& fit) {
  printBackgroundLine(fit);
  std::vector<fmt::Value> coefficients{std::string_view(" Coeff. ")};
  for (int32_t j = 0; j < fit.backgroundTermCount; ++j)
    coefficients.emplace_back(fit.backgroundCoefficients[static_cast<std::size_t>(j)]);
  say(fmt::write("(A,1P5G12.4)", coefficients));
  printFitRange(fit);
  // Codes are cleared before marking, so points of deleted or moved peaks lose their marks; an
  // empty list leaves every code at 0.
  std::fill(fit.fitCodes.begin(), fit.fitCodes.end(), 0);
  if (fit.peakCount == 0) {
    say(" Peak list is empty");
    return;
  }
  say(" Selected peak list:");
  say(fmt::write("(' Peak profile type no.',I2,' Number of coefficients:',I3)", {fit.profileType, fit.slotCount}));
  for (int32_t i = 1; i <= fit.peakCount; ++i) {
    // i counts from 1, so the pause comes before peaks 6, 12 and so on, never before the first.
    if (i % kPeaksPerPage == 0) {
      std::string pause = " ";
      ASKSTR("Enter <CR> to continue", 1, pause);
    }
    const auto p = static_cast<std::size_t>(i - 1);
    // Each d-spacing is recomputed from the peak's current position, which a refinement may have
    // moved.
    fit.peakDSpacings[p] = dSpacingOf(bank, fit, fit.peaks[p][0]);
    say(fmt::write("(A,I3,A,F10.6,A)", {" Peak no.", i, " d-spacing", fit.peakDSpacings[p], " Coeff.:"}));
    peakDialogue(bank, fit, 'L', fit.peaks[p], fit.peakFlags[p]);
    markPeakPoints(bank, fit, fit.peaks[p][0]);
  }
}

}  // namespace varn::morvite
