// PLTBEG and PLTCLS: the start of every plot and the end of all plotting.
#pragma once

namespace varn {

// Opens a new screen window or reuses one of the eight, starts the scratch plot when a hardcopy
// form is chosen, and sets the first pen.
void PLTBEG();

// Closes the screen window and writes the trailer of a PostScript file; called once, just before
// the program stops.
void PLTCLS();

}  // namespace varn
