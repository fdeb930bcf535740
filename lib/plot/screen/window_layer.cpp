// The window layer over Xlib: windows found by title, titled, raised, kept above and cascaded.
#include "plot/screen/window_layer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "plot/screen.h"

namespace varn {

namespace {

// The title the graphics library gives every window it opens.
constexpr const char* kLibraryTitle = "giza";
// Cascade: first window's corner and the step between windows, in pixels.
constexpr int kCascadeOrigin = 50;
// Each window found steps the corner down and right, so the third one moved lands at (110, 110).
constexpr int kCascadeStep = 30;
// How long a new window may take to appear on our connection.
constexpr auto kAdoptWait = std::chrono::seconds(2);
// The two-second wait allows about a hundred looks at the window tree.
constexpr auto kAdoptPoll = std::chrono::milliseconds(20);
// Deep enough for a client window inside a window manager's frames.
constexpr int kSearchDepth = 4;

// The connection is kept as void* so that the header needs no Xlib; it is cast back here.
Display* asDisplay(void* display) { return static_cast<Display*>(display); }

// Windows of other programs can vanish while we look at them; such errors are expected here and
// only here, so the handler is in place for the span of one request.
class IgnoreXErrors {
 public:
  // The first sync sends errors from earlier requests to the previous handler, so only this span's
  // errors are dropped.
  explicit IgnoreXErrors(Display* display) : display_(display) {
    XSync(display_, False);
    previous_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  // Syncing before the handler is restored makes the errors of requests made in the span arrive
  // while they are still ignored.
  ~IgnoreXErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoreXErrors(const IgnoreXErrors&) = delete;
  IgnoreXErrors& operator=(const IgnoreXErrors&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_;
};

// A window with no name, or one that vanished, gives "", which never matches a title searched for.
std::string windowName(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return {};
  std::string text(name);
  XFree(name);
  return text;
}

// False when _NET_WM_PID is missing or is not a single 32-bit value; Xlib hands 32-bit items back
// as longs, hence the unsigned long read.
bool ownedByThisProcess(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr) {
    return false;
  }
  const bool ours =
      format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(getpid());
  XFree(data);
  return ours;
}

// Depth first from `window`: a matching child is kept and still searched below, down to `depth`
// levels (four from the root with kSearchDepth).
void collect(Display* display, Window window, int depth, const std::string& name, bool ours,
             std::vector<unsigned long>& found) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // A window that went away mid-search simply adds nothing.
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return;
  for (unsigned int i = 0; i < count; ++i) {
    const Window child = children[i];
    if (windowName(display, child) == name && (!ours || ownedByThisProcess(display, child))) found.push_back(child);
    if (depth > 1) collect(display, child, depth - 1, name, ours, found);
  }
  if (children) XFree(children);
}

}  // namespace

WindowLayer::WindowLayer(std::string program) : program_(std::move(program)) {}

WindowLayer::~WindowLayer() {
  if (display_) XCloseDisplay(asDisplay(display_));
}

// Only one attempt is made: after a failed XOpenDisplay every request finds no display and does
// nothing.
bool WindowLayer::connect() {
  if (!triedToConnect_) {
    triedToConnect_ = true;
    display_ = XOpenDisplay(nullptr);
  }
  return display_ != nullptr;
}

// Callers must have connected first; display_ is used unchecked.
std::vector<unsigned long> WindowLayer::windowsNamed(const std::string& name, bool ours) {
  Display* display = asDisplay(display_);
  std::vector<unsigned long> found;
  IgnoreXErrors guard(display);
  collect(display, DefaultRootWindow(display), kSearchDepth, name, ours, found);
  return found;
}

void WindowLayer::beforeOpen() {
  before_.clear();
  // before_ stays empty with no display, and adopt then returns "" at once.
  if (connect()) before_ = windowsNamed(kLibraryTitle, false);
}

std::string WindowLayer::adopt(int32_t id) {
  if (!connect()) return {};
  Display* display = asDisplay(display_);
  Window window = 0;
  const auto deadline = std::chrono::steady_clock::now() + kAdoptWait;
  // Any library-titled window not in before_ is taken; if several appear, the last in search order
  // wins.
  while (window == 0 && std::chrono::steady_clock::now() < deadline) {
    for (unsigned long candidate : windowsNamed(kLibraryTitle, false)) {
      if (std::find(before_.begin(), before_.end(), candidate) == before_.end()) window = candidate;
    }
    if (window == 0) std::this_thread::sleep_for(kAdoptPoll);
  }
  if (window == 0) return {};

  // n is one more than the windows adopted so far, so the third adopted is "<program> plot 3"; a
  // window never found does not take a number.
  const std::string title = program_ + " plot " + std::to_string(openingOrder_.size() + 1);
  {
    // The new title takes the window out of later library-title searches, and the PID property
    // lets find, which searches only our own windows, see it even where the library set none.
    IgnoreXErrors guard(display);
    XStoreName(display, window, title.c_str());
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
  }
  // Keyed by the library's window id, which show and arrange receive.
  titles_[id] = title;
  openingOrder_.push_back(id);
  keepAbove(window, true);
  return title;
}

// 0 for an id never adopted, no display, or a window no longer present; otherwise the first window
// of that title owned by this process.
unsigned long WindowLayer::find(int32_t id) {
  const auto title = titles_.find(id);
  if (title == titles_.end() || !connect()) return 0;
  const std::vector<unsigned long> found = windowsNamed(title->second, true);
  return found.empty() ? 0 : found.front();
}

// Asks the window manager, the way it expects to be asked for a mapped window.
void WindowLayer::keepAbove(unsigned long window, bool above) {
  // Called only after find or adopt found the window, so the display is open.
  Display* display = asDisplay(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = above ? 1 : 0;  // add or remove
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
  event.xclient.data.l[3] = 1;  // a request from an ordinary application
  IgnoreXErrors guard(display);
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Modes other than 3 and 12 do nothing but still count as found.
bool WindowLayer::show(int32_t id, int32_t mode) {
  const Window window = find(id);
  if (window == 0) return false;
  Display* display = asDisplay(display_);
  if (mode == kShowRaised) {
    IgnoreXErrors guard(display);
    XMapRaised(display, window);
  } else if (mode == kShowNotOnTop) {
    keepAbove(window, false);
  }
  return true;
}

// moved counts only windows still found, so closed ones leave no gap in the cascade.
int WindowLayer::arrange(int32_t mode) {
  if (mode != kArrangeCascade) return 0;
  int moved = 0;
  for (int32_t id : openingOrder_) {
    const Window window = find(id);
    if (window == 0) continue;
    const int offset = kCascadeOrigin + kCascadeStep * moved;
    IgnoreXErrors guard(asDisplay(display_));
    XMoveWindow(asDisplay(display_), window, offset, offset);
    ++moved;
  }
  return moved;
}

}  // namespace varn
