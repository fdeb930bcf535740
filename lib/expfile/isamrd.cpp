// Reading a keyed file: the search by key prefix and the walk in key order.
#include "expfile/exp_record.h"
#include "expfile/key_index.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

// A place in key order maps to a key number and then to a record number. A failed read stops the
// program through runtimeError.
std::string readKeyedRecord(const IsamSlot& slot, int32_t place) {
  std::string bytes;
  const int32_t record = slot.recordNumbers[slot.keyOrder[place - 1] - 1];
  const int ioStatus = units().readRecord(slot.unit, record, bytes);
  if (ioStatus != 0) runtimeError("READ", ioStatus, slot.unit);
  return bytes;
}

bool deletedAt(const IsamSlot& slot, int32_t place) { return slot.keys[slot.keyOrder[place - 1] - 1] == kDeletedKey; }

}  // namespace

int32_t ISAMRD(int32_t unit, std::string& key, std::string& value) {
  // value is blanked first, so a record that is not found leaves it blank.
  assignFixed(value, "");
  IsamSlot& slot = keyedSlot(unit);

  if (key == kBlankKey) {
    // At the end of the file, place stays at keyCount, so every later blank-key read also returns
    // 1.
    if (slot.place >= slot.keyCount) {
      slot.place = slot.keyCount;
      return 1;
    }
    // Deleted keys are stepped over.
    ++slot.place;
    while (slot.place <= slot.keyCount && deletedAt(slot, slot.place)) ++slot.place;
    if (slot.place > slot.keyCount) {
      slot.place = slot.keyCount;
      return 1;
    }
    const std::string bytes = readKeyedRecord(slot, slot.place);
    // The caller's key is replaced by the key actually read.
    key = bytes.substr(0, kKeyLength);
    assignFixed(value, std::string_view(bytes).substr(kKeyLength, kValueLength));
    return 0;
  }

  // The search goes by key order from the first place and finds the first live key that begins
  // with the prefix. The value starts right after the prefix, so it includes the rest of the key:
  // prefix "HST  1" returns key characters 7-12 first.
  const std::size_t n = key.size();
  for (slot.place = 1; slot.place <= slot.keyCount; ++slot.place) {
    if (deletedAt(slot, slot.place)) continue;
    const std::string& candidate = slot.keys[slot.keyOrder[slot.place - 1] - 1];
    if (std::string_view(candidate).substr(0, n) == key) {
      const std::string bytes = readKeyedRecord(slot, slot.place);
      assignFixed(value, std::string_view(bytes).substr(n, kValueLength));
      return 0;
    }
  }
  // After a miss, place is left at the end, so a following blank-key read returns 1.
  slot.place = slot.keyCount;
  return 1;
}

}  // namespace varn
