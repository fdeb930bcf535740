// Markers and error bars, drawn through the pen movements.
#include "plot/markers.h"

#include <algorithm>

#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

constexpr int32_t kLastSymbol = 5;
constexpr float kDefaultMarkerSize = 0.01f;
constexpr int32_t kScreenDotMarker = 1;

void drawDot(float x, float y) {
  const PlotDevice& dev = PLTDEV();
  PLTMOV(x, y);
  if (hasScreen(dev)) screenDevice().point(x, y, kScreenDotMarker);
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->dot(out); });
}

}  // namespace

void PLTSYM(int32_t ISYM, float SIZE) {
  PlotDevice& dev = PLTDEV();
  dev.markerSymbol = (ISYM >= 0 && ISYM <= kLastSymbol) ? ISYM : 0;
  dev.markerSize = SIZE >= 0.0f ? SIZE : kDefaultMarkerSize;
}

void PLTPNT(float X, float Y) {
  const PlotDevice& dev = PLTDEV();
  const float h = dev.markerSize / 2.0f;
  constexpr auto M = PenStep::Move;
  constexpr auto D = PenStep::Draw;
  constexpr auto S = PenStep::Stroke;
  const auto draw = [](std::initializer_list<PenStep> shape) { drawSteps(shape); };
  switch (dev.markerSymbol) {
    case 1:
      draw({{M, X, Y - h}, {D, X, Y + h}, {S, X, Y}, {M, X, Y}});
      return;
    case 2:
      draw({{M, X, Y - h}, {D, X, Y + h}, {S, X, Y}, {M, X - h, Y}, {D, X + h, Y}, {S, X, Y}, {M, X, Y}});
      return;
    case 3:
      draw({{M, X - h, Y - h},
            {D, X + h, Y + h},
            {S, X, Y},
            {M, X + h, Y - h},
            {D, X - h, Y + h},
            {S, X, Y},
            {M, X, Y}});
      return;
    case 4:
      draw({{M, X - h, Y - h},
            {D, X + h, Y - h},
            {D, X + h, Y + h},
            {D, X - h, Y + h},
            {D, X - h, Y - h},
            {S, X, Y},
            {M, X, Y}});
      return;
    case 5:
      draw({{M, X - h, Y}, {D, X, Y - h}, {D, X + h, Y}, {D, X, Y + h}, {D, X - h, Y}, {S, X, Y}, {M, X, Y}});
      return;
    default:
      drawDot(X, Y);
      PLTSTK();
      PLTMOV(X, Y);
      return;
  }
}

void PLTERB(float X, float Y, float EX, float EY) {
  const float size = PLTDEV().markerSize;
  const float v = std::max(EY, size) / 2.0f;
  const float h = std::max(EX, size) / 2.0f;
  constexpr auto M = PenStep::Move;
  constexpr auto D = PenStep::Draw;
  constexpr auto S = PenStep::Stroke;
  drawSteps(std::initializer_list<PenStep>{
      {M, X, Y - v}, {D, X, Y + v}, {S, X, Y}, {M, X - h, Y}, {D, X + h, Y}, {S, X, Y}, {M, X, Y}});
}

}  // namespace varn
