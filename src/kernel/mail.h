#pragma once
// Mails: reference-counted message objects on the firmware heap. One class
// derives from `Mail` per (component, message id) and adds its payload; the
// kernel passes mails by reference and never copies a payload.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mailbox_address.h"

class Stream;

class Mail {
 public:
  Mail() = default;
  Mail(uint32_t component, uint16_t message) : component_id(component), message_id(message) {}
  virtual ~Mail() = default;
  Mail(const Mail&) = delete;
  Mail& operator=(const Mail&) = delete;

  uint32_t component_id = 0;
  // From `RequestIdBase` up the sender waits for a reply at `reply_to`.
  uint16_t message_id = 0;
  // The slot of the address the sender used, before alias resolution: it
  // tells the servers that share one mailbox apart.
  uint16_t addressed_slot = 0;
  MailboxAddress reply_to = kNoMailbox;

 private:
  friend class MailQueue;
  RefPtr<Mail> next_;  // the queue that holds the mail references it through here
};

// The mail the kernel queues itself: component 0, message 0, a result code
// (`KernelErrTimeout` when a receive time-out expires).
class StatusMail : public Mail {
 public:
  explicit StatusMail(int32_t code) : Mail(0, 0), status(code) {}

  // The stream form is the code in 16 bits, written unsigned and read back
  // signed: the kernel's codes and small negative ones come back as they were.
  virtual void Write(Stream& stream) const;
  // A new status mail with the code read from the stream, into *out; null
  // when the stream holds fewer than two bytes or the heap has no room.
  virtual void Read(Stream& stream, RefPtr<Mail>* out) const;

  int32_t status;
};

// First in, first out through the mails' own links. A mail is in at most one
// queue at a time. Callers that share a queue hold the KernelLock.
class MailQueue {
 public:
  MailQueue() = default;
  ~MailQueue() { Clear(); }
  MailQueue(const MailQueue&) = delete;
  MailQueue& operator=(const MailQueue&) = delete;

  void PushBack(RefPtr<Mail> mail);
  // The head mail into *out (null when the queue is empty).
  void PopFront(RefPtr<Mail>* out);
  void Clear();
  const Mail* Head() const { return head_.get(); }
  int32_t Count() const { return count_; }

 private:
  int32_t count_ = 0;
  RefPtr<Mail> head_;
  Mail* tail_ = nullptr;
};
