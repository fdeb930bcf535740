// Headers of the hardcopy files, with the PostScript procedure set the plot commands use.
#include "plot/hardcopy_headers.h"

#include <array>

#include "util/control_characters.h"
#include "util/field_format.h"

namespace varn {

namespace {

// Short names that the plot commands write in place of the full operators, which keeps each move
// and draw line short. st strokes inside gsave and grestore, so the path is kept after stroking.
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

// Wraps the procedure set in the prolog and resource markers. Both the PostScript and the EPS
// header use it, so the names are defined before any page refers to them.
void appendProlog(std::vector<std::string>& lines) {
  lines.emplace_back("%%BeginProlog");
  lines.emplace_back("%%BeginResource: procset VARN_plots");
  lines.insert(lines.end(), kProcedureSet.begin(), kProcedureSet.end());
  lines.emplace_back("%%EndResource");
  lines.emplace_back("%%EndProlog");
}

}  // namespace

// The page count is deferred to the trailer by (atend).
std::vector<std::string> postScriptFileHeader() {
  std::vector<std::string> lines{"%!PS-Adobe-3.0", "%%Creator: VARN", "%%Pages: (atend)",
                                 "%%DocumentSuppliedResources: procset VARN_plots", "%%EndComments"};
  appendProlog(lines);
  return lines;
}

std::vector<std::string> postScriptPageHeader(int32_t page) {
  // The page number is written twice in I3 fields. The scale, translate and 90-degree rotate set
  // the page's coordinate system before any plot command.
  return {fmt::write("(A,2I3)", {"%%Page: ", page, page}), "0.224 0.224 scale", "2550 0 t 90 r 75 -75 t"};
}

std::vector<std::string> epsFileHeader(std::string_view title) {
  // The title is blanked of control characters so it stays on its one comment line. The bounding
  // box is fixed, not taken from the plot.
  std::vector<std::string> lines{"%!PS-Adobe-3.0 EPSF-3.0",
                                 "%%Creator: VARN",
                                 "%%Title: " + blankControlCharacters(title),
                                 "%%BoundingBox: -1 -1 330 255",
                                 "%%Pages: 1 1",
                                 "%%DocumentSuppliedResources: procset VARN_plots",
                                 "%%EndComments"};
  appendProlog(lines);
  lines.emplace_back("%%Page: 1 1");
  // The scale is set once for the single page, with no rotation, unlike the PostScript page
  // header.
  lines.emplace_back("0.1 0.1 scale");
  return lines;
}

}  // namespace varn
