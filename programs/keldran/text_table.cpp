// The records of the exported text table.
#include "text_export.h"

#include "util/field_format.h"

namespace varn::keldran {

std::vector<std::string> textTableHeader(const std::array<std::string, 3>& PTITLE, std::string_view XLABEL,
                                         std::string_view YLABEL) {
  return {scriptComment("TITLE(1)", PTITLE[0]),
          scriptComment("TITLE(2)", PTITLE[1]),
          scriptComment("TITLE(3)", PTITLE[2]),
          scriptComment("X-AXIS LABEL", XLABEL),
          scriptComment("Y-AXIS LABEL", YLABEL),
          "#       X            YOBS           YCALC          YDIFF           ICODE"};
}

std::string textTableRecord(int32_t I, float X, float YO, float YC, int32_t ICODE) {
  const float difference = YO - YC;
  return fmt::write("(I5,4G15.6,I10)", {I, X, YO, YC, difference, ICODE});
}

}  // namespace varn::keldran
