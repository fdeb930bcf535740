// The pen: style, width and colour tables for the screen and the hardcopy forms.
#include "plot/pen.h"

#include <array>

#include "plot/scratch_file.h"
#include "plot/screen_device.h"
#include "util/field_format.h"

namespace varn {

namespace {

struct PenColour {
  int32_t screenIndex;
  float red, green, blue;
};

constexpr std::array<PenColour, 7> COLTAB{{
    {1, 0.0f, 0.0f, 0.0f},
    {2, 1.0f, 0.0f, 0.0f},
    {4, 0.0f, 0.0f, 1.0f},
    {3, 0.0f, 1.0f, 0.0f},
    {7, 0.8f, 0.4f, 0.0f},
    {6, 0.8f, 0.0f, 0.8f},
    {5, 0.0f, 0.8f, 0.8f},
}};

struct LineStyle {
  const char* hpgl;
  const char* postscript;
};

constexpr std::array<LineStyle, 5> kLineStyles{{
    {"LT", "[] 0 sd"},
    {"LT1,0.5,1", "[8 8] 0 sd"},
    {"LA1,1;LT2,2,1", "[32 8] 16 sd"},
    {"LA1,1;LT3,4,1", "[16 8] 8 sd"},
    {"LA1,1;LT4,4,1", "[32 8 8 8] 16 sd"},
}};

constexpr int32_t kWideScreen = 4;
constexpr int32_t kThinScreen = 2;

// Values from 1 up wrap around the table; 0 and below (not meant to be passed) take the first entry.
int32_t wrap(int32_t value, int32_t count) {
  if (value < 1) return 1;
  return (value - 1) % count + 1;
}

}  // namespace

Pen reducePen(int32_t ISTYLE, int32_t IWIDE, int32_t ICOLOR) {
  return Pen{wrap(ISTYLE, static_cast<int32_t>(kLineStyles.size())), IWIDE != 0,
             wrap(ICOLOR, static_cast<int32_t>(COLTAB.size()))};
}

int32_t screenColourIndex(int32_t colour) { return COLTAB[static_cast<std::size_t>(colour - 1)].screenIndex; }

std::vector<std::string> penCommands(PenMemory& memory, const std::string& hcopt, const Pen& pen) {
  std::vector<std::string> lines;
  const bool hpgl = hcopt == "A";
  if (pen.colour != memory.colour) {
    memory.colour = pen.colour;
    if (hcopt == "D" || hcopt == "E") {
      const PenColour& c = COLTAB[static_cast<std::size_t>(pen.colour - 1)];
      lines.push_back(fmt::write("(3F4.1,A)", {double{c.red}, double{c.green}, double{c.blue}, " srgb"}));
    }
  }
  const int32_t wide = pen.wide ? 1 : 0;
  if (wide != memory.wide) {
    memory.wide = wide;
    if (hpgl) {
      lines.emplace_back(pen.wide ? "WU1;PW0.50,1" : "WU1;PW0.25,1");
    } else {
      lines.push_back(fmt::write("(I1,A)", {pen.wide ? 6 : 3, " slw"}));
    }
  }
  if (pen.style != memory.style) {
    memory.style = pen.style;
    const LineStyle& s = kLineStyles[static_cast<std::size_t>(pen.style - 1)];
    lines.emplace_back(hpgl ? s.hpgl : s.postscript);
  }
  return lines;
}

void PLTPEN(int32_t ISTYLE, int32_t IWIDE, int32_t ICOLOR) {
  const Pen pen = reducePen(ISTYLE, IWIDE, ICOLOR);
  PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    screen.setLineStyle(pen.style);
    screen.setColourIndex(screenColourIndex(pen.colour));
    screen.setLineWidth(pen.wide ? kWideScreen : kThinScreen);
  }
  if (!isRecording(dev)) return;
  for (const std::string& line : penCommands(plotLayer().pen, dev.HCOPT, pen)) writeScratch(line);
}

}  // namespace varn
