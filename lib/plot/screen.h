// The screen as the plot layer sees it: one call per graphics-library routine it uses, plus the
// two requests of the window layer. A back end on the graphics library implements it for real
// windows; tests put a recording one in its place.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

class Screen {
 public:
  virtual ~Screen() = default;

  // PGOPEN: the new window's identifier, 0 or less when the device cannot be opened.
  virtual int32_t open(const std::string& device) = 0;
  virtual void select(int32_t id) = 0;                                                                 // PGSLCT
  virtual void close() = 0;                                                                            // PGCLOS
  virtual void setPrompting(bool on) = 0;                                                              // PGASK
  virtual void erase() = 0;                                                                            // PGERAS
  virtual void beginBuffer() = 0;                                                                      // PGBBUF
  virtual void endBuffer() = 0;                                                                        // PGEBUF
  virtual void setColourRepresentation(int32_t index, float red, float green, float blue) = 0;         // PGSCR
  virtual void queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) = 0;                 // PGQVSZ
  virtual void setViewportInches(float x1, float x2, float y1, float y2) = 0;                          // PGVSIZ
  virtual void setWindowEqualScales(float x1, float x2, float y1, float y2) = 0;                       // PGWNAD
  virtual void queryWindow(float& x1, float& x2, float& y1, float& y2) = 0;                            // PGQWIN
  virtual void move(float x, float y) = 0;                                                             // PGMOVE
  virtual void draw(float x, float y) = 0;                                                             // PGDRAW
  virtual void point(float x, float y, int32_t symbol) = 0;                                            // PGPT1
  virtual void text(float x, float y, float angle, float justification, const std::string& text) = 0;  // PGPTXT
  virtual void setCharacterHeight(float height) = 0;                                                   // PGSCH
  virtual void setFont(int32_t font) = 0;                                                              // PGSCF
  virtual void setColourIndex(int32_t index) = 0;                                                      // PGSCI
  virtual void setLineStyle(int32_t style) = 0;                                                        // PGSLS
  virtual void setLineWidth(int32_t width) = 0;                                                        // PGSLW
  // PGCURS: x, y give the start position and receive the chosen one; returns the key.
  virtual char readCursor(float& x, float& y) = 0;

  // Window layer: the show-mode request on the current window, and the arrangement of the plot windows.
  virtual void showWindow(int32_t mode) = 0;
  virtual void arrangeWindows(int32_t mode) = 0;
};

// The window-layer requests the plot layer makes.
inline constexpr int32_t kShowRaised = 3;      // map and raise the window
inline constexpr int32_t kShowNotOnTop = 12;   // drop "always on top"
inline constexpr int32_t kArrangeCascade = 6;  // cascade the plot windows

}  // namespace varn
