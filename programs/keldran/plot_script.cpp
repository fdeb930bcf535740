// The plot script that draws the exported table: observed points, calculated and difference lines.
#include "text_export.h"
#include "util/control_characters.h"

namespace varn::keldran {

// Control characters become blanks. Then backslash and double quote get a backslash in front, so
// a"b becomes a\"b, and a backtick becomes an apostrophe, so the text can sit inside a
// double-quoted string.
std::string scriptQuoted(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : blankControlCharacters(text)) {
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

// Control characters are blanked but nothing is escaped, since the text follows "#" as a comment
// line.
std::string scriptComment(std::string_view name, std::string_view text) {
  return "#" + std::string(name) + " = " + blankControlCharacters(text);
}

std::vector<std::string> plotScriptRecords(std::string_view stem, const std::array<std::string, 3>& titles,
                                           std::string_view xLabel, std::string_view yLabel) {
  return {"set title \"" + scriptQuoted(titles[0]) + "\"",
          scriptComment("TITLE(2)", titles[1]),
          scriptComment("TITLE(3)", titles[2]),
          "set xlabel \"" + scriptQuoted(xLabel) + "\"",
          "set ylabel \"" + scriptQuoted(yLabel) + "\"",
          "plot \"" + scriptQuoted(stem) + ".TXT\" us 2:3 wi po, \"\" us 2:4 wi li, \"\" us 2:5 wi li"};
}

}  // namespace varn::keldran
