// Text on the screen and as HP-GL label or PostScript show commands.
#include "plot/plot_text.h"

#include <algorithm>

#include "plot/float_to_int.h"
#include "plot/primitives.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"
#include "util/control_characters.h"
#include "util/degree_trig.h"
#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn {

namespace {

constexpr std::size_t kMaxPostScriptText = 128;
constexpr char kLabelTerminator = '\x03';
constexpr int32_t kScreenTextWidth = 1;
constexpr int32_t kScreenFont = 2;

bool parenthesesBalance(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

std::vector<std::string> hpglText(const PlotDevice& dev, float size, float angle, std::string_view text) {
  const float width = size * 17.0f / dev.HCXL;
  const float height = 1.48f * width;
  std::vector<std::string> lines;
  lines.push_back(fmt::write("(A,2F8.5)", {"DI", double{COSD(angle)}, double{SIND(angle)}}));
  lines.push_back(fmt::write("(A,2F8.5)", {"SI", double{width}, double{height}}));
  lines.push_back(fmt::write("(3A)", {"LB", blankControlCharacters(text), std::string_view(&kLabelTerminator, 1)}));
  return lines;
}

std::vector<std::string> postScriptText(const PlotDevice& dev, float size, float angle, std::string_view text) {
  const std::size_t length = std::clamp<std::size_t>(text.size(), 1, kMaxPostScriptText);
  const int32_t fontSize = truncToInt(size * 5530.0f / dev.HCXL);
  const int32_t rotation = roundToInt(angle);
  std::vector<std::string> lines;
  lines.push_back(fmt::write("(A,I4,A)", {"Cf", fontSize, " sf"}));
  if (rotation != 0) {
    lines.emplace_back("gct");
    lines.push_back(fmt::write("(I4,A)", {rotation, " r"}));
  }
  lines.push_back("(" + postScriptStringBody(fixedText(text, length)) + ") s");
  if (rotation != 0) lines.emplace_back("gr");
  return lines;
}

}  // namespace

std::string postScriptStringBody(std::string_view text) {
  const bool escapeParentheses = !parenthesesBalance(text);
  std::string out;
  out.reserve(text.size());
  for (char c : blankControlCharacters(text)) {
    if (c == '\\' || (escapeParentheses && (c == '(' || c == ')'))) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

std::vector<std::string> textCommands(const PlotDevice& dev, float size, float angle, std::string_view text) {
  return isHpgl(dev) ? hpglText(dev, size, angle, text) : postScriptText(dev, size, angle, text);
}

void PLTTXT(float X, float Y, float SIZE, float ANGLE, std::string_view TEXT) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    const float height = SIZE * 72.0f / screen.pageHeight();
    screen.setLineWidth(kScreenTextWidth);
    screen.setFont(kScreenFont);
    screen.setCharacterHeight(height);
    screen.text(X, Y, ANGLE, TEXT);
  }
  PLTMOV(X, Y);
  if (!isRecording(dev)) return;
  for (const std::string& line : textCommands(dev, SIZE, ANGLE, TEXT)) writeScratch(line);
}

}  // namespace varn
