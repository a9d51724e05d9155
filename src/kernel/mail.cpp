/*
 * Links mails into a queue through their own next_ references: the head owns the chain, and tail_
 * is a bare pointer for quick appending.
 */
#include "kernel/mail.h"

#include <utility>

#include "foundation/stream.h"

void MailQueue::PushBack(RefPtr<Mail> mail) {
  // Taken before the move below empties `mail`.
  Mail* added = mail.get();
  if (tail_) {
    tail_->next_ = std::move(mail);
  } else {
    head_ = std::move(mail);
  }
  tail_ = added;
  ++count_;
}

void MailQueue::PopFront(RefPtr<Mail>* out) {
  *out = std::move(head_);
  // Keeps count_ from dropping below zero on an empty queue.
  if (!*out) return;
  head_ = std::move((*out)->next_);
  if (!head_) tail_ = nullptr;
  --count_;
}

void MailQueue::Clear() {
  // One link at a time: releasing the head with its chain attached would
  // recurse once per queued mail.
  RefPtr<Mail> at = std::move(head_);
  tail_ = nullptr;
  count_ = 0;
  while (at) {
    RefPtr<Mail> next = std::move(at->next_);
    at = std::move(next);
  }
}

void StatusMail::Write(Stream& stream) const { stream.WriteU16(static_cast<uint16_t>(status)); }

void StatusMail::Read(Stream& stream, RefPtr<Mail>* out) const {
  int16_t code = 0;
  // An unmoved read position is how a failed read shows.
  int32_t before = stream.ReadPosition();
  stream.ReadI16(code);
  if (stream.ReadPosition() == before) {
    *out = nullptr;
    return;
  }
  *out = MakeRef<StatusMail>(code);
}
