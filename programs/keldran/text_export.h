// ASCOUT: the prepared plot data written as a text table (.TXT) with a plot script (.PLT) beside it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varn::keldran {

// The comment lines that head the table: titles, axis labels and the column header.
std::vector<std::string> textTableHeader(const std::array<std::string, 3>& titles, std::string_view xLabel,
                                         std::string_view yLabel);

// One point of the table with the layout (I5,4G15.6,I10): its number, position, observed, calculated, observed -
// calculated, code. It replaces what line held, so that one line serves every point without allocating.
void textTableRecord(std::string& line, int32_t pointNumber, float position, float observed, float calculated,
                     int32_t code);

// The text of a double-quoted script string: backslash and double quote escaped, a back-quote (which
// the plotting program would run as a shell command) turned into a single quote, control characters
// (a line end would start a new command) blanked.
std::string scriptQuoted(std::string_view text);

// A comment line of the script or table, "#name = text", its control characters blanked.
std::string scriptComment(std::string_view name, std::string_view text);

// The six lines of the plot script that draws stem.TXT.
std::vector<std::string> plotScriptRecords(std::string_view stem, const std::array<std::string, 3>& titles,
                                           std::string_view xLabel, std::string_view yLabel);

// Writes stem.TXT and stem.PLT, each created or replaced, on units chosen from unitHint.
void writeTextExport(std::string_view stem, int32_t& unitHint, int32_t pointCount,
                     const std::array<std::string, 3>& titles, std::string_view xLabel, std::string_view yLabel,
                     std::span<const float> positions, std::span<const float> observed,
                     std::span<const float> calculated, std::span<const int32_t> codes);

// Asks for the file name (the last one is the default) and writes both files.
void ASCOUT(int32_t pointCount, const std::array<std::string, 3>& titles, const std::string& xLabel,
            const std::string& yLabel, std::span<const float> positions, std::span<const float> observed,
            std::span<const float> calculated, std::span<const int32_t> codes);

}  // namespace varn::keldran
