// The real screen: the giza graphics library's X window device with our window layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plot/screen.h"

namespace varn {

// The giza libraries are loaded from the screen module when the first window is opened; a module
// that cannot be loaded leaves the device unavailable, as a screen that cannot be opened does.
// program names the windows ("KELDRAN plot 1", ...). When callLog is given, every call is
// appended to it as a line of text (it must outlive the screen).
std::unique_ptr<Screen> makeGizaScreen(const std::string& program, std::vector<std::string>* callLog = nullptr);

}  // namespace varn
