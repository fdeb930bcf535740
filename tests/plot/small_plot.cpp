// The small test plot.
#include "plot/small_plot.h"

#include <array>
#include <string>
#include <vector>

#include "plot/axes.h"
#include "plot/frame.h"
#include "plot/markers.h"
#include "plot/pen.h"
#include "plot/plot_text.h"
#include "plot/plot_windows.h"
#include "plot/polylines.h"
#include "plot/primitives.h"

namespace varn::test {

void drawSmallPlot(int plot) {
  // The plot number scales the y values and the top of the y axis. For example, plot 2 puts the
  // peak at 1900 on a 0 to 2000 axis.
  const float scale = static_cast<float>(plot);
  const std::vector<float> x{10.0f, 20.0f, 30.0f, 40.0f, 50.0f};
  std::vector<float> y{100.0f, 800.0f, 300.0f, 950.0f, 200.0f};
  for (float& v : y) v *= scale;
  const std::vector<float> ex{0.0f, 2.0f, 0.0f, 2.0f, 0.0f};
  const std::vector<float> ey{50.0f, 100.0f, 40.0f, 80.0f, 60.0f};
  const std::vector<float> lowX{5.0f, 25.0f, 45.0f, 60.0f};
  // The last low point lies at y -50, below the y axis range.
  const std::vector<float> lowY{20.0f, 40.0f, 20.0f, -50.0f};

  PLTBEG();
  PLTFRM({"Small test plot " + std::to_string(plot), "Phase (1 of 2", "Third caption line, with a \\ backslash"},
         "2-Theta, deg", "Counts");
  PLTAXS(10.0f, 50.0f, 0.0f, 1000.0f * scale);
  PLTPEN(1, 0, 2);
  PLTSYM(2, 0.1f);
  PLTLIN(x, y, 5, -1);
  PLTPEN(1, 0, 4);
  PLTLIN(x, y, 5, 0);
  PLTPEN(2, 0, 3);
  PLTSYM(0, 0.1f);
  PLTEBL(x, y, ex, ey, 5, 0);
  PLTPEN(3, 1, 5);
  PLTSYM(4, 0.2f);
  PLTLIN(lowX, lowY, 4, -1);
  PLTPEN(4, 0, 6);
  PLTSYM(5, 0.2f);
  PLTLIN(lowX, lowY, 4, 0);
  PLTSYM(3, 0.15f);
  PLTLIN(lowX, lowY, 4, -2);
  PLTPEN(5, 0, 7);
  PLTSYM(1, 0.1f);
  PLTLIN(lowX, lowY, 4, -1);
  PLTLIN(std::vector<float>{10.0f, 50.0f}, std::vector<float>{500.0f, 500.0f}, 2, 0);
  PLTPEN(1, 0, 1);
  // PLTRST returns to the state saved here, after the line drawn between them that calls itself
  // screen only.
  PLTSAV();
  PLTTXT(-0.5f, -1.0f, 0.15f, 0.0f, "Screen only: not in the hardcopy");
  PLTRST();
  // The read-out is an 11-character exponent-form text, turned 90 degrees, placed just right of
  // the marker drawn next at page point (3, 3).
  PLTTXT(3.075f, 3.0f, 0.13f, 90.0f, " 3.0000E+01");
  PLTSYM(2, 0.2f);
  PLTPNT(3.0f, 3.0f);
  PLTPEN(1, 1, 1);
}

}  // namespace varn::test
