// Polylines, marker rows and error bars through world-to-page mapping.
#include "plot/polylines.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "plot/coordinates.h"
#include "plot/markers.h"
#include "plot/primitives.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

// The library shows every segment as it is drawn; a long curve goes out in one piece instead.
class ScreenBatch {
 public:
  ScreenBatch() : active_(hasScreen(PLTDEV())) {
    if (active_) screenDevice().beginBuffer();
  }
  ~ScreenBatch() {
    if (active_) screenDevice().endBuffer();
  }
  ScreenBatch(const ScreenBatch&) = delete;
  ScreenBatch& operator=(const ScreenBatch&) = delete;

 private:
  bool active_;
};

// The first point, then the second and every S-th one after it, S = |step| (1 for 0).
template <typename Visit>
void forEachPoint(std::size_t n, int32_t step, Visit visit) {
  if (n == 0) return;
  const std::size_t s = step == 0 ? 1 : static_cast<std::size_t>(std::abs(static_cast<int64_t>(step)));
  visit(0);
  for (std::size_t i = 1; i < n; i += s) visit(i);
}

// The points that exist in every array, at most N.
std::size_t pointCount(int32_t count, std::initializer_list<std::size_t> sizes) {
  std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  for (std::size_t size : sizes) n = std::min(n, size);
  return n;
}

}  // namespace

void PLTLIN(std::span<const float> worldX, std::span<const float> worldY, int32_t count, int32_t step) {
  const std::size_t n = pointCount(count, {worldX.size(), worldY.size()});
  if (n == 0) return;
  const PlotDevice& dev = PLTDEV();
  ScreenBatch batch;
  const bool markers = step < 0;
  if (!markers) PLTMOV(pageX(dev, worldX[0]), pageY(dev, worldY[0]));
  // The markers, or the lines after the first point, go a piece at a time, so that the work stays in
  // the cache.
  constexpr std::size_t kPiece = 2048;
  std::array<float, kPiece> x;
  std::array<float, kPiece> y;
  std::size_t filled = 0;
  const auto drawFilled = [&] {
    const std::span<const float> px = std::span(x).first(filled), py = std::span(y).first(filled);
    markers ? drawMarkers(px, py) : drawLines(px, py);
    filled = 0;
  };
  forEachPoint(n, step, [&](std::size_t i) {
    if (i == 0 && !markers) return;
    x[filled] = pageX(dev, worldX[i]);
    y[filled] = pageY(dev, worldY[i]);
    if (++filled == kPiece) drawFilled();
  });
  drawFilled();
  if (step == 0) PLTSTK();
}

void PLTEBL(std::span<const float> worldX, std::span<const float> worldY, std::span<const float> errorX,
            std::span<const float> errorY, int32_t count, int32_t step) {
  const std::size_t n = pointCount(count, {worldX.size(), worldY.size(), errorX.size(), errorY.size()});
  if (n == 0) return;
  const PlotDevice& dev = PLTDEV();
  ScreenBatch batch;
  forEachPoint(n, step, [&](std::size_t i) {
    const float x = pageX(dev, worldX[i]);
    const float y = pageY(dev, worldY[i]);
    if (step >= 0) {
      if (i == 0) {
        PLTMOV(x, y);
      } else {
        PLTDRW(x, y);
        PLTSTK();
      }
    }
    PLTERB(x, y, pageLengthX(dev, errorX[i]), pageLengthY(dev, errorY[i]));
  });
  if (step == 0) PLTSTK();
}

}  // namespace varn
