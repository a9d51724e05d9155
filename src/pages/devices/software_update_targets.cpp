/*
 * Grows a block of counted references by hand: Append and At go through Reserve for space, and
 * count_ rises only once that has succeeded, so a refused allocation leaves the list as it was.
 */
#include "pages/devices/software_update_targets.h"

#include <utility>

bool UpdateTargetArray::Reserve(int32_t n) {
  if (n < count_) n = count_;
  RefPtr<RefPtr<UpdateTarget>> block = n > 0 ? MakeRefArray<RefPtr<UpdateTarget>>(static_cast<uint32_t>(n))
                                             : RefPtr<RefPtr<UpdateTarget>>();
  if (n > 0 && !block) return false;
  for (int32_t i = 0; i < count_; ++i) block[i] = std::move(slots_[i]);
  slots_ = std::move(block);
  capacity_ = n;
  return true;
}

bool UpdateTargetArray::Append(const RefPtr<UpdateTarget>& target) {
  if (count_ >= capacity_ && !Reserve(count_ + count_ / 2 + 1)) return false;
  slots_[count_++] = target;
  return true;
}

RefPtr<UpdateTarget>* UpdateTargetArray::At(int32_t i) {
  if (i < 0) return nullptr;
  // At(5) on an empty list reserves 5 + 2 + 2 = 9 slots and leaves the count at 6.
  if (i >= capacity_ && !Reserve(i + i / 2 + 2)) return nullptr;
  if (i >= count_) count_ = i + 1;
  return &slots_[i];
}

RefPtr<UpdateTarget> UpdateTargetArray::Get(int32_t i) const {
  return i >= 0 && i < count_ ? slots_[i] : RefPtr<UpdateTarget>();
}

void UpdateTargetArray::Clear() {
  for (int32_t i = 0; i < count_; ++i) slots_[i] = RefPtr<UpdateTarget>();
  count_ = 0;
}
