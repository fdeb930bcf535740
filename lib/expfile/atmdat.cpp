// Copying an atom type's scattering data from the atom data file into the experiment file.
#include <vector>

#include "expfile/atom_data.h"
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/run_info.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr std::size_t kLineLength = 80;
constexpr std::size_t kDirectoryLength = 255;
// Caps the lines kept from one element group.
constexpr int32_t kMaxGroupLines = 25;
constexpr int32_t kDeuteriumPlace = 2;
// Places 1 to 3 all take hydrogen's X-ray key; places 2 and 3 take their own neutron keys.
constexpr int32_t kTritiumPlace = 3;

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The unit the atom data file was read on last: the hint for the next read.
int32_t& atomDataUnit() {
  static int32_t unit = 0;
  return unit;
}

void forgetAtomDataUnit() { atomDataUnit() = 0; }
// Registering the reset puts the hint back to 0 at the start of each run.
[[maybe_unused]] const bool registered = registerRunState("atom data unit", forgetAtomDataUnit);

// The atomic number in columns 1-2 of a line, 0 when they do not hold one.
int32_t lineNumber(const std::string& line) {
  int32_t z = 0;
  return fmt::readInt(std::string_view(line).substr(0, 2), z) ? z : 0;
}

// The lines that follow the first line of element z in the atom data file, up to and including the
// first line of another element, at most 25.
std::vector<std::string> readElementGroup(int32_t z) {
  // The hint is passed by reference to FREEUN and then opened, so the unit used is kept for the
  // next read.
  int32_t& unit = atomDataUnit();
  const std::string path = atomDataFile();
  if (path.empty()) stop("ERROR - Environment variable VARN is undefined", kExitFailure);
  FREEUN(unit);
  openOrAbort(unit, {path, FileStatus::Old, FileAction::Read, FileAccess::Sequential, 0});

  std::vector<std::string> group;
  std::string line;
  bool started = false;
  while (!started && units().readLine(unit, line) == 0) started = lineNumber(fixedText(line, kLineLength)) == z;
  while (started && static_cast<int32_t>(group.size()) < kMaxGroupLines && units().readLine(unit, line) == 0) {
    group.push_back(fixedText(line, kLineLength));
    if (lineNumber(group.back()) != z) break;
  }
  units().close(unit);
  return group;
}

void improperlyGiven(const std::string& atomType, int32_t& error) {
  // The type is shown up to and including its first blank.
  const std::size_t blank = atomType.find(' ');
  const std::string shown = blank == std::string::npos ? atomType : atomType.substr(0, blank + 1);
  writeLineOrAbort(kConsoleOut, " **** Atom type " + shown + " improperly given ****");
  error = 1;
}

}  // namespace

std::string atomDataFile() {
  std::string dir(kDirectoryLength, ' ');
  if (ENVVAL("VARN", dir) == 0) return "";
  return std::string(trimRight(dir)) + "/data/atmdata.dat";
}

