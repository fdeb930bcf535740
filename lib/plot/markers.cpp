// Markers and error bars, drawn through the pen movements.
#include "plot/markers.h"

#include <algorithm>
#include <array>

#include "plot/plot_device.h"
#include "plot/primitives.h"

namespace varn {

namespace {

// Symbols 0 to 5. PLTSYM turns any other number into 0, the dot.
constexpr int32_t kLastSymbol = 5;
constexpr float kDefaultMarkerSize = 0.01f;
// The longest shapes (symbols 2 to 5) have seven steps, and every step buffer here is sized by
// this count.
constexpr std::size_t kLongestMarker = 7;  // steps

// The steps of one marker of the current symbol at (x, y), written from `at`; returns their end.
PenStep* putMarker(const PlotDevice& dev, float x, float y, PenStep* at) {
  // Half the marker size, so each shape spans the full size across its centre.
  const float h = dev.markerSize / 2.0f;
  constexpr auto M = PenAction::Move;
  constexpr auto D = PenAction::Draw;
  constexpr auto S = PenAction::Stroke;
  // Copies the shape into the caller's buffer and returns one past its last step, so markers can
  // be written one after another into the same buffer.
  const auto put = [at](std::initializer_list<PenStep> shape) { return std::copy(shape.begin(), shape.end(), at); };
  switch (dev.markerSymbol) {
    // Each shape strokes its paths and ends with a move back to the centre, so the pen stands at
    // (x, y) afterwards. For example, size 0.2 at (1, 1) gives a bar from (1, 0.9) to (1, 1.1).
    case 1: return put({{M, x, y - h}, {D, x, y + h}, {S, x, y}, {M, x, y}});
    case 2: return put({{M, x, y - h}, {D, x, y + h}, {S, x, y}, {M, x - h, y}, {D, x + h, y}, {S, x, y}, {M, x, y}});
    case 3:
      return put({{M, x - h, y - h},
                  {D, x + h, y + h},
                  {S, x, y},
                  {M, x + h, y - h},
                  {D, x - h, y + h},
                  {S, x, y},
                  {M, x, y}});
    case 4:
      return put({{M, x - h, y - h},
                  {D, x + h, y - h},
                  {D, x + h, y + h},
                  {D, x - h, y + h},
                  {D, x - h, y - h},
                  {S, x, y},
                  {M, x, y}});
    case 5:
      return put({{M, x - h, y}, {D, x, y - h}, {D, x + h, y}, {D, x, y + h}, {D, x - h, y}, {S, x, y}, {M, x, y}});
    // Symbol 0 and any other value: a dot at the point, in four steps.
    default: return put({{M, x, y}, {PenAction::Dot, x, y}, {S, x, y}, {M, x, y}});
  }
}

}  // namespace

void PLTSYM(int32_t symbol, float size) {
  PlotDevice& dev = PLTDEV();
  dev.markerSymbol = (symbol >= 0 && symbol <= kLastSymbol) ? symbol : 0;
  // A negative size takes the default; 0 is kept as it is.
  dev.markerSize = size >= 0.0f ? size : kDefaultMarkerSize;
}

void PLTPNT(float x, float y) {
  // Left uninitialised; only the steps that putMarker writes, up to end, are passed on.
  std::array<PenStep, kLongestMarker> steps;
  const PenStep* end = putMarker(PLTDEV(), x, y, steps.data());
  drawSteps(std::span(steps.data(), end));
}

void drawMarkers(std::span<const float> x, std::span<const float> y) {
  const PlotDevice& dev = PLTDEV();
  // When the spans differ in length, the extra points of the longer one are ignored.
  const std::size_t n = std::min(x.size(), y.size());
  // A few hundred markers at a time, so that the steps stay in the cache.
  constexpr std::size_t kPiece = 256;
  // Room for 256 markers of the longest shape, so a piece fits whatever the symbol.
  std::array<PenStep, kPiece * kLongestMarker> steps;
  for (std::size_t start = 0; start < n; start += kPiece) {
    // The last piece may be shorter: 600 points give pieces of 256, 256 and 88.
    const std::size_t count = std::min(kPiece, n - start);
    PenStep* end = steps.data();
    for (std::size_t i = start; i < start + count; ++i) end = putMarker(dev, x[i], y[i], end);
    drawSteps(std::span(steps.data(), end));
  }
}

void PLTERB(float x, float y, float barWidth, float barHeight) {
  const float size = PLTDEV().markerSize;
  // Half lengths, never less than half the marker size. Bar height 0.1 with marker size 0.2 gives
  // v = 0.1.
  const float v = std::max(barHeight, size) / 2.0f;
  const float h = std::max(barWidth, size) / 2.0f;
  constexpr auto M = PenAction::Move;
  constexpr auto D = PenAction::Draw;
  constexpr auto S = PenAction::Stroke;
  // The same shape as symbol 2, but with separate vertical and horizontal half lengths.
  drawSteps(std::initializer_list<PenStep>{
      {M, x, y - v}, {D, x, y + v}, {S, x, y}, {M, x - h, y}, {D, x + h, y}, {S, x, y}, {M, x, y}});
}

}  // namespace varn
