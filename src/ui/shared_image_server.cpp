#include "ui/shared_image_server.h"

namespace {

// Mails 0 and 1 are served by doing nothing; others are not served.
void IgnoreMail(RefPtr<Mail>&) {}

RefPtr<Mailbox>& OwnMailbox() {
  static RefPtr<Mailbox>* mailbox = new RefPtr<Mailbox>();
  return *mailbox;
}

}  // namespace

namespace SharedImageServer {

uint32_t GetHardwareValue1() { return 0; }
uint32_t GetHardwareValue2() { return 0; }

}  // namespace SharedImageServer

void SharedImageServerTask(ServerRegistration* registration) {
  RegisterMessageServer(registration, kComponentSharedImageServer, {1, 0}, &IgnoreMail, &OwnMailbox());
}
