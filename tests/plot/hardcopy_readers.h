// Checks of hardcopy files by real readers: Ghostscript for PostScript and EPS, hp2xx for HP-GL.
#pragma once

#include <string>

namespace varn::test {

// Ghostscript renders the file silently with status 0.
void expectGhostscriptRenders(const std::string& dir, const std::string& file);

// Ghostscript's bbox device finds ink inside the EPS bounding box, filling most of it.
void expectInkInsideBoundingBox(const std::string& dir, const std::string& file);

// hp2xx reads each plot of the file, one at a time, counting no command ignored; plots is their number.
void expectHp2xxReadsEveryPlot(const std::string& dir, const std::string& file, int plots);

}  // namespace varn::test
