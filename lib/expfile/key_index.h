// The key index of the open keyed files and the record access behind EXPGET and WRITEXP.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

// One open keyed file. Key numbers and record numbers count from 1, as on disk.
struct IsamSlot {
  int32_t unit = 0;                    // 0: the slot is free
  std::vector<std::string> keys;       // keys[k-1]: key of record k; deleted records hold the deleted key
  std::vector<int32_t> recordNumbers;  // recordNumbers[k-1]: record number of key k (equal to k)
  std::vector<int32_t> keyOrder;       // keyOrder[j-1]: key number in place j of key order
  int32_t keyCount = 0;                // records in the file, deleted ones included
  int32_t place = 0;                   // place in keyOrder of the record found last (0: none)
};

inline constexpr int kIsamSlots = 2;

struct KeyIndex {
  std::array<IsamSlot, kIsamSlots> slots;
};

// Frees every slot without touching the files (tests start from a clean index).
void resetKeyIndex();

// Builds the index of the file on unit in a free slot; stops with "Halt in STARTISAM" when none is free.
void STARTISAM(int32_t unit);

// 1 when unit holds a slot, else 0.
int32_t ISAMOP(int32_t unit);

// Frees the slot of unit and closes its file, kept ("KEEP") or removed ("DELETE").
// A unit without a slot is left alone.
void ISAMCL(int32_t unit, std::string_view status);

// Keyed read (a prefix of 1 to 12 characters) or, for 12 blanks, the next record in key order.
// Returns 0 when found, 1 when not; value receives the text cut or padded to its own size.
int32_t ISAMRD(int32_t unit, std::string& key, std::string& value);

// Writes the record of a 12-character key: rewritten in place when the key exists, else appended.
void ISAMWR(int32_t unit, std::string_view key, std::string_view value);

// Deletes the record of a 12-character key; nothing happens when there is none.
void ISAMDL(int32_t unit, std::string_view key);

// Sorts the first keyCount keys into keyOrder (key numbers from 1) by the Shell sort the files rely on:
// which of two equal keys a search finds depends on it.
void KEYSRT(std::span<const std::string> keys, std::span<int32_t> keyOrder, int32_t keyCount);

// The slot of unit, its index built on first use.
IsamSlot& keyedSlot(int32_t unit);

}  // namespace varn
