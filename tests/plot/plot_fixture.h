// A fresh run for each plot test, working in a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plot/recording_screen.h"
#include "plot/screen_device.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"

namespace varn::test {

// The lines of a text, each ended by '\n', as hardcopy writers append them.
inline std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    lines.emplace_back(text.substr(0, end));
  }
  return lines;
}

class PlotTest : public FreshRunTest {
 protected:
  PlotTest() : cwd_(dir.path()) {}
  ~PlotTest() override { screenDevice().install(nullptr); }

  // Screen calls go to `calls` from here on.
  RecordingScreen& useRecordingScreen() {
    auto screen = std::make_unique<RecordingScreen>(calls);
    RecordingScreen& ref = *screen;
    screenDevice().install(std::move(screen));
    return ref;
  }

  TempDir dir;
  std::vector<std::string> calls;

 private:
  WorkingDirectory cwd_;
};

}  // namespace varn::test
