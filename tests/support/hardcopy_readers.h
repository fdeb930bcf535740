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

// The file written in dir equals tests/plot/golden/<golden> (VARN_UPDATE_GOLDEN=1 rewrites the golden
// file), and the reader of its kind (by extension .HGL, .PS or .EPS) accepts it.
void expectGoldenAndReadersAccept(const std::string& dir, const std::string& file, const std::string& golden,
                                  int plots);

}  // namespace varn::test
