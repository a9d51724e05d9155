#pragma once
// A doubly linked list of reference-counted polymorphic nodes (the steps of
// a tone sequence). The list and each node's `next` own the nodes; the
// backward link does not, so a list never keeps itself alive.

#include <cstdint>

#include "foundation/ref_ptr.h"

class RefPairHolder {
 public:
  virtual ~RefPairHolder() = default;

  RefPairHolder* Next() const { return next_.get(); }
  RefPairHolder* Prev() const { return prev_; }

 private:
  friend class RefList;
  RefPtr<RefPairHolder> next_;
  RefPairHolder* prev_ = nullptr;
};

class RefList {
 public:
  RefList() = default;
  ~RefList() { Clear(); }
  RefList(const RefList&) = delete;
  RefList& operator=(const RefList&) = delete;

  void PushBack(RefPtr<RefPairHolder> node);
  void Clear();

  int32_t Count() const { return count_; }
  RefPairHolder* Head() const { return head_.get(); }
  RefPairHolder* Tail() const { return tail_; }

 private:
  int32_t count_ = 0;
  RefPtr<RefPairHolder> head_;
  RefPairHolder* tail_ = nullptr;
};
