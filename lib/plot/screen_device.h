// The plot layer's one path to the screen: device types, colours and the library's quirks are
// dealt with here, so the drawing code states only what it draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "plot/screen.h"

namespace varn {

class ScreenDevice {
 public:
  ScreenDevice();

  // A program installs its real screen at start; until then no window can be opened.
  void install(std::unique_ptr<Screen> screen);

  // Opens a window of device type "/GW" (black on white) or "/CGW" (white on black), trailing
  // blanks ignored. Returns 0 or less when it cannot be opened, another device type included.
  int32_t open(std::string_view device);
  void select(int32_t id) { screen_->select(id); }
  // Closes the current window; without an open window there is nothing to close (the library
  // would complain on standard error).
  void close();
  void setPrompting(bool on) { screen_->setPrompting(on); }
  void erase() { screen_->erase(); }
  void showWindow(int32_t mode) { screen_->showWindow(mode); }
  void arrangeWindows(int32_t mode) { screen_->arrangeWindows(mode); }

  // Makes the page rectangle the window on the whole view surface, with equal scales.
  void showPage(float x1, float x2, float y1, float y2);
  // Height of the page rectangle (the window's y extent).
  float pageHeight();

  void move(float x, float y);
  void draw(float x, float y);
  void point(float x, float y, int32_t symbol) { screen_->point(x, y, symbol); }
  void text(float x, float y, float angle, std::string_view text);
  void setCharacterHeight(float height) { screen_->setCharacterHeight(height); }
  void setFont(int32_t font) { screen_->setFont(font); }
  void setColourIndex(int32_t index) { screen_->setColourIndex(index); }
  void setLineStyle(int32_t style) { screen_->setLineStyle(style); }
  void setLineWidth(int32_t width) { screen_->setLineWidth(width); }
  void beginBuffer() { screen_->beginBuffer(); }
  void endBuffer() { screen_->endBuffer(); }
  char readCursor(float& x, float& y) { return screen_->readCursor(x, y); }

  // A new run (in tests): no window counted as open, the pen position dropped. The installed screen stays.
  void forgetRun();

 private:
  std::unique_ptr<Screen> screen_;
  int32_t openWindows_ = 0;
  float penX_ = 0.0f;
  float penY_ = 0.0f;
};

ScreenDevice& screenDevice();

// The screen that stands in until a program installs its own: no window ever opens, the queries
// answer zeros and the cursor ends at once.
std::unique_ptr<Screen> makeNoScreen();

// The text as the screen library shows it literally: its markup characters escaped.
std::string literalScreenText(std::string_view text);

}  // namespace varn
