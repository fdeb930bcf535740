// PLTFIN: the end of a plot, with the question whether it goes into the hardcopy file.
#pragma once

namespace varn {

// Closes the scratch plot, asks whether it is wanted on paper (EPS: for its title and
// file name too), appends it to the hardcopy file, and drops the scratch plot.
void PLTFIN();

}  // namespace varn
