// What BRENDIX keeps for a run: its units, the experiment's histograms and phases, the choices made.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "phase_selection.h"
#include "reflection_store.h"

namespace varn::brendix {

// Room for the histogram types: whole records of 12 beyond the 99 histograms that are read.
inline constexpr std::size_t kHistogramTypeRoom = 108;

struct BrendixSession {
  int32_t experimentUnit = 0;
  int32_t listingUnit = 0;
  int32_t terminalUnit = 0;
  int32_t tableUnit = 6;  // the .TBL file, or the console
  std::string savedTitle;

  int32_t indexOrder = 1;  // which index runs fast and which slow, as a code 1 to 6
  int32_t histogramCount = 0;
  std::array<std::string, kHistogramTypeRoom> histogramTypes;
  PhaseFlags phaseFlags{};
  int32_t phaseNumber = 0;  // the phase tabulated
  int32_t crystals = 1;     // crystals of the selected phase

  // The kinds of table still to print.
  bool powderMark = false;
  bool timeOfFlightMark = false;
  bool constantWavelengthMark = false;
  bool timeOfFlightDone = false;
  int32_t lastHistogram = 0;  // carries over from table to table
  bool histogramColumn = false;

  TableLayout layout;
  bool layoutSettled = false;
  char lastFlagLetter = ' ';  // of the count record read last
  // Reflections the tables should hold were left out (a count or record that cannot be read, indices
  // beyond the sort keys): the tables go on, the run ends as a failure.
  bool reflectionsLeftOut = false;
};

}  // namespace varn::brendix
