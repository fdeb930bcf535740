// PostScript commands through the program's own procedure set, and the file, page and EPS headers.
#include "plot/postscript_writer.h"

#include <algorithm>
#include <array>

#include "plot/device_number.h"
#include "plot/float_to_int.h"
#include "util/control_characters.h"
#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn {

namespace {

// Device units of the page; each coordinate must also keep the blank in front of it in its five
// columns, or two coordinates run together into one word.
constexpr HardcopyWriter::Page kPage{3299, 2549, -999.0f, 9999.0f};

// Colour n writes entry n - 1 through the srgb procedure.
constexpr std::array<std::string_view, 7> kRgbColours{
    " 0.0 0.0 0.0 srgb", " 1.0 0.0 0.0 srgb", " 0.0 0.0 1.0 srgb", " 0.0 1.0 0.0 srgb",
    " 0.8 0.4 0.0 srgb", " 0.8 0.0 0.8 srgb", " 0.0 0.8 0.8 srgb",
};

// Line style n writes entry n - 1 as setdash arguments through sd. Style 1 has an empty dash
// array.
constexpr std::array<std::string_view, 5> kDashes{
    "[] 0 sd", "[8 8] 0 sd", "[32 8] 16 sd", "[16 8] 8 sd", "[32 8 8 8] 16 sd",
};

// text() clamps the text length to between 1 and this many characters.
constexpr std::size_t kMaxText = 128;

// Short names defined in the prolog keep each pen line short. Pen lines use n, m, l and st; text
// uses Cf, sf, s, gct, r and gr.
constexpr std::array<std::string_view, 20> kProcedureSet{
    "/CBf {/Courier-Bold findfont} bind def",
    "/Cf {/Courier findfont} bind def",
    "/ABf {/Arial-Bold findfont} bind def",
    "/Af {/Arial findfont} bind def",
    "/TBf {/TimesNewRoman-Bold findfont} bind def",
    "/Tf {/TimesNewRoman findfont} bind def",
    "/sf {scalefont setfont} bind def",
    "/r {rotate} bind def",
    "/gct {gsave currentpoint transform} bind def",
    "/gr {grestore} bind def",
    "/s {show} bind def",
    "/ms {moveto show} bind def",
    "/m {moveto} bind def",
    "/n {newpath} bind def",
    "/l {lineto} bind def",
    "/st {gsave stroke grestore} bind def",
    "/sd {setdash} bind def",
    "/slw {setlinewidth} bind def",
    "/srgb {setrgbcolor} bind def",
    "/t {translate} bind def",
};

constexpr std::string_view kTrailer = "%%Trailer";

// Written with the first page of a PostScript file and with every EPS file.
void appendProlog(std::vector<std::string>& lines) {
  lines.emplace_back("%%BeginProlog");
  lines.emplace_back("%%BeginResource: procset VARN_plots");
  lines.insert(lines.end(), kProcedureSet.begin(), kProcedureSet.end());
  lines.emplace_back("%%EndResource");
  lines.emplace_back("%%EndProlog");
}

// Each pen line is written in place and returns the end of what it wrote, at most kLongestPenLine
// characters.
constexpr std::size_t kLongestPenLine = 15;

// A move starts a new path: "n ", two coordinates of five columns each, then " m\n". That is 2 +
// 10 + 3 = 15 characters, the kLongestPenLine limit.
char* putMove(char* p, DevicePoint to) {
  *p++ = 'n';
  *p++ = ' ';
  p = putDeviceNumber(p, to.x);
  p = putDeviceNumber(p, to.y);
  return std::copy_n(" m\n", 3, p);
}

// A draw extends the current path and is 10 + 3 = 13 characters long.
char* putDraw(char* p, DevicePoint to) {
  p = putDeviceNumber(p, to.x);
  p = putDeviceNumber(p, to.y);
  return std::copy_n(" l\n", 3, p);
}

// A dot is a one-unit relative line. The stroke goes through st, which strokes inside
// gsave/grestore so the current path survives.
constexpr std::string_view kDot = " 1 1 rlineto\n";
constexpr std::string_view kStroke = "st\n";

char* putText(char* p, std::string_view text) { return std::copy(text.begin(), text.end(), p); }

char* putStep(char* p, const DeviceStep& step) {
  switch (step.action) {
    case PenAction::Move: return putMove(p, step.to);
    case PenAction::Draw: return putDraw(p, step.to);
    case PenAction::Dot: return putText(p, kDot);
    case PenAction::Stroke: return putText(p, kStroke);
  }
  // An action outside the four cases writes nothing.
  return p;
}

// Appends put(p, item) for every item, gathered a block at a time: a curve or a row of markers is
// hundreds of thousands of short lines, each too short to be worth an append of its own.
template <typename Item, typename Put>
void appendPenLines(std::string& out, std::span<const Item> items, Put put) {
  constexpr std::size_t kBlock = 4096;
  char block[kBlock];
  char* p = block;
  for (const Item& item : items) {
    // The block is flushed once fewer than kLongestPenLine characters would remain, which leaves
    // room for any single pen line.
    if (p > block + (kBlock - kLongestPenLine)) {
      out.append(block, p);
      p = block;
    }
    p = put(p, item);
  }
  // The last, partly filled block is appended after the loop.
  out.append(block, p);
}

void appendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.push_back('\n');
}

// True when every ")" closes an earlier "(" and none is left open: "(a)" balances, ")(" does not.
bool parenthesesBalance(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

}  // namespace

