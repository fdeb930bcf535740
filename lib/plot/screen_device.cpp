// The screen path of the plot layer: device types and colours, pen position and text markup.
#include "plot/screen_device.h"

#include <array>

#include "util/fixed_text.h"

namespace varn {

namespace {

// Stands in until a program installs its screen: no window ever opens.
class NoScreen final : public Screen {
 public:
  int32_t open(const std::string&) override { return 0; }
  void select(int32_t) override {}
  void close() override {}
  void setPrompting(bool) override {}
  void erase() override {}
  void beginBuffer() override {}
  void endBuffer() override {}
  void setColourRepresentation(int32_t, float, float, float) override {}
  void queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) override { x1 = x2 = y1 = y2 = 0.0f; }
  void setViewportInches(float, float, float, float) override {}
  void setWindowEqualScales(float, float, float, float) override {}
  void queryWindow(float& x1, float& x2, float& y1, float& y2) override { x1 = x2 = y1 = y2 = 0.0f; }
  void move(float, float) override {}
  void draw(float, float) override {}
  void point(float, float, int32_t) override {}
  void text(float, float, float, float, const std::string&) override {}
  void setCharacterHeight(float) override {}
  void setFont(int32_t) override {}
  void setColourIndex(int32_t) override {}
  void setLineStyle(int32_t) override {}
  void setLineWidth(int32_t) override {}
  // With no window there is nothing to point at: the cursor loop ends as on "X".
  char readCursor(float&, float&) override { return 'X'; }
  void showWindow(int32_t) override {}
  void arrangeWindows(int32_t) override {}
};

struct Rgb {
  float red, green, blue;
};

// Colour indices 2 to 7 as the plotting library defines them; 0 and 1 (background and
// foreground) depend on the device type.
constexpr std::array<Rgb, 6> kStandardColours{{
    {1.0f, 0.0f, 0.0f},  // 2 red
    {0.0f, 1.0f, 0.0f},  // 3 green
    {0.0f, 0.0f, 1.0f},  // 4 blue
    {0.0f, 1.0f, 1.0f},  // 5 cyan
    {1.0f, 0.0f, 1.0f},  // 6 magenta
    {1.0f, 1.0f, 0.0f},  // 7 yellow
}};

// Both device types are the library's X window; only the colours differ.
constexpr const char* kWindowDevice = "/xw";

}  // namespace

ScreenDevice::ScreenDevice() : screen_(std::make_unique<NoScreen>()) {}

void ScreenDevice::install(std::unique_ptr<Screen> screen) {
  screen_ = screen ? std::move(screen) : std::make_unique<NoScreen>();
  openWindows_ = 0;
}

int32_t ScreenDevice::open(std::string_view device) {
  const std::string_view type = trimRight(device);
  const bool blackOnWhite = type == "/GW";
  if (!blackOnWhite && type != "/CGW") return 0;
  const int32_t id = screen_->open(kWindowDevice);
  if (id <= 0) return id;
  ++openWindows_;
  // A new window prompts before it closes, which would read the console.
  screen_->setPrompting(false);
  const float background = blackOnWhite ? 1.0f : 0.0f;
  const float foreground = 1.0f - background;
  screen_->setColourRepresentation(0, background, background, background);
  screen_->setColourRepresentation(1, foreground, foreground, foreground);
  for (std::size_t i = 0; i < kStandardColours.size(); ++i) {
    const Rgb& c = kStandardColours[i];
    screen_->setColourRepresentation(static_cast<int32_t>(i) + 2, c.red, c.green, c.blue);
  }
  return id;
}

void ScreenDevice::close() {
  if (openWindows_ == 0) return;
  screen_->close();
  --openWindows_;
}

void ScreenDevice::showPage(float x1, float x2, float y1, float y2) {
  float surfaceLeft, surfaceRight, surfaceBottom, surfaceTop;
  screen_->queryViewSurfaceInches(surfaceLeft, surfaceRight, surfaceBottom, surfaceTop);
  screen_->setViewportInches(surfaceLeft, surfaceRight, surfaceBottom, surfaceTop);
  screen_->setWindowEqualScales(x1, x2, y1, y2);
}

float ScreenDevice::pageHeight() {
  float x1, x2, y1, y2;
  screen_->queryWindow(x1, x2, y1, y2);
  return y2 - y1;
}

void ScreenDevice::move(float x, float y) {
  screen_->move(x, y);
  penX_ = x;
  penY_ = y;
}

// The library forgets the pen position after each draw, so every segment starts with a move.
void ScreenDevice::draw(float x, float y) {
  screen_->move(penX_, penY_);
  screen_->draw(x, y);
  penX_ = x;
  penY_ = y;
}

void ScreenDevice::text(float x, float y, float angle, std::string_view text) {
  screen_->text(x, y, angle, 0.0f, literalScreenText(text));
}

void ScreenDevice::forgetRun() {
  openWindows_ = 0;
  penX_ = 0.0f;
  penY_ = 0.0f;
}

ScreenDevice& screenDevice() {
  static ScreenDevice device;
  return device;
}

std::unique_ptr<Screen> makeNoScreen() { return std::make_unique<NoScreen>(); }

std::string literalScreenText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '_' || c == '^' || c == '{' || c == '}') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace varn
