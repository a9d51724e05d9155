#pragma once
// The name of a mailbox in the registry: its slot (0..99) and the generation
// the slot had when the mailbox registered, so that an address outlives its
// mailbox harmlessly.

#include <cstdint>

struct MailboxAddress {
  uint16_t slot = 0;
  uint16_t generation = 0;

  bool operator==(const MailboxAddress& other) const = default;
};

// The address of no mailbox (also held by a mailbox whose registration failed).
constexpr MailboxAddress kNoMailbox{0xFFFF, 0};
