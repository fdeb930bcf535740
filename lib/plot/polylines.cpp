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
std::size_t pointCount(int32_t N, std::initializer_list<std::size_t> sizes) {
  std::size_t n = N > 0 ? static_cast<std::size_t>(N) : 0;
  for (std::size_t size : sizes) n = std::min(n, size);
  return n;
}

}  // namespace

void PLTLIN(std::span<const float> X, std::span<const float> Y, int32_t N, int32_t ISTEP) {
  const std::size_t n = pointCount(N, {X.size(), Y.size()});
  if (n == 0) return;
  const PlotDevice& dev = PLTDEV();
  ScreenBatch batch;
  if (ISTEP < 0) {
    forEachPoint(n, ISTEP, [&](std::size_t i) { PLTPNT(pageX(dev, X[i]), pageY(dev, Y[i])); });
    return;
  }
  PLTMOV(pageX(dev, X[0]), pageY(dev, Y[0]));
  // The lines after it go a piece at a time, so that the work stays in the cache.
  constexpr std::size_t kPiece = 2048;
  std::array<float, kPiece> x;
  std::array<float, kPiece> y;
  std::size_t filled = 0;
  const auto drawFilled = [&] {
    drawLines(std::span(x).first(filled), std::span(y).first(filled));
    filled = 0;
  };
  forEachPoint(n, ISTEP, [&](std::size_t i) {
    if (i == 0) return;
    x[filled] = pageX(dev, X[i]);
    y[filled] = pageY(dev, Y[i]);
    if (++filled == kPiece) drawFilled();
  });
  drawFilled();
  if (ISTEP == 0) PLTSTK();
}

void PLTEBL(std::span<const float> X, std::span<const float> Y, std::span<const float> EX, std::span<const float> EY,
            int32_t N, int32_t ISTEP) {
  const std::size_t n = pointCount(N, {X.size(), Y.size(), EX.size(), EY.size()});
  if (n == 0) return;
  const PlotDevice& dev = PLTDEV();
  ScreenBatch batch;
  forEachPoint(n, ISTEP, [&](std::size_t i) {
    const float x = pageX(dev, X[i]);
    const float y = pageY(dev, Y[i]);
    if (ISTEP >= 0) {
      if (i == 0) {
        PLTMOV(x, y);
      } else {
        PLTDRW(x, y);
        PLTSTK();
      }
    }
    PLTERB(x, y, pageLengthX(dev, EX[i]), pageLengthY(dev, EY[i]));
  });
  if (ISTEP == 0) PLTSTK();
}

}  // namespace varn
