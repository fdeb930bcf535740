// The R command around PKREFN.
#include "peakfit/loop/fit_refinement.h"

#include <algorithm>
#include <span>

#include "input/dialogue.h"
#include "peakfit/loop/fit_refusals.h"
#include "peakfit/peak_refinement.h"
#include "util/console_line.h"

namespace varn::morvite {
namespace {

// Copies only the first nslot values of each peak, clamped to 0..kPeakSlots; later slots of `to`
// are left alone. `to` must hold at least as many peaks as `from`.
void copySlots(std::span<const PeakValues> from, std::span<PeakValues> to, int32_t nslot) {
  const auto n = static_cast<std::ptrdiff_t>(std::clamp<int32_t>(nslot, 0, kPeakSlots));
  for (std::size_t p = 0; p < from.size(); ++p) std::copy_n(from[p].begin(), n, to[p].begin());
}

}  // namespace

void refineFit(const FitBank& bank, PeakFitState& fit) {
  // Checked first: with every weight 0 there is nothing to fit, and no profile check or copy is
  // made.
  if (std::none_of(fit.fitWeights.begin(), fit.fitWeights.end(), [](float w) { return w > 0.0f; })) {
    say(" No point of the fit range has a weight - nothing to refine");
    return;
  }
  if (!profileTypeInstalled(bank, fit)) return;
  const auto npeak = static_cast<std::size_t>(fit.peakCount);
  // PKREFN works on a copy of the peak slots, so a failed refinement leaves fit.peaks as they
  // were. The background, the peak flags and the esds are passed directly, not through this copy.
  const std::span<PeakValues> work = std::span(fit.workingPeaks).first(npeak);
  copySlots(std::span(fit.peaks).first(npeak), work, fit.slotCount);
  int32_t problems = 0;
  PKREFN(bank.histogramType, bank.wave, bank.secondWavelength, bank.secondToFirstRatio, bank.zero * fit.unitFactor,
         fit.fitPointCount, fit.fitPositions, fit.fitObserved, fit.fitWeights, fit.fitCalculated,
         fit.backgroundTermCount, fit.backgroundCoefficients, fit.backgroundEsds, fit.backgroundFlag, fit.peakCount,
         fit.profileType, work, std::span(fit.peakFlags).first(npeak), std::span(fit.peakEsds).first(npeak), problems);
  if (problems == 0) {
    copySlots(work, std::span(fit.peaks).first(npeak), fit.slotCount);
    say(" Parameters updated");
  } else {
    say(" Parameters not updated");
    // Waits for Enter after a failure, because the loop lists the fit right after R.
    std::string pause = " ";
    ASKSTR("Enter <CR> to continue", 1, pause);
  }
  // Set even when the update is refused, so the plot then draws the calculated curve, codes and
  // ticks.
  fit.refined = 1;
}

}  // namespace varn::morvite
