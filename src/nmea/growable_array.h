#pragma once
// The growable arrays of the device manager and the source lists: a count, a
// capacity and a counted block of elements. Growing allocates the new block,
// fills its new slots with the array's fill value, copies the elements over
// and swaps the blocks under the KernelLock, so that a reader that took a
// reference to the old block under the lock keeps a whole one; the old block
// is released afterwards.
//
// Guarded by the owner's lock (the EventGenerator mutex for the device
// manager); only the swap itself takes the KernelLock.

#include <cstdint>
#include <utility>

#include "foundation/ref_ptr.h"
#include "kernel/kernel_lock.h"

template <class T>
class GrowableArray {
 public:
  explicit GrowableArray(const T& fill = T{}) : fill_(fill) {}
  // Copies the elements into storage of its own (empty when the heap
  // refuses).
  GrowableArray(const GrowableArray& other) : fill_(other.fill_) { *this = other; }
  GrowableArray& operator=(const GrowableArray& other) {
    if (this == &other) return *this;
    Clear();
    fill_ = other.fill_;
    if (!Reserve(other.count_)) return *this;
    for (int32_t i = 0; i < other.count_; ++i) elements_[i] = other.elements_[i];
    count_ = other.count_;
    return *this;
  }

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }

  // Element i, or the fill value when i is not below the count.
  T At(int32_t i) const { return i >= 0 && i < count_ ? elements_[i] : fill_; }

  // Element i for writing. An index at or past the count first grows the
  // count to i + 1 (the capacity to i x 1.5 + 2 when it is too small). Null
  // for a negative index or when no storage can be had.
  T* Slot(int32_t i) {
    if (i < 0) return nullptr;
    if (i >= capacity_ && !Reserve(i + i / 2 + 2)) return nullptr;
    if (i >= count_) count_ = i + 1;
    return &elements_[i];
  }

  // Room for `capacity` elements; never shrinks. False when the heap refuses.
  bool Reserve(int32_t capacity) {
    if (capacity <= capacity_) return true;
    RefPtr<T> larger = MakeRefArray<T>(static_cast<uint32_t>(capacity));
    if (!larger) return false;
    for (int32_t i = 0; i < capacity; ++i) larger[i] = i < count_ ? elements_[i] : fill_;
    {
      KernelLockGuard lock;
      std::swap(elements_, larger);
      capacity_ = capacity;
    }
    return true;  // `larger` now holds the old block and releases it here
  }

  // Appends; false when no storage can be had.
  bool Append(const T& value) {
    T* slot = Slot(count_);
    if (slot) *slot = value;
    return slot != nullptr;
  }

  // Removes element i; the later ones move down one place.
  void RemoveAt(int32_t i) {
    if (i < 0 || i >= count_) return;
    for (int32_t k = i; k + 1 < count_; ++k) elements_[k] = elements_[k + 1];
    elements_[--count_] = fill_;
  }

  // Index of the first element equal to `value`, -1 when none.
  int32_t IndexOf(const T& value) const {
    for (int32_t i = 0; i < count_; ++i) {
      if (elements_[i] == value) return i;
    }
    return -1;
  }

  // Count 0; the storage is kept.
  void Clear() {
    for (int32_t i = 0; i < count_; ++i) elements_[i] = fill_;
    count_ = 0;
  }

 private:
  T fill_;
  RefPtr<T> elements_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
