// PLTFIN: the end of a plot, with the question whether it goes into the hardcopy file.
#pragma once

namespace varn {

// Closes the plot in the scratch file, asks whether it is wanted on paper (EPS: for its title and
// file name too), appends it to the hardcopy file, and removes the scratch file.
void PLTFIN();

}  // namespace varn
