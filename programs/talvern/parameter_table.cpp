// The parameter table as a text file: X value, then value and sigma of every parameter, one run a line.
#include "parameter_table.h"

#include <string>
#include <vector>

#include "util/control_characters.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::talvern {

namespace {

constexpr std::size_t kTableLabelLength = 11;
constexpr std::string_view kSigmaHeading = "   sig  ";

}  // namespace

void writeParameterTable(int32_t unit, const RunTable& table, std::string_view xlabel) {
  // The label is an answer and the names come from the run files: a line end in them would break the table.
  std::vector<std::string> headings;
  headings.reserve(static_cast<std::size_t>(table.parameterCount) + 1);
  headings.push_back(blankControlCharacters(xlabel.substr(0, kTableLabelLength)));
  for (int32_t par = 1; par <= table.parameterCount; ++par)
    headings.push_back(blankControlCharacters(table.names[static_cast<std::size_t>(par - 1)]));
  std::vector<fmt::Value> fields;
  fields.reserve(2 * static_cast<std::size_t>(table.parameterCount) + 1);
  fields.emplace_back(std::string_view(headings[0]));
  for (std::size_t par = 1; par < headings.size(); ++par) {
    fields.emplace_back(std::string_view(headings[par]));
    fields.emplace_back(kSigmaHeading);
  }
  writeLineOrAbort(unit, fmt::write("(1X,A,200(4X,A,4X,A,4X,:))", fields));

  // One line reused for every run, so that the runs allocate nothing once it has grown.
  std::string line;
  for (int32_t run = 1; run <= table.runCount; ++run) {
    fields.clear();
    fields.emplace_back(table.runX[static_cast<std::size_t>(run - 1)]);
    for (int32_t par = 1; par <= table.parameterCount; ++par) {
      fields.emplace_back(table.value(run, par));
      fields.emplace_back(table.sigma(run, par));
    }
    line.clear();
    fmt::writeInto(line, "(401(G14.6))", fields);
    writeLineOrAbort(unit, line);
  }
}

}  // namespace varn::talvern
