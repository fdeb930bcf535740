// Markers and error bars, drawn through the pen movements.
#include "plot/markers.h"

#include <algorithm>

#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/scratch_plot.h"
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

void PLTSYM(int32_t symbol, float size) {
  PlotDevice& dev = PLTDEV();
  dev.markerSymbol = (symbol >= 0 && symbol <= kLastSymbol) ? symbol : 0;
  dev.markerSize = size >= 0.0f ? size : kDefaultMarkerSize;
}

void PLTPNT(float x, float y) {
  const PlotDevice& dev = PLTDEV();
  const float h = dev.markerSize / 2.0f;
  constexpr auto M = PenStep::Move;
  constexpr auto D = PenStep::Draw;
  constexpr auto S = PenStep::Stroke;
  const auto draw = [](std::initializer_list<PenStep> shape) { drawSteps(shape); };
  switch (dev.markerSymbol) {
    case 1:
      draw({{M, x, y - h}, {D, x, y + h}, {S, x, y}, {M, x, y}});
      return;
    case 2:
      draw({{M, x, y - h}, {D, x, y + h}, {S, x, y}, {M, x - h, y}, {D, x + h, y}, {S, x, y}, {M, x, y}});
      return;
    case 3:
      draw({{M, x - h, y - h},
            {D, x + h, y + h},
            {S, x, y},
            {M, x + h, y - h},
            {D, x - h, y + h},
            {S, x, y},
            {M, x, y}});
      return;
    case 4:
      draw({{M, x - h, y - h},
            {D, x + h, y - h},
            {D, x + h, y + h},
            {D, x - h, y + h},
            {D, x - h, y - h},
            {S, x, y},
            {M, x, y}});
      return;
    case 5:
      draw({{M, x - h, y}, {D, x, y - h}, {D, x + h, y}, {D, x, y + h}, {D, x - h, y}, {S, x, y}, {M, x, y}});
      return;
    default:
      drawDot(x, y);
      PLTSTK();
      PLTMOV(x, y);
      return;
  }
}

void PLTERB(float x, float y, float barWidth, float barHeight) {
  const float size = PLTDEV().markerSize;
  const float v = std::max(barHeight, size) / 2.0f;
  const float h = std::max(barWidth, size) / 2.0f;
  constexpr auto M = PenStep::Move;
  constexpr auto D = PenStep::Draw;
  constexpr auto S = PenStep::Stroke;
  drawSteps(std::initializer_list<PenStep>{
      {M, x, y - v}, {D, x, y + v}, {S, x, y}, {M, x - h, y}, {D, x + h, y}, {S, x, y}, {M, x, y}});
}

}  // namespace varn
