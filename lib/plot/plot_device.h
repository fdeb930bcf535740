// PLTDEV, the plot device record, and the remembered state of the plot layer's routines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn {

inline constexpr int32_t kMaxPlotWindows = 8;

// World window, frame, screen device, hardcopy page and marker of the plot being drawn.
struct PlotDevice {
  float WXMIN = 0.0f, WXMAX = 0.0f, WYMIN = 0.0f, WYMAX = 0.0f;  // world values at the frame's edges
  float FRMXL = 0.0f, FRMYL = 0.0f;                              // frame size in page units
  float FRMX0 = 0.0f, FRMY0 = 0.0f;                              // frame's lower left corner on the page
  std::string SCRDEV = std::string(8, ' ');                      // "/GW", "/CGW", or "Z" for no screen
  int32_t ONTOP = 0;
  int32_t PAGEW = 0, PAGEH = 0;  // hardcopy page in device units
  int32_t IPLTU = 0;             // scratch plot file
  int32_t IHCU = 0;              // open hardcopy file, 0 when none
  int32_t IRECRD = 0;            // 1 while the primitives write to the scratch file
  std::string HCFILE;            // hardcopy file name
  std::string HCOPT = " ";       // " " none, "A" HP-GL, "B" PostScript, "C" EPS, "D"/"E" their colour forms
  float HCX0 = 0.0f, HCY0 = 0.0f;  // page coordinates of the hardcopy page's lower left corner
  float HCXL = 0.0f, HCYL = 0.0f;  // hardcopy page size in page units
  int32_t IPLTID = 0;              // screen window opened last; 0 after each PLTFIN
  int32_t MSYM = 0;                // marker symbol 0-5
  float MSIZE = 0.0f;              // marker size in page units
};

// GRFOPT asks once per run.
struct OptionMemory {
  bool done = false;
  std::string save = " ";
  std::string extension = "    ";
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
  std::string HCANS = " ";
  int32_t NHCPAG = 0;
  std::string EPSTTL = std::string(80, ' ');
  std::string EPSNAM = std::string(8, ' ');
};

// Everything the plot layer keeps for the length of a run.
struct PlotLayer {
  PlotDevice device;
  OptionMemory options;
  WindowMemory windows;
  PenMemory pen;
  HardcopyMemory hardcopy;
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

// A screen unless the option is "Z"; recording while a hardcopy form is set and recording is on.
bool hasScreen(const PlotDevice& dev);
bool isRecording(const PlotDevice& dev);
inline bool isHpgl(const PlotDevice& dev) { return dev.HCOPT == "A"; }
inline bool isPostScript(const PlotDevice& dev) { return dev.HCOPT >= "B" && dev.HCOPT <= "E"; }
inline bool isEps(const PlotDevice& dev) { return dev.HCOPT == "C" || dev.HCOPT == "E"; }

}  // namespace varn
