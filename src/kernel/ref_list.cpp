#include "kernel/ref_list.h"

#include <utility>

void RefList::PushBack(RefPtr<RefPairHolder> node) {
  if (!node) return;
  RefPairHolder* added = node.get();
  added->prev_ = tail_;
  added->next_ = nullptr;
  if (tail_) {
    tail_->next_ = std::move(node);
  } else {
    head_ = std::move(node);
  }
  tail_ = added;
  ++count_;
}

void RefList::Clear() {
  // One link at a time, so that a long list does not recurse on release.
  RefPtr<RefPairHolder> at = std::move(head_);
  tail_ = nullptr;
  count_ = 0;
  while (at) {
    RefPtr<RefPairHolder> next = std::move(at->next_);
    if (next) next->prev_ = nullptr;
    at = std::move(next);
  }
}
