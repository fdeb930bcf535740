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

namespace varn {

namespace {

constexpr const char* kModuleName = "varn_screen.so";

// Opens the module once for the process and keeps it: the screen it makes lives until exit.
MakeScreenFunction loadModule(std::string& why) {
  for (const std::string& path : screenModulePaths()) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      why = dlerror();
      continue;
    }
    if (void* entry = dlsym(module, kMakeScreenSymbol)) return reinterpret_cast<MakeScreenFunction>(entry);
    why = path + ": no " + kMakeScreenSymbol;
    dlclose(module);
  }
  return nullptr;
}

// Passes every call to the module's screen once a window has been asked for. Before that, and
// when the module cannot be loaded, there is no window: opening fails as an unavailable device
// does, and the other requests do nothing.
class LoadOnOpenScreen final : public Screen {
 public:
  LoadOnOpenScreen(std::string program, std::vector<std::string>* log) : program_(std::move(program)), log_(log) {}

  int32_t open(const std::string& device) override {
    if (!real_ && !triedToLoad_) load();
    return real_ ? real_->open(device) : 0;
  }
  void select(int32_t id) override {
    if (real_) real_->select(id);
  }
  void close() override {
    if (real_) real_->close();
  }
  void setPrompting(bool on) override {
    if (real_) real_->setPrompting(on);
  }
  void erase() override {
    if (real_) real_->erase();
  }
  void beginBuffer() override {
    if (real_) real_->beginBuffer();
  }
  void endBuffer() override {
    if (real_) real_->endBuffer();
  }
  void setColourRepresentation(int32_t index, float red, float green, float blue) override {
    if (real_) real_->setColourRepresentation(index, red, green, blue);
  }
  void queryViewSurfaceInches(float& x1, float& x2, float& y1, float& y2) override {
    if (real_) real_->queryViewSurfaceInches(x1, x2, y1, y2);
  }
  void setViewportInches(float x1, float x2, float y1, float y2) override {
    if (real_) real_->setViewportInches(x1, x2, y1, y2);
  }
  void setWindowEqualScales(float x1, float x2, float y1, float y2) override {
    if (real_) real_->setWindowEqualScales(x1, x2, y1, y2);
  }
  void queryWindow(float& x1, float& x2, float& y1, float& y2) override {
    if (real_) real_->queryWindow(x1, x2, y1, y2);
  }
  void move(float x, float y) override {
    if (real_) real_->move(x, y);
  }
  void draw(float x, float y) override {
    if (real_) real_->draw(x, y);
  }
  void point(float x, float y, int32_t symbol) override {
    if (real_) real_->point(x, y, symbol);
  }
  void text(float x, float y, float angle, float justification, const std::string& text) override {
    if (real_) real_->text(x, y, angle, justification, text);
  }
  void setCharacterHeight(float height) override {
    if (real_) real_->setCharacterHeight(height);
  }
  void setFont(int32_t font) override {
    if (real_) real_->setFont(font);
  }
  void setColourIndex(int32_t index) override {
    if (real_) real_->setColourIndex(index);
  }
  void setLineStyle(int32_t style) override {
    if (real_) real_->setLineStyle(style);
  }
  void setLineWidth(int32_t width) override {
    if (real_) real_->setLineWidth(width);
  }
  // With no window there is nothing to point at: the cursor loop ends as on "X".
  char readCursor(float& x, float& y) override { return real_ ? real_->readCursor(x, y) : 'X'; }
  void showWindow(int32_t mode) override {
    if (real_) real_->showWindow(mode);
  }
  void arrangeWindows(int32_t mode) override {
    if (real_) real_->arrangeWindows(mode);
  }

 private:
  void load() {
    triedToLoad_ = true;
    std::string why;
    if (MakeScreenFunction make = loadModule(why)) {
      real_.reset(make(program_.c_str(), log_));
    } else {
      std::fprintf(stderr, "The screen module could not be loaded: %s\n", why.c_str());
    }
  }

  std::string program_;
  std::vector<std::string>* log_;
  std::unique_ptr<Screen> real_;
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
