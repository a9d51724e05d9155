/*
 * Keeps a growable, unordered array of task pointers, freeing the array itself but never the tasks
 * it points to.
 */
#include "kernel/boost_list.h"

#include <cstring>

#include "foundation/heap.h"

BoostList::~BoostList() { Heap::Free(items_); }

Task* BoostList::At(int32_t index) const { return index >= 0 && index < count_ ? items_[index] : nullptr; }

bool BoostList::Contains(const Task* task) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (items_[i] == task) return true;
  }
  return false;
}

bool BoostList::Grow(int32_t index) {
  // Computed in 64 bits so the product cannot overflow; full lists of 0, 2 and 5 entries grow to
  // 2, 5 and 9.
  int64_t capacity = static_cast<int64_t>(index) * 3 / 2 + 2;
  if (capacity > INT32_MAX / static_cast<int64_t>(sizeof(Task*))) return false;
  auto* items = static_cast<Task**>(Heap::Alloc(static_cast<uint32_t>(capacity * sizeof(Task*))));
  // The old array is still untouched here, so a failed Append leaves the list as it was.
  if (!items) return false;
  if (count_ > 0) std::memcpy(items, items_, count_ * sizeof(Task*));
  Heap::Free(items_);
  items_ = items;
  capacity_ = static_cast<int32_t>(capacity);
  return true;
}

bool BoostList::Append(Task* task) {
  if (count_ == capacity_ && !Grow(count_)) return false;
  items_[count_++] = task;
  return true;
}

void BoostList::RemoveAt(int32_t index) {
  if (index < 0 || index >= count_) return;
  // The last entry fills the gap, so order changes: removing index 0 of A, B, C leaves C, B.
  items_[index] = items_[--count_];
  items_[count_] = nullptr;
}

void BoostList::Remove(const Task* task) {
  for (int32_t i = 0; i < count_; ++i) {
    // Append does not reject duplicates; only the first match goes.
    if (items_[i] == task) {
      RemoveAt(i);
      return;
    }
  }
}
