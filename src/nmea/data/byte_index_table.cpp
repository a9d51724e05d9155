/*
 * Keeps a flat byte array in which count_ ends just past the highest key set; Get reads only below
 * it, and Set grows the array on demand.
 */
#include "nmea/data/byte_index_table.h"

#include <cstring>

uint8_t ByteIndexTable::Get(uint32_t key) const {
  return key < static_cast<uint32_t>(count_) ? slots_[static_cast<int32_t>(key)] : kNoIndex;
}

bool ByteIndexTable::Set(uint32_t key, uint8_t index) {
  if (key > kMaxKey) return false;
  int32_t slot = static_cast<int32_t>(key);
  if (slot >= capacity_) {
    // Key 10 gives 10 + 5 + 2 = 17 slots.
    int32_t capacity = slot + slot / 2 + 2;
    RefPtr<uint8_t> larger = MakeRefArray<uint8_t>(static_cast<uint32_t>(capacity));
    if (!larger) return false;
    std::memset(larger.get(), kNoIndex, static_cast<size_t>(capacity));
    if (count_ > 0) std::memcpy(larger.get(), slots_.get(), static_cast<size_t>(count_));
    slots_ = larger;
    capacity_ = capacity;
  }
  if (slot >= count_) count_ = slot + 1;
  slots_[slot] = index;
  return true;
}

// Slots must be wiped too, or a later Set of a higher key would expose old indices.
void ByteIndexTable::Clear() {
  if (capacity_ > 0) std::memset(slots_.get(), kNoIndex, static_cast<size_t>(capacity_));
  count_ = 0;
}
