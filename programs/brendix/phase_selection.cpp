// The phases of an experiment: their flags, record keys and the choice of the phase to tabulate.
#include "phase_selection.h"

#include <algorithm>

#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::brendix {

void RDNPHS(int32_t experimentUnit, PhaseFlags& phaseFlags) {
  phaseFlags.fill(0);
  std::string value;
  if (!recordValue(experimentUnit, kPhaseFlagsKey, value)) return;
  std::array<fmt::Target, 15> targets;
  for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = &phaseFlags[i];
  // A first flag under 100 leaves column 3 blank in a five-wide field but fills it in a three-wide
  // one.
  const bool narrow = value[2] != ' ';
  // A failed read may have filled some flags, so all are cleared again.
  if (fmt::read(narrow ? "(15I3)" : "(9I5)", value, std::span(targets.data(), narrow ? 15 : 9)) != 0)
    phaseFlags.fill(0);
}

std::string PHSKEY(int32_t phaseNumber) { return fmt::write("(A,I1,A)", {"CRS", phaseNumber, "  "}); }

void SELPHS(const PhaseFlags& phaseFlags, int32_t& phaseNumber) {
  // Only the first 9 of the 15 flags are counted and searched.
  const auto flagged = phaseFlags.begin() + kMaxPhases;
  const auto count = std::count_if(phaseFlags.begin(), flagged, [](int32_t f) { return f > 0; });
  // A single flagged phase, or phase 0, needs no question. Phase 0 takes the first flagged phase
  // and stays 0 when none is flagged.
  if (count == 1 || phaseNumber == 0) {
    if (phaseNumber == 0) {
      const auto first = std::find_if(phaseFlags.begin(), flagged, [](int32_t f) { return f > 0; });
      if (first != flagged) phaseNumber = static_cast<int32_t>(first - phaseFlags.begin()) + 1;
    }
    return;
  }
  ASKINT(" Enter phase number", 1, phaseNumber);
  // The phase must lie in 1 to 9 and have a nonzero flag; the question repeats with mode 0 until
  // it does.
  while (phaseNumber < 1 || phaseNumber > kMaxPhases || phaseFlags[static_cast<std::size_t>(phaseNumber - 1)] == 0) {
    ASKINT(" Phase not found. Enter a new phase number", 0, phaseNumber);
  }
  writeLineOrAbort(kConsoleOut, " New phase selected");
}

}  // namespace varn::brendix
