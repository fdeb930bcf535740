// A fresh plot layer for each test, working in a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "plot/plot_device.h"
#include "plot/recording_screen.h"
#include "plot/screen_device.h"
#include "support/temp_dir.h"

namespace varn::test {

class PlotTest : public ::testing::Test {
 protected:
  PlotTest() : cwd_(dir.path()) {
    resetPlotLayer();
    resetDialogue();
  }
  ~PlotTest() override {
    screenDevice().install(nullptr);
    resetPlotLayer();
    resetDialogue();
  }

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
