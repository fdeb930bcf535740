// Page rectangle, frame, and the mappings between world, page and hardcopy device coordinates.
#include "plot/coordinates.h"

#include <algorithm>

#include "plot/screen_device.h"

namespace varn {

namespace {

// What an I5 field can hold; in PostScript each field must also keep the blank in front of it,
// or two coordinates run together into one word.
constexpr float kHpglMin = -9999.0f;
constexpr float kHpglMax = 99999.0f;
constexpr float kPostScriptMin = -999.0f;
constexpr float kPostScriptMax = 9999.0f;

// Offset into the window held between 0 and its width; a value that is not a number goes to 0.
float heldOffset(float value, float low, float high) {
  const float offset = value - low;
  const float width = high - low;
  if (!(offset > 0.0f)) return 0.0f;
  return std::min(offset, width);
}

int32_t deviceUnits(const PlotDevice& dev, float page, float origin, int32_t units, float length) {
  const float low = isPostScript(dev) ? kPostScriptMin : kHpglMin;
  const float high = isPostScript(dev) ? kPostScriptMax : kHpglMax;
  float d = (page - origin) * static_cast<float>(units) / length;
  if (!(d >= low)) d = low;
  if (d > high) d = high;
  return static_cast<int32_t>(d);
}

}  // namespace

void PLTVPT(float X1, float X2, float Y1, float Y2) {
  PlotDevice& dev = PLTDEV();
  dev.WXMIN = X1;
  dev.WXMAX = X2;
  dev.WYMIN = Y1;
  dev.WYMAX = Y2;
  dev.FRMXL = X2 - X1;
  dev.FRMYL = Y2 - Y1;
  if (hasScreen(dev)) screenDevice().showPage(X1, X2, Y1, Y2);
  if (dev.HCOPT != " ") {
    dev.HCX0 = X1;
    dev.HCY0 = Y1;
    dev.HCXL = X2 - X1;
    dev.HCYL = Y2 - Y1;
  }
}

void PLTWIN(float X0, float X1, float Y0, float Y1) {
  PlotDevice& dev = PLTDEV();
  dev.FRMX0 = X0;
  dev.FRMXL = X1 - X0;
  dev.FRMY0 = Y0;
  dev.FRMYL = Y1 - Y0;
}

void PLTXFM(float XP, float YP, float& XW, float& YW) {
  const PlotDevice& dev = PLTDEV();
  XW = dev.WXMIN + (XP - dev.FRMX0) * (dev.WXMAX - dev.WXMIN) / dev.FRMXL;
  YW = dev.WYMIN + (YP - dev.FRMY0) * (dev.WYMAX - dev.WYMIN) / dev.FRMYL;
}

float pageX(const PlotDevice& dev, float x) {
  return heldOffset(x, dev.WXMIN, dev.WXMAX) * (dev.FRMXL / (dev.WXMAX - dev.WXMIN)) + dev.FRMX0;
}

float pageY(const PlotDevice& dev, float y) {
  return heldOffset(y, dev.WYMIN, dev.WYMAX) * (dev.FRMYL / (dev.WYMAX - dev.WYMIN)) + dev.FRMY0;
}

float pageLengthX(const PlotDevice& dev, float length) { return length * dev.FRMXL / (dev.WXMAX - dev.WXMIN); }

float pageLengthY(const PlotDevice& dev, float length) { return length * dev.FRMYL / (dev.WYMAX - dev.WYMIN); }

int32_t deviceX(const PlotDevice& dev, float x) { return deviceUnits(dev, x, dev.HCX0, dev.PAGEW, dev.HCXL); }

int32_t deviceY(const PlotDevice& dev, float y) { return deviceUnits(dev, y, dev.HCY0, dev.PAGEH, dev.HCYL); }

}  // namespace varn
