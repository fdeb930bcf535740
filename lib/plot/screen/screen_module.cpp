// The screen as the programs install it: the giza-backed module is loaded when a window is first
// opened, so that runs that only read, compute and write files start without the graphics
// libraries (X11, cairo, fonts), which take longer to load than many a whole run.
#include "plot/screen/screen_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "plot/screen.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

constexpr const char* kModuleName = "varn_screen.so";

// Opens the module once for the process and keeps it: the screen it makes lives until exit. When
// no path gives it, `why` holds each path's reason in turn, separated by "; ".
MakeScreenFunction loadModule(std::string& why) {
  const auto failed = [&why](const std::string& reason) { why += (why.empty() ? "" : "; ") + reason; };
  for (const std::string& path : screenModulePaths()) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      failed(dlerror());
      continue;
    }
    if (void* entry = dlsym(module, kMakeScreenSymbol)) return reinterpret_cast<MakeScreenFunction>(entry);
    failed(path + ": no " + kMakeScreenSymbol);
    dlclose(module);
  }
  return nullptr;
}

// Passes every call to the module's screen once a window has been asked for. Before that, and
// when the module cannot be loaded, the calls go to the stand-in with no screen: opening fails as an
// unavailable device does, and the other requests do nothing.
class LoadOnOpenScreen final : public Screen {
 public:
  LoadOnOpenScreen(std::string program, std::vector<std::string>* log) : program_(std::move(program)), log_(log) {}

  int32_t open(const std::string& device) override {
    if (!triedToLoad_) load();
    return screen_->open(device);
  }
  void select(int32_t id) override { screen_->select(id); }
  void close() override { screen_->close(); }
  void setPrompting(bool on) override { screen_->setPrompting(on); }
  void erase() override { screen_->erase(); }
  void beginBuffer() override { screen_->beginBuffer(); }
  void endBuffer() override { screen_->endBuffer(); }
  void setColourRepresentation(int32_t index, float red, float green, float blue) override {
    screen_->setColourRepresentation(index, red, green, blue);
  }
  void queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) override {
    screen_->queryViewSurfaceInches(x1, x2, y1, y2);
  }
  void setViewportInches(float x1, float x2, float y1, float y2) override {
    screen_->setViewportInches(x1, x2, y1, y2);
  }
  void setWindowEqualScales(float x1, float x2, float y1, float y2) override {
    screen_->setWindowEqualScales(x1, x2, y1, y2);
  }
  void queryWindow(float& x1, float& x2, float& y1, float& y2) override { screen_->queryWindow(x1, x2, y1, y2); }
  void move(float x, float y) override { screen_->move(x, y); }
  void draw(float x, float y) override { screen_->draw(x, y); }
  void point(float x, float y, int32_t symbol) override { screen_->point(x, y, symbol); }
  void text(float x, float y, float angle, float justification, const std::string& text) override {
    screen_->text(x, y, angle, justification, text);
  }
  void setCharacterHeight(float height) override { screen_->setCharacterHeight(height); }
  void setFont(int32_t font) override { screen_->setFont(font); }
  void setColourIndex(int32_t index) override { screen_->setColourIndex(index); }
  void setLineStyle(int32_t style) override { screen_->setLineStyle(style); }
  void setLineWidth(int32_t width) override { screen_->setLineWidth(width); }
  char readCursor(float& x, float& y) override { return screen_->readCursor(x, y); }
  void showWindow(int32_t mode) override { screen_->showWindow(mode); }
  void arrangeWindows(int32_t mode) override { screen_->arrangeWindows(mode); }

 private:
  void load() {
    triedToLoad_ = true;
    std::string why;
    if (MakeScreenFunction make = loadModule(why)) {
      if (Screen* made = make(program_.c_str(), log_)) screen_.reset(made);
    } else {
      std::fprintf(stderr, "The screen module could not be loaded: %s\n", why.c_str());
    }
  }

  std::string program_;
  std::vector<std::string>* log_;
  std::unique_ptr<Screen> screen_ = makeNoScreen();
  bool triedToLoad_ = false;
};

}  // namespace

std::vector<std::string> screenModulePaths() {
  std::vector<std::string> paths;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) paths.push_back((program.parent_path() / kModuleName).string());
  paths.push_back(VARN_SCREEN_MODULE);
  return paths;
}

std::unique_ptr<Screen> makeGizaScreen(const std::string& program, std::vector<std::string>* callLog) {
  return std::make_unique<LoadOnOpenScreen>(program, callLog);
}

}  // namespace varn
