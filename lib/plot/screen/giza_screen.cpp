// The screen on giza's PGPLOT interface: each call passed on, window requests to the window layer,
// and an optional log of the calls. Built as a module of its own, so that a run that never opens a
// window does not load the graphics libraries.
#include <cpgplot.h>
#include <giza-shared.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "plot/screen.h"
#include "plot/screen/screen_module.h"
#include "plot/screen/window_layer.h"

namespace varn {

namespace {

// giza reports the mouse buttons as upper-case letters (left "A", middle "D", right "X"). The cursor
// mode reads "D" as height and "A" as location, and its help line asks for the left button for the
// height, the right for the location; the middle button ends it, as an X server reports no "both
// buttons". Keys typed in the window come as typed (lower case for the plain keys) and pass unchanged.
char buttonKey(char key) {
  switch (key) {
    case GIZA_LEFT_CLICK: return 'D';
    case GIZA_RIGHT_CLICK: return 'A';
    case GIZA_MIDDLE_CLICK: return 'X';
    default: return key;
  }
}

class GizaScreen final : public Screen {
 public:
  GizaScreen(const std::string& program, std::vector<std::string>* log) : windows_(program), log_(log) {}

  int32_t open(const std::string& device) override {
    windows_.beforeOpen();
    const int32_t id = cpgopen(device.c_str());
    std::string title;
    if (id > 0) {
      current_ = id;
      title = windows_.adopt(id);
    }
    if (log_) log("open " + device + " -> " + std::to_string(id) + (title.empty() ? "" : " [" + title + "]"));
    return id;
  }

  void select(int32_t id) override {
    cpgslct(id);
    current_ = id;
    if (log_) log("select " + std::to_string(id));
  }

  void close() override {
    cpgclos();
    if (log_) log("close");
  }

  void setPrompting(bool on) override {
    cpgask(on ? 1 : 0);
    if (log_) log(on ? "ask on" : "ask off");
  }

  void erase() override {
    cpgeras();
    if (log_) log("erase");
  }

  void beginBuffer() override {
    cpgbbuf();
    if (log_) log("bbuf");
  }

  void endBuffer() override {
    cpgebuf();
    if (log_) log("ebuf");
  }

  void setColourRepresentation(int32_t index, float red, float green, float blue) override {
    cpgscr(index, red, green, blue);
    if (log_) log("scr " + std::to_string(index) + numbers({red, green, blue}));
  }

  void queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) override {
    constexpr int kInches = 1;
    cpgqvsz(kInches, &x1, &x2, &y1, &y2);
    if (log_) log("qvsz ->" + numbers({x1, x2, y1, y2}));
  }

  void setViewportInches(float x1, float x2, float y1, float y2) override {
    cpgvsiz(x1, x2, y1, y2);
    if (log_) log("vsiz" + numbers({x1, x2, y1, y2}));
  }

  void setWindowEqualScales(float x1, float x2, float y1, float y2) override {
    cpgwnad(x1, x2, y1, y2);
    if (log_) log("wnad" + numbers({x1, x2, y1, y2}));
  }

  void queryWindow(float& x1, float& x2, float& y1, float& y2) override {
    cpgqwin(&x1, &x2, &y1, &y2);
    if (log_) log("qwin ->" + numbers({x1, x2, y1, y2}));
  }

  void move(float x, float y) override {
    cpgmove(x, y);
    if (log_) log("move" + numbers({x, y}));
  }

  void draw(float x, float y) override {
    cpgdraw(x, y);
    if (log_) log("draw" + numbers({x, y}));
  }

  void point(float x, float y, int32_t symbol) override {
    cpgpt1(x, y, symbol);
    if (log_) log("pt1" + numbers({x, y}) + " " + std::to_string(symbol));
  }

  void text(float x, float y, float angle, float justification, const std::string& text) override {
    cpgptxt(x, y, angle, justification, text.c_str());
    if (log_) log("ptxt" + numbers({x, y, angle, justification}) + " [" + text + "]");
  }

  void setCharacterHeight(float height) override {
    cpgsch(height);
    if (log_) log("sch" + numbers({height}));
  }

  void setFont(int32_t font) override {
    cpgscf(font);
    if (log_) log("scf " + std::to_string(font));
  }

  void setColourIndex(int32_t index) override {
    cpgsci(index);
    if (log_) log("sci " + std::to_string(index));
  }

  void setLineStyle(int32_t style) override {
    cpgsls(style);
    if (log_) log("sls " + std::to_string(style));
  }

  void setLineWidth(int32_t width) override {
    cpgslw(width);
    if (log_) log("slw " + std::to_string(width));
  }

  // The library's status result is 0 on success, unlike the interface it copies, so it is not used.
  char readCursor(float& x, float& y) override {
    char key = 0;
    cpgcurs(&x, &y, &key);
    // A read that brings no key back (the window went away) ends the cursor loop like "X".
    key = key == 0 ? 'X' : buttonKey(key);
    if (log_) log(std::string("curs -> ") + key);
    return key;
  }

  void showWindow(int32_t mode) override {
    const bool found = windows_.show(current_, mode);
    if (log_) log("show " + std::to_string(mode) + (found ? "" : " (no window)"));
  }

  void arrangeWindows(int32_t mode) override {
    const int moved = windows_.arrange(mode);
    if (log_) log("arrange " + std::to_string(mode) + " (" + std::to_string(moved) + " moved)");
  }

 private:
  void log(const std::string& line) { log_->push_back(line); }

  static std::string numbers(std::initializer_list<float> values) {
    std::string out;
    char buffer[32];
    for (float v : values) {
      std::snprintf(buffer, sizeof buffer, " %g", static_cast<double>(v));
      out += buffer;
    }
    return out;
  }

  WindowLayer windows_;
  std::vector<std::string>* log_;
  int32_t current_ = 0;
};

}  // namespace

}  // namespace varn

// The module's one entry point, looked up by name when the programs load it (screen_module.h).
extern "C" varn::Screen* varnMakeGizaScreen(const char* program, std::vector<std::string>* callLog) {
  return new varn::GizaScreen(program, callLog);
}

// The loader calls the entry through MakeScreenFunction: the two must not drift apart.
static_assert(std::is_same_v<decltype(&varnMakeGizaScreen), varn::MakeScreenFunction>);
