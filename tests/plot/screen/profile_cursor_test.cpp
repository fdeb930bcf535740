// The profile plot's cursor read-outs in a real window, driven by xdotool's keys or mouse buttons: the
// location and height written beside the cursor on the screen and into the PostScript page, the help
// line on the screen only.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "plot/axes.h"
#include "support/external_tools.h"
#include "support/program_session.h"
#include "support/screen_pixels.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace varn {
namespace {

using test::FrameBox;
using test::PageRect;
using test::XwdImage;

constexpr const char* kTitle = "PRFPLT plot 1";
constexpr const char* kHardcopyQuestion = "Do you want hardcopy of this plot (Y,<N>)";

// Where the keys are typed: "w" at the first page point, "h" at the second.
constexpr double kLocationX = 8.0, kLocationY = 3.0;
constexpr double kHeightX = 2.5, kHeightY = 6.0;

// Under the frame, clear of the axis label: only the help line is drawn here.
constexpr PageRect kHelpLine{3.0, -0.98, 7.0, -0.87};
// The location read-out runs upward from the point, the height read-out to its right; both keep
// clear of the "+" marked at the point itself.
constexpr PageRect kLocationText{kLocationX - 0.1, kLocationY + 0.5, kLocationX + 0.1, kLocationY + 0.9};
constexpr PageRect kHeightText{kHeightX + 0.5, kHeightY - 0.06, kHeightX + 1.1, kHeightY + 0.04};

struct CursorCase {
  const char* name;
  float xLow, xHigh, yLow, yHigh;  // typed as the plot's range and revised Y limits
  bool exponentForm;               // both read-outs beyond the fixed form's range
  bool buttons;                    // mouse buttons (right, left, middle) instead of the keys w, h and x
};

void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }

class ProfileCursor : public test::ScreenTest, public ::testing::WithParamInterface<CursorCase> {};

// The two texts of 11 characters in the page, in order, with whether each is turned by 90 degrees.
struct Readout {
  std::string text;
  bool turned;
};

std::vector<Readout> readouts(const std::string& postScript) {
  std::vector<Readout> found;
  std::istringstream lines(postScript);
  std::string previous;
  for (std::string line; std::getline(lines, line); previous = line) {
    if (line.size() == 15 && line.starts_with("(") && line.ends_with(") s")) {
      found.push_back(Readout{line.substr(1, 11), previous == "  90 r"});
    }
  }
  return found;
}

// The world value at a page point along an axis laid out for the plotted range, and how far two
// pixels of cursor position move it.
struct WorldValue {
  double value, tolerance;
};

WorldValue world(Axis axis, float low, float high, double page, double pagePerPixel) {
  const AxisLayout layout = axisLayout(axis, low, high);
  const double perPage = (layout.high - layout.low) / (axis == Axis::X ? 12.5 : 7.5);
  return WorldValue{layout.low + page * perPage, 2.0 * pagePerPixel * perPage};
}

// " 1.2345E+05" or "   123.4567": the point and the exponent where the two layouts put them.
void expectReadout(const std::string& text, bool exponentForm, const WorldValue& expected) {
  ASSERT_EQ(text.size(), 11u);
  if (exponentForm) {
    EXPECT_TRUE(text[2] == '.' && text[7] == 'E') << "[" << text << "]";
  } else {
    EXPECT_TRUE(text[6] == '.' && text.find('E') == std::string::npos) << "[" << text << "]";
  }
  EXPECT_NEAR(std::stod(text), expected.value, expected.tolerance) << text;
}

std::string number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Whether the window shows the frame and, in the page rectangle, something drawn.
bool showsIn(const XwdImage& image, const PageRect& rect) {
  const std::optional<FrameBox> frame = test::findFrame(image);
  return frame && test::anyPixelIn(image, *frame, rect, test::dark);
}

