/*
 * Keeps the live entries packed in slots 0 to count_ - 1 of an array that the constructor
 * allocates once. Both ways of adding end in AddKeyed; removal by value looks for the first match
 * and ends in RemoveAt, which fills the gap from the end.
 */
#include "kernel/subscriber_list.h"

#include <utility>

SubscriberList::SubscriberList(int16_t capacity) {
  if (capacity > 0) entries_ = MakeRefArray<Subscriber>(static_cast<uint32_t>(capacity));
  // Without an array the capacity stays 0, so AddKeyed refuses every entry before touching
  // entries_.
  if (entries_) capacity_ = capacity;
}

Subscriber* SubscriberList::At(int16_t index) {
  return index >= 0 && index < count_ ? &entries_[index] : nullptr;
}

bool SubscriberList::AddKeyed(uint32_t key, MailboxAddress address, RefPtr<SubscriberContext> context) {
  if (count_ >= capacity_) return false;
  Subscriber& entry = entries_[count_++];
  entry.key = key;
  entry.address = address;
  entry.context = std::move(context);
  return true;
}

bool SubscriberList::Add(MailboxAddress address) { return AddKeyed(Subscriber::kNoKey, address, nullptr); }

void SubscriberList::RemoveAt(int16_t& index) {
  if (index < 0 || index >= count_) return;
  --count_;
  Subscriber& hole = entries_[index];
  Subscriber& last = entries_[count_];
  hole.key = last.key;
  hole.address = last.address;
  hole.context = last.context;
  // The vacated slot would otherwise keep its reference to the context until reused. This also
  // releases it when the removed entry was itself the last.
  last.context = nullptr;
  --index;
}

void SubscriberList::Clear() {
  while (count_ > 0) {
    int16_t first = 0;
    RemoveAt(first);
  }
}

bool SubscriberList::Remove(uint32_t key, MailboxAddress address) { return RemoveFirst(key, address); }

bool SubscriberList::RemoveUnkeyed(MailboxAddress address) { return RemoveFirst(Subscriber::kNoKey, address); }

bool SubscriberList::RemoveFirst(uint32_t key, MailboxAddress address) {
  for (int16_t i = 0; i < count_; ++i) {
    if (entries_[i].key == key && entries_[i].address == address) {
      RemoveAt(i);
      return true;
    }
  }
  return false;
}
