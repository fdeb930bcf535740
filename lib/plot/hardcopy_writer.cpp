// What every hardcopy form shares: the pen written only on change, the choice of form, the line rule.
#include "plot/hardcopy_writer.h"

#include "plot/hpgl_writer.h"
#include "plot/pen.h"
#include "plot/postscript_writer.h"
#include "util/fixed_text.h"

namespace varn {

// Each attribute is compared with what was written last, and only changes are emitted, so a
// repeated PLTPEN adds nothing to the file. last is updated before the command is written.
void HardcopyWriter::pen(std::string& out, PenMemory& last, const Pen& pen) const {
  if (pen.colour != last.colour) {
    last.colour = pen.colour;
    colour(out, pen.colour);
  }
  // The bool becomes 0 or 1 so it compares with the integer kept in last.
  const int32_t wide = pen.wide ? 1 : 0;
  if (wide != last.wide) {
    last.wide = wide;
    width(out, pen.wide);
  }
  if (pen.style != last.style) {
    last.style = pen.style;
    style(out, pen.style);
  }
}

// Hands each step to the form's own virtual commands. A Dot ignores its point and marks where the
// pen stands.
void HardcopyWriter::steps(std::string& out, std::span<const DeviceStep> steps) const {
  for (const DeviceStep& step : steps) {
    switch (step.action) {
      case PenAction::Move: move(out, step.to); break;
      case PenAction::Draw: draw(out, step.to); break;
      case PenAction::Dot: dot(out); break;
      case PenAction::Stroke: stroke(out); break;
    }
  }
}

// Function-local statics are built on the first call and live for the run, so the returned pointer
// stays valid. The colour forms differ only in their Colours argument.
const HardcopyWriter* hardcopyWriter(std::string_view option) {
  static const HpglWriter hpgl;
  static const PostScriptWriter postScript(PostScriptWriter::Colours::Black);
  static const EpsWriter eps(PostScriptWriter::Colours::Black);
  static const PostScriptWriter colourPostScript(PostScriptWriter::Colours::Rgb);
  static const EpsWriter colourEps(PostScriptWriter::Colours::Rgb);
  if (option == "A") return &hpgl;
  if (option == "B") return &postScript;
  if (option == "C") return &eps;
  if (option == "D") return &colourPostScript;
  if (option == "E") return &colourEps;
  return nullptr;
}

namespace {

constexpr std::size_t kHardcopyLineLength = 255;

void appendOneLine(std::string& out, std::string_view line) {
  // A single carriage return just before the line end is dropped, as from a CR LF line end.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The line is cut first, then trailing blanks are removed. A line with blanks in columns 250 to
  // 255 therefore ends shorter than 255.
  line = trimRight(line.substr(0, kHardcopyLineLength));
  // An empty line is written as one blank, so no line of the file is empty.
  out.append(line.empty() ? std::string_view(" ") : line);
  out.push_back('\n');
}

}  // namespace

void appendHardcopyLine(std::string& out, std::string_view text) {
  // Each piece before a newline becomes its own line. "a\nb" gives "a" and "b", and "a\n" gives
  // "a" and then a blank line.
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    appendOneLine(out, text.substr(0, end));
  }
  appendOneLine(out, text);
}

}  // namespace varn
