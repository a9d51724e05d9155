#pragma once
// A growable array on the firmware heap, kept in pages of kPageSize
// elements: element i lives in page i / kPageSize. Pages are made on first
// use and never move, so an element stays where it is while the array grows.

#include <cstdint>

#include "foundation/ref_ptr.h"

template <class T, int32_t kPageSize>
class PagedArray {
 public:
  int32_t Count() const { return count_; }

  // Element `index`; null outside 0..Count() - 1.
  T* At(int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    return pages_[index / kPageSize].get() + index % kPageSize;
  }

  // A new default element at the end; null when the heap is exhausted.
  T* Append() {
    const uint32_t page = static_cast<uint32_t>(count_ / kPageSize);
    if (page >= page_capacity_ && !GrowPageTable()) return nullptr;
    if (!pages_[page]) {
      pages_[page] = MakeRefArray<T>(kPageSize);
      if (!pages_[page]) return nullptr;
    }
    ++count_;
    return At(count_ - 1);
  }

  void Clear() {
    pages_ = nullptr;
    page_capacity_ = 0;
    count_ = 0;
  }

 private:
  // The page table grows by about half, keeping the pages it holds.
  bool GrowPageTable() {
    const uint32_t capacity = static_cast<uint32_t>(count_ / (2 * kPageSize) + count_ / kPageSize + 1);
    RefPtr<RefPtr<T>> grown = MakeRefArray<RefPtr<T>>(capacity);
    if (!grown) return false;
    for (uint32_t i = 0; i < page_capacity_; ++i) grown[static_cast<int32_t>(i)] = pages_[static_cast<int32_t>(i)];
    pages_ = grown;
    page_capacity_ = capacity;
    return true;
  }

  RefPtr<RefPtr<T>> pages_;
  uint32_t page_capacity_ = 0;
  int32_t count_ = 0;
};