TEST_P(ProfileCursor, ReadoutsOnTheScreenAndInTheHardcopy) {
  const CursorCase& c = GetParam();
  test::TempDir dir;
  const std::string where = dir.path().string();
  // Range asked first (2), "+" markers (4), cursor read-out (8).
  test::ProgramSession plot("prfplt_harness", {"optionBits=14"}, where);
  // Window A, PostScript hardcopy; the range, then revised Y limits.
  plot.send("A\nY\nB\n" + number(c.xLow) + " " + number(c.xHigh) + "\nR\n" + number(c.yLow) + " " + number(c.yHigh) +
            "\n");
  // The plot is complete once the help line is there: it is drawn just before the cursor is read.
  const XwdImage before =
      XwdImage::captureWhen(kTitle, where, [](const XwdImage& image) { return showsIn(image, kHelpLine); });
  const std::optional<FrameBox> frame = test::findFrame(before);
  ASSERT_TRUE(frame.has_value() && showsIn(before, kHelpLine)) << "no frame with the help line under it in the window";

  // Keys go to the focused window; without a window manager nobody else gives it the focus. Each
  // cursor read puts the pointer back where the last one ended and drops events that came before it,
  // so a key is sent only once the previous one has been drawn and the program has had time to wait
  // for the next: under load the program can lag far behind xdotool.
  const auto at = [&](double x, double y) {
    return std::vector<std::string>{
        "sleep", "0.3", "mousemove", "--window", "%1", std::to_string(frame->px(x)), std::to_string(frame->py(y)),
        "sleep", "0.5"};
  };
  const auto press = [&](const char* key, const char* button) {
    return c.buttons ? std::vector<std::string>{"click", button} : std::vector<std::string>{"key", key};
  };
  const auto send = [&](std::vector<std::string> move, const std::vector<std::string>& key) {
    std::vector<std::string> typing{"xdotool", "search", "--sync", "--name", kTitle, "windowfocus", "--sync", "%1"};
    typing.insert(typing.end(), move.begin(), move.end());
    typing.insert(typing.end(), key.begin(), key.end());
    EXPECT_EQ(test::runTool(typing, where).status, 0);
  };
  const auto waitUntilShown = [&](const PageRect& rect) {
    XwdImage::captureWhen(kTitle, where, [&](const XwdImage& image) { return showsIn(image, rect); });
  };
  send(at(kLocationX, kLocationY), press("w", "3"));
  waitUntilShown(kLocationText);
  send(at(kHeightX, kHeightY), press("h", "1"));
  waitUntilShown(kHeightText);
  send({"sleep", "0.3"}, press("x", "2"));
  ASSERT_TRUE(plot.waitFor(kHardcopyQuestion)) << plot.out();
  const XwdImage after = XwdImage::captureWhen(kTitle, where, [](const XwdImage& image) {
    return showsIn(image, kLocationText) && showsIn(image, kHeightText);
  });
  plot.send("Y\n\n");
  const test::ProgramResult run = plot.finish();
  ASSERT_EQ(run.status, 0) << run.out << run.err;

  for (const auto& [name, rect] : {std::pair{"location", kLocationText}, std::pair{"height", kHeightText}}) {
    EXPECT_FALSE(test::anyPixelIn(before, *frame, rect, test::dark)) << name << " text before its key";
    EXPECT_TRUE(test::anyPixelIn(after, *frame, rect, test::dark)) << name << " text missing on the screen";
  }
  EXPECT_TRUE(test::anyPixelIn(after, *frame, kHelpLine, test::dark));

  const std::string page = dir.read("TEST.PS");
  EXPECT_EQ(page.find("Mouse (keyboard)"), std::string::npos);
  const std::vector<Readout> texts = readouts(page);
  ASSERT_EQ(texts.size(), 2u) << page;
  const double pagePerPixel = 1.0 / frame->pixelsPerPageUnit();
  EXPECT_TRUE(texts[0].turned);
  expectReadout(texts[0].text, c.exponentForm, world(Axis::X, c.xLow, c.xHigh, kLocationX, pagePerPixel));
  EXPECT_FALSE(texts[1].turned);
  expectReadout(texts[1].text, c.exponentForm, world(Axis::Y, c.yLow, c.yHigh, kHeightY, pagePerPixel));
}

INSTANTIATE_TEST_SUITE_P(Forms, ProfileCursor,
                         ::testing::Values(CursorCase{"FixedForm", 0.0f, 100.0f, 0.0f, 1000.0f, false, false},
                                           // Location above 100000, height below 0.1.
                                           CursorCase{"ExponentForm", 0.0f, 200000.0f, 0.0f, 0.1f, true, false},
                                           // As the help line says: left for the height, right for
                                           // the location, the middle button to end.
                                           CursorCase{"MouseButtons", 0.0f, 100.0f, 0.0f, 1000.0f, false, true}),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varn
