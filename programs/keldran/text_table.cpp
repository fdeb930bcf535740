// The records of the exported text table.
#include "text_export.h"
#include "util/field_format.h"

namespace varn::keldran {

// Returns six lines: the three titles and the two axis labels, each passed through scriptComment,
// then the column heading that names the fields every record carries.
std::vector<std::string> textTableHeader(const std::array<std::string, 3>& titles, std::string_view xLabel,
                                         std::string_view yLabel) {
  return {scriptComment("TITLE(1)", titles[0]),
          scriptComment("TITLE(2)", titles[1]),
          scriptComment("TITLE(3)", titles[2]),
          scriptComment("X-AXIS LABEL", xLabel),
          scriptComment("Y-AXIS LABEL", yLabel),
          "#       X            YOBS           YCALC          YDIFF           ICODE"};
}

void textTableRecord(std::string& line, int32_t pointNumber, float position, float observed, float calculated,
                     int32_t code) {
  const float difference = observed - calculated;
  // The line is cleared first, so a buffer reused for each record holds only this record.
  line.clear();
  // The point number takes 5 columns, then four G15.6 fields hold position, observed, calculated
  // and their difference, then the code takes 10 columns. For example, observed 120.5 and
  // calculated 118.0 give 2.5.
  fmt::writeInto(line, "(I5,4G15.6,I10)", {pointNumber, position, observed, calculated, difference, code});
}

}  // namespace varn::keldran
