// L: the parameter numbers and names, five to a line.
#include <vector>

#include "talvern_commands.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::talvern {

void listParameterNames(const TalvernSession& session) {
  constexpr int32_t kPerLine = 5;
  const RunTable& table = session.table;
  std::vector<fmt::Value> fields;
  // With 12 parameters the lines hold parameters 1 to 5, 6 to 10 and 11 to 12.
  for (int32_t first = 1; first <= table.parameterCount; first += kPerLine) {
    fields.clear();
    for (int32_t par = first; par < first + kPerLine && par <= table.parameterCount; ++par) {
      fields.emplace_back(par);
      // Parameters are numbered from 1, so parameter par has its name at index par - 1.
      fields.emplace_back(std::string_view(table.names[static_cast<std::size_t>(par - 1)]));
    }
    writeLineOrAbort(kConsoleOut, fmt::write("(5(I5,1X,'\"',A,'\"'))", fields));
  }
}

}  // namespace varn::talvern
