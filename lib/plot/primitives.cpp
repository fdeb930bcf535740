// Move, draw and stroke on the screen and in the scratch plot; the recording switch.
#include "plot/primitives.h"

#include <algorithm>
#include <array>

#include "plot/coordinates.h"
#include "plot/scratch_plot.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

// The screen's marker for a dot.
constexpr int32_t kScreenDotMarker = 1;

}  // namespace

void PLTMOV(float x, float y) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) screenDevice().move(x, y);
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->move(out, devicePoint(dev, x, y)); });
}

void PLTDRW(float x, float y) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) screenDevice().draw(x, y);
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->draw(out, devicePoint(dev, x, y)); });
}

void drawLines(std::span<const float> x, std::span<const float> y) {
  const PlotDevice& dev = PLTDEV();
  const std::size_t n = std::min(x.size(), y.size());
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    for (std::size_t i = 0; i < n; ++i) screen.draw(x[i], y[i]);
  }
  if (!isRecording(dev)) return;
  // A few thousand points at a time, so that the work stays in the cache however long the curve.
  constexpr std::size_t kPiece = 2048;
  std::array<DevicePoint, kPiece> points;
  for (std::size_t start = 0; start < n; start += kPiece) {
    const std::size_t count = std::min(kPiece, n - start);
    for (std::size_t i = 0; i < count; ++i) points[i] = devicePoint(dev, x[start + i], y[start + i]);
    recordScratch([&](std::string& out) { dev.hardcopy->lines(out, std::span(points).first(count)); });
  }
}

void drawSteps(std::span<const PenStep> steps) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    for (const PenStep& step : steps) {
      if (step.action == PenAction::Move) screen.move(step.x, step.y);
      if (step.action == PenAction::Draw) screen.draw(step.x, step.y);
      if (step.action == PenAction::Dot) screen.point(step.x, step.y, kScreenDotMarker);
    }
  }
  if (!dev.hardcopy) return;
  const HardcopyWriter& writer = *dev.hardcopy;
  if (!isRecording(dev)) {
    for (const PenStep& step : steps) {
      if (step.action == PenAction::Stroke) recordScratch([&](std::string& out) { writer.stroke(out); });
    }
    return;
  }
  // A thousand steps at a time, as for the lines above.
  constexpr std::size_t kPiece = 1024;
  std::array<DeviceStep, kPiece> piece;
  for (std::size_t start = 0; start < steps.size(); start += kPiece) {
    const std::size_t count = std::min(kPiece, steps.size() - start);
    for (std::size_t i = 0; i < count; ++i) {
      const PenStep& step = steps[start + i];
      piece[i] = {step.action, devicePoint(dev, step.x, step.y)};
    }
    recordScratch([&](std::string& out) { writer.steps(out, std::span(piece).first(count)); });
  }
}

// The stroke goes out even while recording is suspended.
void PLTSTK() {
  const PlotDevice& dev = PLTDEV();
  if (dev.hardcopy) recordScratch([&](std::string& out) { dev.hardcopy->stroke(out); });
}

void PLTSAV() {
  PlotDevice& dev = PLTDEV();
  if (dev.hardcopy) dev.recording = false;
}

void PLTRST() {
  PlotDevice& dev = PLTDEV();
  if (dev.hardcopy) dev.recording = true;
}

}  // namespace varn