std::string postScriptStringBody(std::string_view text) {
  // Balanced parentheses may stand unescaped in a PostScript string. When they do not balance,
  // every one is escaped, so "a(b" becomes "a\(b". Backslashes are always escaped, and control
  // characters are blanked first.
  const bool escapeParentheses = !parenthesesBalance(text);
  std::string body;
  body.reserve(text.size());
  for (char c : blankControlCharacters(text)) {
    if (c == '\\' || (escapeParentheses && (c == '(' || c == ')'))) body.push_back('\\');
    body.push_back(c);
  }
  return body;
}

PostScriptWriter::PostScriptWriter(Colours colours) : HardcopyWriter(kPage), colours_(colours) {}

// PostScript needs nothing at the start of a plot.
void PostScriptWriter::beginPlot(std::string&) const {}

// showpage closes each plot's page within the shared file.
void PostScriptWriter::endPlot(std::string& out) const { out.append("showpage\n"); }

void PostScriptWriter::move(std::string& out, DevicePoint to) const {
  char line[kLongestPenLine];
  out.append(line, putMove(line, to));
}

void PostScriptWriter::draw(std::string& out, DevicePoint to) const {
  char line[kLongestPenLine];
  out.append(line, putDraw(line, to));
}

void PostScriptWriter::lines(std::string& out, std::span<const DevicePoint> points) const {
  appendPenLines(out, points, [](char* p, DevicePoint point) { return putDraw(p, point); });
}

void PostScriptWriter::steps(std::string& out, std::span<const DeviceStep> steps) const {
  appendPenLines(out, steps, [](char* p, const DeviceStep& step) { return putStep(p, step); });
}

void PostScriptWriter::stroke(std::string& out) const { out.append(kStroke); }

void PostScriptWriter::dot(std::string& out) const { out.append(kDot); }

void PostScriptWriter::text(std::string& out, float size, float angle, std::string_view text, float pageWidth) const {
  const std::size_t length = std::clamp<std::size_t>(text.size(), 1, kMaxText);
  // The font size is the page-unit size scaled by the hardcopy page width and truncated. The angle
  // is rounded to whole degrees.
  const int32_t fontSize = truncToInt(size * 5530.0f / pageWidth);
  const int32_t rotation = roundToInt(angle);
  appendHardcopyLine(out, fmt::write("(A,I4,A)", {"Cf", fontSize, " sf"}));
  // A rotated text is wrapped in gct ... gr, a gsave/grestore pair, so the rotation does not carry
  // into later drawing.
  if (rotation != 0) {
    appendHardcopyLine(out, "gct");
    appendHardcopyLine(out, fmt::write("(I4,A)", {rotation, " r"}));
  }
  appendHardcopyLine(out, "(" + postScriptStringBody(fixedText(text, length)) + ") s");
  if (rotation != 0) appendHardcopyLine(out, "gr");
}

std::vector<std::string> PostScriptWriter::plotHeader(int32_t page, std::string_view) const {
  std::vector<std::string> lines;
  // Only page 1 gets the file header and prolog. Later pages in the same file get just their page
  // comment and coordinate set-up.
  if (page == 1) {
    lines = {"%!PS-Adobe-3.0", "%%Creator: VARN", "%%Pages: (atend)", "%%DocumentSuppliedResources: procset VARN_plots",
             "%%EndComments"};
    appendProlog(lines);
  }
  // The page number is written twice, as the label and the ordinal of %%Page.
  lines.push_back(fmt::write("(A,2I3)", {"%%Page: ", page, page}));
  lines.emplace_back("0.224 0.224 scale");
  lines.emplace_back("2550 0 t 90 r 75 -75 t");
  return lines;
}

// PLTCLS writes this when it closes the file at the end of plotting.
std::vector<std::string> PostScriptWriter::fileTrailer() const { return {std::string(kTrailer)}; }

void PostScriptWriter::colour(std::string& out, int32_t colour) const {
  // Only the RGB form writes colours; otherwise a colour change writes nothing.
  if (colours_ == Colours::Rgb) appendLine(out, kRgbColours[static_cast<std::size_t>(colour - 1)]);
}

// Wide pens get width 6 and normal pens width 3.
void PostScriptWriter::width(std::string& out, bool wide) const { out.append(wide ? "6 slw\n" : "3 slw\n"); }

void PostScriptWriter::style(std::string& out, int32_t style) const {
  appendLine(out, kDashes[static_cast<std::size_t>(style - 1)]);
}

// The title is written with all its characters, control characters as blanks.
std::vector<std::string> EpsWriter::plotHeader(int32_t, std::string_view title) const {
  // Each plot has an EPS file of its own, so the full header and prolog are written for every
  // plot, whatever the page number.
  std::vector<std::string> lines{"%!PS-Adobe-3.0 EPSF-3.0",
                                 "%%Creator: VARN",
                                 "%%Title: " + blankControlCharacters(title),
                                 "%%BoundingBox: -1 -1 330 255",
                                 "%%Pages: 1 1",
                                 "%%DocumentSuppliedResources: procset VARN_plots",
                                 "%%EndComments"};
  appendProlog(lines);
  lines.emplace_back("%%Page: 1 1");
  lines.emplace_back("0.1 0.1 scale");
  return lines;
}

// The trailer ends every plot's EPS file, which PLTFIN closes after each plot.
std::vector<std::string> EpsWriter::plotTrailer() const { return {std::string(kTrailer)}; }

}  // namespace varn
