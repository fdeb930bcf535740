// The R command around PKREFN.
#include "peakfit/loop/fit_refinement.h"

#include <algorithm>
#include <span>

#include "console_line.h"
#include "input/dialogue.h"
#include "peakfit/peak_refinement.h"

namespace varn::morvite {
namespace {

void copySlots(std::span<const PeakValues> from, std::span<PeakValues> to, int32_t nslot) {
  const auto n = static_cast<std::ptrdiff_t>(std::clamp<int32_t>(nslot, 0, kPeakSlots));
  for (std::size_t p = 0; p < from.size(); ++p) std::copy_n(from[p].begin(), n, to[p].begin());
}

}  // namespace

void refineFit(const FitBank& bank, PeakFitState& fit) {
  if (std::none_of(fit.WF.begin(), fit.WF.end(), [](float w) { return w > 0.0f; })) {
    say(" No point of the fit range has a weight - nothing to refine");
    return;
  }
  const auto npeak = static_cast<std::size_t>(fit.NPEAK);
  const std::span<PeakValues> work = std::span(fit.PWORK).first(npeak);
  copySlots(std::span(fit.PEAK).first(npeak), work, fit.NSLOT);
  int32_t problems = 0;
  PKREFN(bank.HTYPE, bank.WAVE1, bank.WAVE2, bank.RATIO, bank.ZERO * fit.UFAC, fit.NFPTS, fit.XF, fit.YF, fit.WF,
         fit.YC, fit.NBKG, fit.BKGCOF, fit.BKGESD, fit.BKGFLG, fit.NPEAK, fit.NTYP, work,
         std::span(fit.PFLAG).first(npeak), std::span(fit.PESD).first(npeak), problems);
  if (problems == 0) {
    copySlots(work, std::span(fit.PEAK).first(npeak), fit.NSLOT);
    say(" Parameters updated");
  } else {
    say(" Parameters not updated");
    std::string pause = " ";
    ASKSTR("Enter <CR> to continue", 1, pause);
  }
  fit.IREF = 1;
}

}  // namespace varn::morvite
