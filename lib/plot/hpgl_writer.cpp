// HP-GL commands: pen up and down moves, line type and width, labels.
#include "plot/hpgl_writer.h"

#include <array>

#include "plot/device_number.h"
#include "util/control_characters.h"
#include "util/degree_trig.h"
#include "util/field_format.h"

namespace varn {

namespace {

// Device units of the printer's page; a coordinate must fit five columns.
constexpr HardcopyWriter::Page kPage{10364, 7961, -9999.0f, 99999.0f};

// Indexed by pen style minus one, with style 1-5 as reducePen keeps it. Style 1 is plain LT; the
// others set a line type with parameters.
constexpr std::array<std::string_view, 5> kLineTypes{
    "LT", "LT1,0.5,1", "LA1,1;LT2,2,1", "LA1,1;LT3,4,1", "LA1,1;LT4,4,1",
};

// Ends the text of an LB label.
constexpr char kLabelTerminator = '\x03';

// " PU" or " PD", the point as I5 "," I5, ";".
void penLine(std::string& out, char command, DevicePoint to) {
  // Exactly fits: " P" and the command (3), two five-column numbers (10), comma, semicolon and
  // newline (3) make 16.
  char line[16];
  line[0] = ' ';
  line[1] = 'P';
  line[2] = command;
  // putDeviceNumber writes five columns. deviceUnits holds coordinates to kPage's -9999..99999, so
  // they fit.
  char* p = putDeviceNumber(line + 3, to.x);
  *p++ = ',';
  p = putDeviceNumber(p, to.y);
  *p++ = ';';
  *p++ = '\n';
  out.append(line, p);
}

}  // namespace

// The page size and the held coordinate range go to the base class, where deviceUnits reads them.
HpglWriter::HpglWriter() : HardcopyWriter(kPage) {}

void HpglWriter::beginPlot(std::string& out) const { out.append(" IP;SP1;VS;PA;WU0\n"); }

void HpglWriter::endPlot(std::string& out) const { out.append(" PU 1000,1000;SP0;PG;\n"); }

void HpglWriter::move(std::string& out, DevicePoint to) const { penLine(out, 'U', to); }

void HpglWriter::draw(std::string& out, DevicePoint to) const { penLine(out, 'D', to); }

void HpglWriter::lines(std::string& out, std::span<const DevicePoint> points) const {
  for (DevicePoint point : points) penLine(out, 'D', point);
}

// HP-GL has no paths to end, so stroke writes nothing.
void HpglWriter::stroke(std::string&) const {}

// Pen down and then up at the current point marks a dot.
void HpglWriter::dot(std::string& out) const { out.append("PD;PU;\n"); }

void HpglWriter::text(std::string& out, float size, float angle, std::string_view text, float pageWidth) const {
  // Character width is size times 17 over the page width, and height is 1.48 times the width. For
  // example, size 0.18 on a 14-unit page gives a width of about 0.2186 and a height of about
  // 0.3235.
  const float width = size * 17.0f / pageWidth;
  const float height = 1.48f * width;
  // DI takes the direction as the cosine and sine of the angle in degrees: angle 90 gives 0 and 1.
  appendHardcopyLine(out, fmt::write("(A,2F8.5)", {"DI", double{COSD(angle)}, double{SIND(angle)}}));
  appendHardcopyLine(out, fmt::write("(A,2F8.5)", {"SI", double{width}, double{height}}));
  // Control characters in the text are blanked, so only the terminator ends the label.
  appendHardcopyLine(out,
                     fmt::write("(3A)", {"LB", blankControlCharacters(text), std::string_view(&kLabelTerminator, 1)}));
}

// The same line before every plot; this form does not use the page number or the title.
std::vector<std::string> HpglWriter::plotHeader(int32_t, std::string_view) const { return {" IN;PS10364,7961"}; }

// Resets the printer: escape, "%0A", escape, "E".
std::vector<std::string> HpglWriter::plotTrailer() const {
  return {
      "\x1b%0A\x1b"
      "E"};
}

// This form writes no colour; only width and style change its output.
void HpglWriter::colour(std::string&, int32_t) const {}

// Two widths only: 0.50 for wide and 0.25 for thin.
void HpglWriter::width(std::string& out, bool wide) const { out.append(wide ? "WU1;PW0.50,1\n" : "WU1;PW0.25,1\n"); }

void HpglWriter::style(std::string& out, int32_t style) const {
  // style must be 1 to 5, as reducePen keeps it, for the index to fall inside kLineTypes.
  out.append(kLineTypes[static_cast<std::size_t>(style - 1)]);
  out.push_back('\n');
}

}  // namespace varn
