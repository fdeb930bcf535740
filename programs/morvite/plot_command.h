// Command P: the bank prepared, compressed and drawn by the profile plot.
#pragma once

#include "morvite_session.h"

namespace varn::morvite {

void plotBank(MorviteSession& session);

// The scaling caption: "Scaling:" and the first four ranges, blank without ranges.
std::string scalingCaption(const PlotSettings& settings);

}  // namespace varn::morvite
