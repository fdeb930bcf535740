// The slots of the key index: building the index of a file, finding and freeing its slot.
#include "expfile/key_index.h"

#include "expfile/exp_record.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn {

namespace {

// One index, shared by every keyed unit, lives for the whole run.
KeyIndex& keyIndex() {
  static KeyIndex index;
  return index;
}

IsamSlot* findSlot(int32_t unit) {
  // Free slots hold unit 0, so unit 0 must never match one of them.
  if (unit == 0) return nullptr;
  for (IsamSlot& slot : keyIndex().slots)
    if (slot.unit == unit) return &slot;
  return nullptr;
}

[[noreturn]] void haltStartIsam(std::string_view reason) {
  writeLineOrAbort(kConsoleOut, std::string(" *** ERROR *** ") + std::string(reason));
  stop("Halt in STARTISAM", kExitFailure);
}

}  // namespace

void resetKeyIndex() { keyIndex() = KeyIndex{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("key index", resetKeyIndex);
}  // namespace

void STARTISAM(int32_t unit) {
  // Only the first free slot is taken. With kIsamSlots at 2, at most two keyed files can be open
  // at once.
  IsamSlot* free = nullptr;
  for (IsamSlot& slot : keyIndex().slots) {
    if (slot.unit == 0) {
      free = &slot;
      break;
    }
  }
  if (!free) haltStartIsam("No more ISAM style files can be opened");

  IsamSlot slot;
  std::string bytes;
  // Records are read from 1 until a read fails, and record k becomes key number k.
  for (int32_t k = 1; units().readRecord(unit, k, bytes) == 0; ++k) {
    if (k > kMaxKeyedRecords)
      haltStartIsam("The file on unit " + std::to_string(unit) + " has more than 30000 records");
    std::string key = bytes.substr(0, kKeyLength);
    // A blank key is indexed as deleted, so sequential reads skip it.
    if (key == kBlankKey) key = kDeletedKey;
    slot.keys.push_back(std::move(key));
    slot.recordNumbers.push_back(k);
  }
  slot.keyCount = static_cast<int32_t>(slot.keys.size());
  slot.keyOrder.resize(slot.keys.size());
  KEYSRT(slot.keys, slot.keyOrder, slot.keyCount);
  // The slot is marked with its unit only after the whole index has been built and sorted.
  slot.unit = unit;
  *free = std::move(slot);
}

int32_t ISAMOP(int32_t unit) { return findSlot(unit) ? 1 : 0; }

void ISAMCL(int32_t unit, std::string_view status) {
  IsamSlot* slot = findSlot(unit);
  if (!slot) return;
  *slot = IsamSlot{};
  closeOrAbort(unit, status == "DELETE");
}

IsamSlot& keyedSlot(int32_t unit) {
  // The index is built the first time a unit is used, so a later call finds the slot.
  if (!findSlot(unit)) STARTISAM(unit);
  return *findSlot(unit);
}

}  // namespace varn
