#pragma once
// A growable table of byte-sized indices, looked up by a small number (a data
// id, a bus address within its group). Slots never written read as
// `kNoIndex`. The source lists keep their lookup caches in such tables, so a
// lookup that hits costs one array read instead of a scan.

#include <cstdint>

#include "foundation/ref_ptr.h"

class ByteIndexTable {
 public:
  static constexpr uint8_t kNoIndex = 255;
  // Keys above this are never stored (their lookups fall back to a scan):
  // a table grows to half again its largest key.
  static constexpr uint32_t kMaxKey = 0xFFFF;

  // The index stored under `key`, kNoIndex when none.
  uint8_t Get(uint32_t key) const;
  // Stores `index` under `key`, growing the table to key + key/2 + 2 slots
  // when it is too small. False, with the table unchanged, when the key is
  // above kMaxKey or the heap cannot supply the larger table.
  bool Set(uint32_t key, uint8_t index);
  // Forgets every stored index; the storage is kept.
  void Clear();

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }

 private:
  RefPtr<uint8_t> slots_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
