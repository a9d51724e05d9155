#pragma once
// A server's handlers for the mails of one component, indexed by message id
// from `first_message_id` on. The lookup checks the component and the id's
// range before it indexes the table, so a stray or hostile id never reaches
// past its end.

#include <cstdint>
#include <span>

#include "kernel/mail.h"

template <class Handler>
struct MailHandlerTable {
  uint32_t component_id;
  uint16_t first_message_id;
  std::span<const Handler> handlers;

  // The handler for `mail`, or an empty one when the mail belongs to another
  // component, its id lies outside the table, or its entry is empty.
  Handler Find(const Mail& mail) const {
    if (mail.component_id != component_id || mail.message_id < first_message_id) return Handler{};
    uint32_t index = mail.message_id - first_message_id;
    return index < handlers.size() ? handlers[index] : Handler{};
  }
};
