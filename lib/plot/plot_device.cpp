// The plot layer's process-wide state.
#include "plot/plot_device.h"

#include "plot/screen_device.h"
#include "util/run_state.h"

namespace varn {

PlotLayer& plotLayerStorage() {
  static PlotLayer layer;
  return layer;
}

void resetPlotLayer() {
  plotLayer() = PlotLayer{};
  screenDevice().forgetRun();
}

namespace {
[[maybe_unused]] const bool registered = registerRunState("plot layer", resetPlotLayer);
}  // namespace

}  // namespace varn
