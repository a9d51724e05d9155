/*
 * Turns key and pointer events into mails and sends one to each subscriber, tagged with the key it
 * subscribed under. The subscriber list and the release flag sit in one shared state, which the
 * KeyServer functions touch under the kernel lock. Input arrives by direct call, so the handler
 * registered for the mailbox does nothing.
 */
#include "ui/key_server.h"

#include <cstdio>
#include <cstring>

#include "kernel/kernel_lock.h"
#include "kernel/mailbox_registry.h"
#include "kernel/subscriber_list.h"
#include "pages/tests_server.h"
#include "platform/com_port_manager.h"

volatile uint8_t KeyActivityFlag = 0;

namespace {

constexpr uint32_t kSendTimeoutMs = 12000;
constexpr int32_t kPointerBacklogLimit = 100;
constexpr int16_t kEchoPort = 1;

struct KeyServerState {
  SubscriberList subscribers{KeyServer::kMaxSubscribers};
  uint8_t release_sent = 0;
  RefPtr<Mailbox> mailbox;
};

KeyServerState& State() {
  static KeyServerState* state = new KeyServerState();
  return *state;
}

// The caller must hold the kernel lock, as the loop walks the shared list. Each subscriber needs a
// mail of its own because the mail carries that subscriber's key; a failed allocation skips just
// that one.
void SendToSubscribers(uint16_t message, uint32_t code) {
  KeyServerState& state = State();
  for (int16_t i = 0; i < state.subscribers.Count(); ++i) {
    const Subscriber* subscriber = state.subscribers.At(i);
    RefPtr<Mail> mail = MakeRef<KeyMail>(message, static_cast<uint16_t>(subscriber->key), code);
    if (mail) MailboxRegistry::Send(subscriber->address, &mail, kSendTimeoutMs);
  }
}

void EchoKey(uint32_t code) {
  char sentence[32];
  std::snprintf(sentence, sizeof(sentence), "$PQZTKEY,%i", static_cast<int>(code));
  // The limit keeps two bytes back for the line end added below. The longest code, -2147483648,
  // gives 20 characters, 23 with the checksum and 25 with the line end, so 32 bytes suffice.
  if (!AppendNmeaChecksum(sentence, sizeof(sentence) - 2)) return;
  std::strcat(sentence, "\r\n");
  ComPortManager::Instance().Send(kEchoPort, reinterpret_cast<const uint8_t*>(sentence),
                                  static_cast<uint32_t>(std::strlen(sentence)));
}

void IgnoreMail(RefPtr<Mail>&) {}

}  // namespace

namespace KeyServer {

void Subscribe(uint16_t key, const MailboxAddress& address) {
  KernelLockGuard lock;
  State().subscribers.AddKeyed(key, address, nullptr);
}

void Unsubscribe(uint16_t key, const MailboxAddress& address) {
  KernelLockGuard lock;
  State().subscribers.Remove(key, address);
}

void ClearSubscribers() {
  KernelLockGuard lock;
  State().subscribers.Clear();
}

void KeyDown(uint32_t code) {
  KeyActivityFlag = 1;
  if (Tests::Instance().keyEcho) EchoKey(code);
  KernelLockGuard lock;
  SendToSubscribers(kKeyDownMail, code);
}

void KeyUp(uint32_t code) {
  KeyActivityFlag = 1;
  KernelLockGuard lock;
  SendToSubscribers(kKeyUpMail, code);
}

void PointerEvent(uint8_t pressed, int32_t x, int32_t y) {
  KernelLockGuard lock;
  KeyServerState& state = State();
  // Repeated releases stop here, before the activity flag is set; a press clears release_sent and
  // lets the next one through.
  if (!pressed && state.release_sent) return;
  KeyActivityFlag = 1;
  state.release_sent = pressed ? 0 : 1;
  for (int16_t i = 0; i < state.subscribers.Count(); ++i) {
    const Subscriber* subscriber = state.subscribers.At(i);
    if (MailboxRegistry::CountMails(subscriber->address) >= kPointerBacklogLimit) {
      state.release_sent = 0;  // dropped: the next release goes out
      continue;
    }
    RefPtr<Mail> mail = MakeRef<PointerMail>(static_cast<uint16_t>(subscriber->key), pressed, x, y);
    if (mail) MailboxRegistry::Send(subscriber->address, &mail, kSendTimeoutMs);
  }
}

}  // namespace KeyServer

void KeyServerTask(ServerRegistration* registration) {
  RegisterMessageServer(registration, kComponentKeyServer, {1, 0}, &IgnoreMail, &State().mailbox);
}
