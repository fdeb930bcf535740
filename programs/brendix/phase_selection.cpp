// The phases of an experiment: their flags, record keys and the choice of the phase to tabulate.
#include "phase_selection.h"

#include <algorithm>

#include "expfile/expget.h"
#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::brendix {

void RDNPHS(int32_t IEXP, PhaseFlags& PHFLAG) {
  PHFLAG.fill(0);
  std::string value;
  if (!recordValue(IEXP, " EXPR NPHAS ", value)) return;
  std::array<fmt::Target, 15> targets;
  for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = &PHFLAG[i];
  const bool narrow = value[2] != ' ';
  if (fmt::read(narrow ? "(15I3)" : "(9I5)", value, std::span(targets.data(), narrow ? 15 : 9)) != 0) PHFLAG.fill(0);
}

std::string PHSKEY(int32_t IPHAS) { return fmt::write("(A,I1,A)", {"CRS", IPHAS, "  "}); }

void SELPHS(const PhaseFlags& PHFLAG, int32_t& IPHAS) {
  const auto flagged = PHFLAG.begin() + kMaxPhases;
  const auto count = std::count_if(PHFLAG.begin(), flagged, [](int32_t f) { return f > 0; });
  if (count == 1 || IPHAS == 0) {
    if (IPHAS == 0) {
      const auto first = std::find_if(PHFLAG.begin(), flagged, [](int32_t f) { return f > 0; });
      if (first != flagged) IPHAS = static_cast<int32_t>(first - PHFLAG.begin()) + 1;
    }
    return;
  }
  ASKINT(" Enter phase number", 1, IPHAS);
  while (IPHAS < 1 || IPHAS > kMaxPhases || PHFLAG[static_cast<std::size_t>(IPHAS - 1)] == 0) {
    ASKINT(" Phase not found. Enter a new phase number", 0, IPHAS);
  }
  writeLineOrAbort(kConsoleOut, " New phase selected");
}

}  // namespace varn::brendix
