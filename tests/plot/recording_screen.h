// A screen that records every call as a line of text, for tests without a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/screen.h"

namespace varn::test {

class RecordingScreen final : public Screen {
 public:
  // Calls are appended to log, which must outlive the screen. Each open returns the next
  // identifier from 1, or openResult when that is set to 0 or less. The cursor answers "X" where it starts.
  explicit RecordingScreen(std::vector<std::string>& log) : log_(log) {}

  int32_t openResult = 1;

  int32_t open(const std::string& device) override;
  void select(int32_t id) override;
  void close() override;
  void setPrompting(bool on) override;
  void erase() override;
  void beginBuffer() override;
  void endBuffer() override;
  void setColourRepresentation(int32_t index, float red, float green, float blue) override;
  void queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) override;
  void setViewportInches(float x1, float x2, float y1, float y2) override;
  void setWindowEqualScales(float x1, float x2, float y1, float y2) override;
  void queryWindow(float& x1, float& x2, float& y1, float& y2) override;
  void move(float x, float y) override;
  void draw(float x, float y) override;
  void point(float x, float y, int32_t symbol) override;
  void text(float x, float y, float angle, float justification, const std::string& text) override;
  void setCharacterHeight(float height) override;
  void setFont(int32_t font) override;
  void setColourIndex(int32_t index) override;
  void setLineStyle(int32_t style) override;
  void setLineWidth(int32_t width) override;
  char readCursor(float& x, float& y) override;
  void showWindow(int32_t mode) override;
  void arrangeWindows(int32_t mode) override;

 private:
  void add(const std::string& call) { log_.push_back(call); }
  std::vector<std::string>& log_;
  int32_t nextId_ = 1;
  float window_[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};

// A number as the log shows it: the shortest text that reads back as the same float.
std::string logNumber(float value);

}  // namespace varn::test
