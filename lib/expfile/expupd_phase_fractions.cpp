// Conversion step from version 5: phase fractions, preferred orientation and instrument records renamed.
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd_support.h"
#include "expfile/hst_keys.h"
#include "expfile/key_index.h"
#include "util/units.h"

namespace varn {

namespace {

// This value is written for an active phase of a powder histogram that has no PREFOR record.
constexpr std::string_view kDefaultOrientation = "   1.00000   1.00000   0.00000   0.00000   1.00000   NN    0";

// For each active phase, only the first SCALE record of a powder or single-crystal histogram is
// moved.
void renameScale(int32_t unit, const ConversionTables& tables) {
  for (int32_t h = 1; h <= tables.histogramCount; ++h) {
    if (!tables.powder(h) && !tables.singleCrystal(h)) continue;
    for (int32_t p = 1; p <= kMaxPhases; ++p) {
      if (tables.phaseFlags[static_cast<std::size_t>(p - 1)] == 0) continue;
      std::string key, value;
      if (!firstOfFamily(unit, HAPKEY(p, h) + "SCALE", key, value)) continue;
      ISAMDL(unit, key);
      // A powder histogram gets PHSFR. A single-crystal histogram gets ELMFR followed by the 12th
      // character of the old key.
      WRITEXP(unit, tables.powder(h) ? HAPKEY(p, h) + "PHSFR " : HAPKEY(p, h) + "ELMFR" + key.substr(11, 1), value);
    }
  }
}

void addInstrumentCount(int32_t unit, const ConversionTables& tables) {
  // Every single-crystal histogram gets an "  INST" record of 1.
  for (int32_t h = 1; h <= tables.histogramCount; ++h)
    if (tables.singleCrystal(h)) WRITEXP(unit, HSTKEY(h) + "  INST", "    1");
}

void renameOrientation(int32_t unit, const ConversionTables& tables) {
  for (int32_t h = 1; h <= tables.histogramCount; ++h) {
    if (!tables.powder(h)) continue;
    for (int32_t p = 1; p <= kMaxPhases; ++p) {
      // Unlike renameScale, which skips only a flag of 0, this skips any flag that is not
      // positive.
      if (tables.phaseFlags[static_cast<std::size_t>(p - 1)] <= 0) continue;
      const std::string k = HAPKEY(p, h);
      std::string v;
      std::string orientation(kDefaultOrientation);
      // An existing PREFOR value is spliced as columns 1-10, a new 1.00000 field, columns 11-40,
      // three blanks, column 45, "N", then columns 46-50. The old record is deleted.
      if (recordValue(unit, k + "PREFOR", v)) {
        ISAMDL(unit, k + "PREFOR");
        orientation =
            v.substr(0, 10) + "   1.00000" + v.substr(10, 30) + "   " + v.substr(44, 1) + "N" + v.substr(45, 5);
      }
      WRITEXP(unit, k + "PREFO1", orientation);
      // Each active phase of a powder histogram also gets an NAXIS record of 1.
      WRITEXP(unit, k + "NAXIS ", "    1");
    }
  }
}

// Moves every record of a key family to new keys; the family is searched afresh after each move,
// since an appended key shifts the sorted index.
template <typename NewKey>
void moveFamily(int32_t unit, std::string_view prefix, NewKey newKey) {
  std::string key, value;
  // Each pass deletes the record it found, so the loop ends once no key with the prefix is left.
  // The new keys never begin with the same prefix.
  while (firstOfFamily(unit, prefix, key, value)) {
    ISAMDL(unit, key);
    newKey(key, value);
  }
}

}  // namespace

void updatePhaseFractions(int32_t unit, const ConversionTables& tables) {
  renameScale(unit, tables);
  addInstrumentCount(unit, tables);
  renameOrientation(unit, tables);
  moveFamily(unit, "LEQV PRFO", [unit](const std::string& key, const std::string& value) {
    // The key's last three characters follow the new "LEQV POR1" prefix.
    WRITEXP(unit, "LEQV POR1" + key.substr(9, 3), value);
  });
  moveFamily(unit, "LEQV SCAL", [unit](const std::string& key, const std::string& value) {
    // A constraint is kept only when the key's 10th character is blank or '1'; it then moves to
    // "LEQV PHSFR" plus characters 11-12. Any other record is reported on the console and stays
    // deleted.
    if (key[9] == ' ' || key[9] == '1') {
      WRITEXP(unit, "LEQV PHSFR" + key.substr(10, 2), value);
      return;
    }
    writeLineOrAbort(kConsoleOut, " ***** Record: ");
    writeLineOrAbort(kConsoleOut, key + value);
    writeLineOrAbort(kConsoleOut, " deleted *****");
  });
  moveFamily(unit, "INST  ", [unit](const std::string& key, const std::string& value) {
    // "INST  " keys become "INST 1" followed by the key's characters 7-12.
    WRITEXP(unit, "INST 1" + key.substr(6, 6), value);
  });
}

}  // namespace varn