void ATMDAT(int32_t unit, std::string_view atypeIn, int32_t& error, std::string& sizeValues) {
  const std::string atomType = fixedText(atypeIn, 8);
  error = 0;
  // Every error return leaves the 53 blanks.
  sizeValues.assign(53, ' ');

  // Counts at most two leading capitals: "FE+2" gives 2, "Fe" 1 and "fe" 0, which is an error.
  std::size_t capitals = 0;
  while (capitals < 2 && isCapital(atomType[capitals])) ++capitals;
  if (capitals == 0) return improperlyGiven(atomType, error);

  // A two-letter symbol first; when it is no element, a one-letter one with a modifier after it.
  std::string symbol = capitals == 2 ? atomType.substr(0, 2) : " " + atomType.substr(0, 1);
  // The modifier starts right after the symbol's letters and moves to column 2 when the one-letter
  // symbol is used.
  std::size_t modifierAt = capitals;
  int32_t place = elementPlace(symbol);
  if (place == 0 && capitals == 2 && elementPlace(" " + atomType.substr(0, 1)) != 0) {
    symbol = " " + atomType.substr(0, 1);
    modifierAt = 1;
    place = elementPlace(symbol);
  }
  if (place == 0) {
    writeLineOrAbort(kConsoleOut, " **** Unknown element symbol " + symbol + " ****");
    error = 1;
    return;
  }
  const int32_t z = atomicNumber(place);

  // For z = 6 and symbol " C", "(I2,1X,A)" gives " 6  C", which is padded to 12 columns. For 26
  // and "FE" it gives "26 FE".
  std::string xKey =
      fixedText(place <= kTritiumPlace ? std::string(" 1  H") : fmt::write("(I2,1X,A)", {z, symbol}), 12);
  std::string nKey = fixedText(xKey.substr(0, 5) + "_", 12);
  if (place == kDeuteriumPlace) nKey = fixedText(" 1  H_2", 12);
  if (place == kTritiumPlace) nKey = fixedText(" 1  H_3", 12);
  const std::size_t underscore = atomType.find('_');
  // "O_XAB" gives " 8  O_" plus "XAB", which is the fixture's " 8  O_XAB" key.
  if (underscore != std::string::npos) nKey = fixedText(nKey.substr(0, 6) + atomType.substr(underscore + 1), 12);

  const std::size_t end = atomType.find(' ');
  // A blank right after the symbol means there is no modifier. "V" selects the " 6  CV" or "14
  // SIV" key, and a sign takes two characters ("FE+2" gives "26 FE+2"). Any other character except
  // '_' is rejected.
  if (modifierAt < atomType.size() && modifierAt != end) {
    const char first = atomType[modifierAt];
    if (first == 'V' && (symbol == " C" || symbol == "SI")) {
      xKey = fixedText(xKey.substr(0, 5) + "V", 12);
    } else if (first == '+' || first == '-') {
      xKey = fixedText(xKey.substr(0, 5) + atomType.substr(modifierAt, 2), 12);
    } else if (first != '_') {
      return improperlyGiven(atomType, error);
    }
  }

  const std::vector<std::string> table = readElementGroup(z);
  const auto lineCount = static_cast<int32_t>(table.size());
  std::string value;

  if (RECFND(table, lineCount, xKey, value) != 0) {
    writeLineOrAbort(kConsoleOut, " **** No X-ray scattering factors available for " + xKey.substr(3, 4) + "****");
    error = 1;
    return;
  }
  // The record key ends with xKey's columns 6-9, for example "+2  " for "26 FE+2".
  WRITEXP(unit, " AFAC " + symbol + xKey.substr(5, 4), value);

  if (RECFND(table, lineCount, nKey, value) != 0) {
    writeLineOrAbort(kConsoleOut, " **** No neutron data available for isotope " + nKey.substr(3, 6) + " ****");
    error = 1;
    return;
  }
  std::string neutronKey = " AFAC " + symbol + nKey.substr(5, 4);
  // " AFAC " fills columns 0-5, the symbol 6-7 and the nKey part 8-11. Blanking 9-11 turns "_2  "
  // into "_   ", so deuterium always writes the plain neutron key, and tritium does too unless an
  // underscore is given.
  if (place == kDeuteriumPlace || (place == kTritiumPlace && underscore == std::string::npos))
    neutronKey.replace(9, 3, "   ");
  WRITEXP(unit, neutronKey, value);

  for (const char* item : {"M", "N"}) {
    // M and N records are written only when found, keyed by xKey columns 3-6.
    if (RECFND(table, lineCount, xKey.substr(0, 8) + item + "   ", value) == 0)
      WRITEXP(unit, " AFAC " + xKey.substr(3, 4) + " " + item, value);
  }
  for (const char* item : {"XAB", "XF1", "XF2", "SIZ"}) {
    // Unlike M and N, each of these four records is written after its lookup, whatever RECFND
    // returned.
    RECFND(table, lineCount, nKey.substr(0, 6) + item + "   ", value);
    WRITEXP(unit, " AFAC " + symbol + "_" + item, value);
  }
  // Takes the value left by the last lookup, the SIZ one.
  sizeValues = value.substr(0, 53);
}

}  // namespace varn
