// A fresh run for each plot test, working in a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plot/recording_screen.h"
#include "plot/screen_device.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"

namespace varn::test {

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
