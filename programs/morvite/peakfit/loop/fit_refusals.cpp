// The refusals of the peak fit's commands.
#include "peakfit/loop/fit_refusals.h"

#include "peakfit/peak_slots.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::morvite {

bool profileTypeInstalled(const FitBank& bank, const PeakFitState& fit) {
  const HistogramKind kind = fittedKind(bank.histogramType);
  // The profile dispatch computes nothing for a kind it has no profiles for.
  if (kind == HistogramKind::Unknown || slotLayout(kind, fit.profileType)) return true;
  if (fit.profileType == 0) {
    say(" Instrument parameter file has no profile set for this bank - command refused");
  } else {
    say(fmt::write("(A,I3,A)",
                   {" Profile type", fit.profileType, " is not installed for this bank - command refused"}));
  }
  return false;
}

}  // namespace varn::morvite
