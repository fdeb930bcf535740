// A small plot drawn through the whole plot layer: frame, axes, every marker, line style,
// error bars and texts, for the hardcopy and screen tests.
#pragma once

namespace varn::test {

// Plot 1 or 2 (the second has a taller y range): PLTBEG to the last primitive, without PLTFIN.
void drawSmallPlot(int plot);

}  // namespace varn::test
