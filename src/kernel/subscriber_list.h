#pragma once
// The fixed-capacity list in which servers keep the mailboxes that asked to
// be told about something: {key, mailbox address, optional context}.
// Removing an entry moves the last entry into its place, so the order is not
// kept. Not locked: the owner's own mutex guards it.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mailbox_address.h"

// Base of the objects a subscriber may hand in with its entry (a timer's
// bookkeeping, for example); the list releases them with the entry.
class SubscriberContext {
 public:
  virtual ~SubscriberContext() = default;
};

struct Subscriber {
  static constexpr uint32_t kNoKey = 0x7FFFFFFF;

  uint32_t key = kNoKey;
  MailboxAddress address;
  RefPtr<SubscriberContext> context;
};

class SubscriberList {
 public:
  explicit SubscriberList(int16_t capacity);

  // Entry i (0..Count() - 1), or null outside.
  Subscriber* At(int16_t index);
  int16_t Count() const { return count_; }
  int16_t Capacity() const { return capacity_; }

  // Appends an entry; false when the list is full (the context passed in is
  // then let go, so its count is as before the call).
  bool AddKeyed(uint32_t key, MailboxAddress address, RefPtr<SubscriberContext> context);
  bool Add(MailboxAddress address);

  // Removes entry `index` (the last entry moves into its place) and steps
  // `index` back by one, so that a loop that increments it visits the moved
  // entry next. An index outside 0..Count() - 1 changes nothing.
  void RemoveAt(int16_t& index);
  void Clear();

  // Removes the first entry with both this key and this address.
  bool Remove(uint32_t key, MailboxAddress address);
  // Removes the first entry with this address and no key.
  bool RemoveUnkeyed(MailboxAddress address);

 private:
  bool RemoveFirst(uint32_t key, MailboxAddress address);

  RefPtr<Subscriber> entries_;
  int16_t count_ = 0;
  int16_t capacity_ = 0;
};
