#pragma once
// Message servers: servers without a task of their own. Their mailboxes are
// aliases of the "Initialization" task's mailbox, which receives their mail
// and calls each server's handler by the slot the mail was addressed to.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mail.h"
#include "kernel/mailbox.h"
#include "services/component_registry.h"

using ServerHandler = void (*)(RefPtr<Mail>& mail);

// Handed to a message server's entry by the start-up walk; the server fills
// in the slot of its own mailbox and its handler.
struct ServerRegistration {
  static constexpr uint16_t kNoSlot = 0xFFFF;

  RefPtr<Mailbox> host;
  uint16_t slot = kNoSlot;
  ServerHandler handler = nullptr;
};

using ServerEntry = void (*)(ServerRegistration* registration);

// What every message server's entry does: makes its own mailbox (kept in
// *own), aliases it to the host, subscribes the component with priority 128
// and `info`, and writes its slot and handler into the registration.
void RegisterMessageServer(ServerRegistration* registration, uint32_t component, const ProviderInfo& info,
                           ServerHandler handler, RefPtr<Mailbox>* own);
