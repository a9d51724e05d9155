#pragma once
// Result codes of the kernel's mail calls (0 is success) and the first
// message id of the synchronous requests.

#include <cstdint>

constexpr uint32_t KernelErrNoSuchMailbox = 10000;  // no mailbox answers to the address
constexpr uint32_t KernelErrMailboxFull = 10001;    // the mailbox already holds its 500 mails
constexpr uint32_t KernelErrTimeout = 10002;        // a receive time-out expired (also the time-out mail's code)
constexpr uint32_t KernelErrNoMail = 10100;         // nothing to take
constexpr uint32_t KernelErrReplyGone = 10201;      // a request names a reply mailbox that is not registered
constexpr uint32_t KernelErrReplyMismatch = 10300;  // a reply of another component or message than the request

// Message ids from here up are requests: the sender waits for the reply.
constexpr uint16_t RequestIdBase = 10000;
