/*
 * Ties a server's new mailbox to its host and the component registry.
 */
#include "services/message_server.h"

void RegisterMessageServer(ServerRegistration* registration, uint32_t component, const ProviderInfo& info,
                           ServerHandler handler, RefPtr<Mailbox>* own) {
  *own = MakeRef<Mailbox>();
  // Returning here leaves the registration's slot and handler as they came in.
  if (!*own || !(*own)->Registered()) return;
  (*own)->SetAlias(registration->host->Address());
  ComponentRegistry::Subscribe(component, ComponentRegistry::kServerPriority, (*own)->Address(), info);
  registration->slot = (*own)->Address().slot;
  registration->handler = handler;
}
