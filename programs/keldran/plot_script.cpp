// The plot script that draws the exported table: observed points, calculated and difference lines.
#include "text_export.h"

namespace varn {

std::string scriptQuoted(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '`') {
      out += '\'';
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> plotScriptRecords(std::string_view stem, const std::array<std::string, 3>& PTITLE,
                                           std::string_view XLABEL, std::string_view YLABEL) {
  return {"set title \"" + scriptQuoted(PTITLE[0]) + "\"",
          "#TITLE(2) = " + PTITLE[1],
          "#TITLE(3) = " + PTITLE[2],
          "set xlabel \"" + scriptQuoted(XLABEL) + "\"",
          "set ylabel \"" + scriptQuoted(YLABEL) + "\"",
          "plot \"" + scriptQuoted(stem) + ".TXT\" us 2:3 wi po, \"\" us 2:4 wi li, \"\" us 2:5 wi li"};
}

}  // namespace varn
