// A plot layer recording into the scratch plot on a simple page: 100 device units per page unit,
// and a world window equal to the 10 by 10 frame.
#pragma once

#include <sstream>

#include "plot/plot_fixture.h"
#include "plot/scratch_plot.h"
#include "util/units.h"

namespace varn::test {

// What the scratch plot holds so far.
inline std::string scratchText() { return scratchLines(); }

class RecordingTest : public PlotTest {
 protected:
  // Starts recording in the hardcopy form hcopt, without a screen.
  void record(const char* hcopt) {
    PlotDevice& dev = PLTDEV();
    dev.screenType = "Z";
    dev.hardcopy = hardcopyWriter(hcopt);
    dev.deviceWidth = dev.deviceHeight = 1000;
    dev.hardcopyLeft = dev.hardcopyBottom = 0.0f;
    dev.hardcopyWidth = dev.hardcopyHeight = 10.0f;
    dev.worldXMin = dev.worldYMin = 0.0f;
    dev.worldXMax = dev.worldYMax = 10.0f;
    dev.frameLeft = dev.frameBottom = 0.0f;
    dev.frameWidth = dev.frameHeight = 10.0f;
    startScratchPlot();
  }

  // The lines written to the scratch file so far; the next call returns only newer ones.
  std::vector<std::string> scratchLines() {
    std::istringstream in(scratchText());
    std::vector<std::string> lines;
    std::size_t index = 0;
    for (std::string line; std::getline(in, line); ++index) {
      if (index >= seen_) lines.push_back(line);
    }
    seen_ = index;
    return lines;
  }

 private:
  std::size_t seen_ = 0;
};

}  // namespace varn::test
