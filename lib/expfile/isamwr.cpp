// Writing and deleting records of a keyed file: every change goes to the disk before the index.
#include "expfile/exp_record.h"
#include "expfile/key_index.h"
#include "util/fixed_text.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

// The key number of a whole 12-character key, 0 when the file has none.
int32_t findKey(const IsamSlot& slot, std::string_view key) {
  for (int32_t place = 1; place <= slot.keyCount; ++place) {
    const int32_t k = slot.keyOrder[place - 1];
    if (slot.keys[k - 1] == key) return k;
  }
  return 0;
}

// Writes a record and pushes it to the disk; a failure ends the program before the index changes.
void writeKeyedRecord(int32_t unit, int32_t record, std::string_view key, std::string_view value) {
  int ioStatus = units().writeRecord(unit, record, formatRecord(key, value));
  if (ioStatus == 0) ioStatus = units().flush(unit);
  if (ioStatus != 0) IOFAIL(ioStatus, unit);
}

}  // namespace

void ISAMWR(int32_t unit, std::string_view key, std::string_view value) {
  IsamSlot& slot = keyedSlot(unit);
  const std::string fullKey = fixedText(key, kKeyLength);
  if (const int32_t k = findKey(slot, fullKey)) {
    writeKeyedRecord(unit, slot.recordNumbers[k - 1], fullKey, value);
    return;
  }

  if (slot.keyCount >= kMaxKeyedRecords) {
    writeLineOrAbort(kConsoleOut,
                     " *** ERROR *** No room for another record: a keyed file holds at most 30000 records");
    stop("Halt in STARTISAM", kExitFailure);
  }
  const int32_t k = slot.keyCount + 1;
  writeKeyedRecord(unit, k, fullKey, value);

  slot.keys.push_back(fullKey);
  slot.recordNumbers.push_back(k);
  slot.keyOrder.push_back(0);
  int32_t place = slot.keyCount;
  while (place >= 1 && slot.keys[slot.keyOrder[place - 1] - 1] > fullKey) {
    slot.keyOrder[place] = slot.keyOrder[place - 1];
    --place;
  }
  slot.keyOrder[place] = k;
  slot.keyCount = k;
}

void ISAMDL(int32_t unit, std::string_view key) {
  IsamSlot& slot = keyedSlot(unit);
  const int32_t k = findKey(slot, fixedText(key, kKeyLength));
  if (k == 0) return;
  writeKeyedRecord(unit, slot.recordNumbers[k - 1], kDeletedKey, "");
  slot.keys[k - 1] = kDeletedKey;
}

}  // namespace varn
