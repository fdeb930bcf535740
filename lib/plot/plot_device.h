// PLTDEV, the plot device record, and the remembered state of the plot layer's routines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plot/hardcopy_writer.h"

namespace varn {

inline constexpr int32_t kMaxPlotWindows = 8;

// World window, frame, screen device, hardcopy page and marker of the plot being drawn.
struct PlotDevice {
  float worldXMin = 0.0f, worldXMax = 0.0f;  // world values at the frame's edges
  float worldYMin = 0.0f, worldYMax = 0.0f;
  float frameWidth = 0.0f, frameHeight = 0.0f;        // frame size in page units
  float frameLeft = 0.0f, frameBottom = 0.0f;         // frame's lower left corner on the page
  std::string screenType = std::string(8, ' ');       // "/GW", "/CGW", or "Z" for no screen
  int32_t onTop = 0;                                  // 1 when the windows stay above the others
  int32_t deviceWidth = 0, deviceHeight = 0;          // hardcopy page in device units
  int32_t hardcopyUnit = 0;                           // open hardcopy file, 0 when none
  bool recording = false;                             // while the primitives write to the scratch plot
  std::string hardcopyFile;                           // hardcopy file name
  const HardcopyWriter* hardcopy = nullptr;           // the hardcopy form chosen, none when null
  float hardcopyLeft = 0.0f, hardcopyBottom = 0.0f;   // page coordinates of the hardcopy page's lower left corner
  float hardcopyWidth = 0.0f, hardcopyHeight = 0.0f;  // hardcopy page size in page units
  int32_t windowId = 0;                               // screen window opened last; 0 after each PLTFIN
  int32_t markerSymbol = 0;                           // marker symbol 0-5
  float markerSize = 0.0f;                            // marker size in page units
};

// GRFOPT asks once per run.
struct OptionMemory {
  bool done = false;
  std::string save = " ";
};

// PLTBEG's plots and windows.
struct WindowMemory {
  int32_t plotCount = 0;
  std::array<int32_t, kMaxPlotWindows> ids{};
  bool firstWindow = true;
  bool pageSizeSet = false;
};

// The pen last written to the hardcopy stream: never reset during a run, -1 until first written.
struct PenMemory {
  int32_t colour = -1;
  int32_t wide = -1;
  int32_t style = -1;
};

// PLTFIN's answers and page count.
struct HardcopyMemory {
  std::string lastAnswer = " ";
  int32_t pagesTaken = 0;
  std::string epsTitle = std::string(80, ' ');
  std::string epsName;  // the last EPS file's name without ".EPS": a folder part, then up to 8 characters
};

// Everything the plot layer keeps for the length of a run.
struct PlotLayer {
  PlotDevice device;
  OptionMemory options;
  WindowMemory windows;
  PenMemory pen;
  HardcopyMemory hardcopy;
  std::string scratchLines;  // the hardcopy commands of the plot being drawn
};

// The layer itself, made on first use.
PlotLayer& plotLayerStorage();
// Inline and small, since every pen movement reaches it several times.
inline PlotLayer& plotLayer() {
  static PlotLayer& layer = plotLayerStorage();
  return layer;
}
inline PlotDevice& PLTDEV() { return plotLayer().device; }

// Back to the start-of-run state (the installed screen stays).
void resetPlotLayer();

// A screen unless the option is "Z" (trailing blanks aside); recording while a hardcopy form is set
// and recording is on. Inline, since every pen movement asks both.
inline bool hasScreen(const PlotDevice& dev) {
  const std::string& type = dev.screenType;
  return type.empty() || type[0] != 'Z' || type.find_first_not_of(' ', 1) != std::string::npos;
}
inline bool isRecording(const PlotDevice& dev) { return dev.hardcopy != nullptr && dev.recording; }

}  // namespace varn
