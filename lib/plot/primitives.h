// The pen movements every drawing is made of: move, draw, stroke, and the recording switch.
#pragma once

#include <cstdint>
#include <span>

#include "plot/plot_device.h"

namespace varn {

void PLTMOV(float x, float y);  // move the pen to a page point
void PLTDRW(float x, float y);  // draw a line from the pen to a page point
void PLTSTK();                  // end a PostScript path
void PLTSAV();                  // suspend recording into the scratch plot
void PLTRST();                  // resume it

// One pen movement of a drawing made in one piece.
struct PenStep {
  PenAction action;
  float x, y;  // the page point of a move, a draw or a dot
};

// The steps in order: the same as PLTMOV, PLTDRW and PLTSTK one by one, in one piece. A dot is the
// screen's dot marker at its point and the hardcopy's dot where the pen stands.
void drawSteps(std::span<const PenStep> steps);

// A draw to each page point in turn: the same as PLTDRW point by point, in one piece.
void drawLines(std::span<const float> x, std::span<const float> y);

}  // namespace varn
