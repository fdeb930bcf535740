// The recording screen: each call becomes one line of the test's log.
#include "plot/recording_screen.h"

#include <charconv>

namespace varn::test {

// std::to_chars with no format or precision writes the shortest text that reads back as the same
// float, for example 12.5f gives "12.5" and 1.0f gives "1". It writes no terminator, so the string
// is built from the range that ends at ptr.
std::string logNumber(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

namespace {

// Each value gets a leading space, so "vsiz" + numbers({0, 11, 0, 8.5f}) gives "vsiz 0 11 0 8.5";
// an empty list adds nothing.
std::string numbers(std::initializer_list<float> values) {
  std::string out;
  for (float v : values) out += " " + logNumber(v);
  return out;
}

}  // namespace

int32_t RecordingScreen::open(const std::string& device) {
  // An identifier is used up only when openResult is positive. A failed open logs and returns
  // openResult itself, for example "open /xw -> 0", and the next successful open still gets the
  // next number.
  const int32_t id = openResult > 0 ? nextId_++ : openResult;
  add("open " + device + " -> " + std::to_string(id));
  return id;
}

void RecordingScreen::select(int32_t id) { add("select " + std::to_string(id)); }
void RecordingScreen::close() { add("close"); }
void RecordingScreen::setPrompting(bool on) { add(on ? "ask on" : "ask off"); }
void RecordingScreen::erase() { add("erase"); }
void RecordingScreen::beginBuffer() { add("bbuf"); }
void RecordingScreen::endBuffer() { add("ebuf"); }

void RecordingScreen::setColourRepresentation(int32_t index, float red, float green, float blue) {
  add("scr " + std::to_string(index) + numbers({red, green, blue}));
}

// The surface is always 11 by 8.5 inches, so any viewport the plot layer sets from it is logged as
// "vsiz 0 11 0 8.5".
void RecordingScreen::queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) {
  x1 = 0.0f;
  x2 = 11.0f;
  y1 = 0.0f;
  y2 = 8.5f;
  add("qvsz");
}

void RecordingScreen::setViewportInches(float x1, float x2, float y1, float y2) {
  add("vsiz" + numbers({x1, x2, y1, y2}));
}

// The window is kept so that queryWindow hands back the last one set. Before any call it answers 0
// to 1 on both axes.
void RecordingScreen::setWindowEqualScales(float x1, float x2, float y1, float y2) {
  window_[0] = x1;
  window_[1] = x2;
  window_[2] = y1;
  window_[3] = y2;
  add("wnad" + numbers({x1, x2, y1, y2}));
}

void RecordingScreen::queryWindow(float& x1, float& x2, float& y1, float& y2) {
  x1 = window_[0];
  x2 = window_[1];
  y1 = window_[2];
  y2 = window_[3];
  add("qwin");
}

void RecordingScreen::move(float x, float y) { add("move" + numbers({x, y})); }
void RecordingScreen::draw(float x, float y) { add("draw" + numbers({x, y})); }

void RecordingScreen::point(float x, float y, int32_t symbol) {
  add("pt1" + numbers({x, y}) + " " + std::to_string(symbol));
}

void RecordingScreen::text(float x, float y, float angle, float justification, const std::string& text) {
  add("ptxt" + numbers({x, y, angle, justification}) + " [" + text + "]");
}

void RecordingScreen::setCharacterHeight(float height) { add("sch" + numbers({height})); }
void RecordingScreen::setFont(int32_t font) { add("scf " + std::to_string(font)); }
void RecordingScreen::setColourIndex(int32_t index) { add("sci " + std::to_string(index)); }
void RecordingScreen::setLineStyle(int32_t style) { add("sls " + std::to_string(style)); }
void RecordingScreen::setLineWidth(int32_t width) { add("slw " + std::to_string(width)); }

// x and y are left as they came in, so the cursor "moves" nowhere. The log records the starting
// position, and every read ends with the key 'X'.
char RecordingScreen::readCursor(float& x, float& y) {
  add("curs" + numbers({x, y}));
  return 'X';
}

void RecordingScreen::showWindow(int32_t mode) { add("show " + std::to_string(mode)); }
void RecordingScreen::arrangeWindows(int32_t mode) { add("arrange " + std::to_string(mode)); }

}  // namespace varn::test
