// The fixed lines that frame the plots in the HP-GL, PostScript and EPS hardcopy files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

// Before every plot of an HP-GL file.
inline constexpr std::string_view kHpglPlotStart = " IN;PS10364,7961";
// The scratch file's first line for HP-GL.
inline constexpr std::string_view kHpglScratchStart = " IP;SP1;VS;PA;WU0";
// Ends a plot in the scratch file.
inline constexpr std::string_view kHpglPlotEnd = " PU 1000,1000;SP0;PG;";
inline constexpr std::string_view kPostScriptPlotEnd = "showpage";
// After every HP-GL plot: escape, "%0A", escape, "E".
inline constexpr std::string_view kHpglPrinterReset = "\x1b%0A\x1b" "E";
inline constexpr std::string_view kPostScriptTrailer = "%%Trailer";

// Once at the top of a PostScript file.
std::vector<std::string> postScriptFileHeader();

// Before each page of a PostScript file.
std::vector<std::string> postScriptPageHeader(int32_t page);

// At the top of an EPS file; title is written with all its characters, control characters as blanks.
std::vector<std::string> epsFileHeader(std::string_view title);

}  // namespace varn
