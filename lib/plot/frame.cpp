// The page layout: caption lines, frame rectangle and axis labels.
#include "plot/frame.h"

#include "plot/coordinates.h"
#include "plot/pen.h"
#include "plot/plot_text.h"
#include "plot/primitives.h"
#include "util/fixed_text.h"

namespace varn {

namespace {

// Text heights in page units: the first two captions and both axis labels are large, the third
// caption line is small.
constexpr float kLargeText = 0.18f;
constexpr float kSmallText = 0.1f;

}  // namespace

void PLTFRM(const std::array<std::string, 3>& titles, const std::string& xLabel, const std::string& yLabel) {
  // The page runs from -1 to 13 by -1.7 to 8.3. The captions and labels below sit at negative page
  // coordinates, outside the frame but inside this rectangle.
  PLTVPT(-1.0f, 13.0f, -1.7f, 8.3f);
  PLTPEN(1, 1, 1);
  PLTTXT(-0.7f, 8.0f, kLargeText, 0.0f, fixedText(titles[0], kCaptionLength));
  PLTPEN(1, 1, 1);
  PLTTXT(-0.7f, 7.6f, kLargeText, 0.0f, fixedText(titles[1], kCaptionLength));
  PLTPEN(1, 0, 1);
  PLTTXT(-0.7f, -1.5f, kSmallText, 0.0f, fixedText(titles[2], kCaptionLength));
  // The frame is set only after the captions are placed, so captions use the plain page scale and
  // later world values map into the drawn box.
  PLTWIN(0.0f, kFrameWidth, 0.0f, kFrameHeight);

  // The box is one path that closes back at the origin, and PLTSTK ends it.
  PLTMOV(0.0f, 0.0f);
  PLTPEN(1, 0, 1);
  PLTDRW(kFrameWidth, 0.0f);
  PLTDRW(kFrameWidth, kFrameHeight);
  PLTDRW(0.0f, kFrameHeight);
  PLTDRW(0.0f, 0.0f);
  PLTSTK();

  PLTTXT(0.0f, -0.75f, kLargeText, 0.0f, fixedText(xLabel, kAxisLabelLength));
  PLTPEN(1, 0, 1);
  // Angle 90 turns the y label to run up the left side of the frame.
  PLTTXT(-0.5f, 0.0f, kLargeText, 90.0f, fixedText(yLabel, kAxisLabelLength));
  PLTPEN(1, 0, 1);
}

}  // namespace varn
