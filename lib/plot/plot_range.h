// PLTRNG: the question for the next plot's X range and the kind of Y scaling.
#pragma once

namespace varn {

// XMIN, XMAX: the default range ("0 0"). XLO, XHI: the current range on entry, the next one on return;
// XLO = XHI when the user wants no further plot. SCALE: 'A' automatic, 'S' same, 'R' revised with
// YNLO, YNHI the new limits (YLO, YHI their defaults), ' ' for no further plot.
void PLTRNG(float XMIN, float XMAX, char& SCALE, float& XLO, float& XHI, float YLO, float YHI, float& YNLO,
            float& YNHI);

}  // namespace varn
