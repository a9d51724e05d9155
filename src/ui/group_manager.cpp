#include "ui/group_manager.h"

#include <atomic>

#include "kernel/mailbox.h"
#include "pages/tests_server.h"
#include "services/component_registry.h"

namespace {

std::atomic<uint8_t> g_test_mode{0};

}  // namespace

namespace GroupManager {

void SetTestMode(uint8_t mode) { g_test_mode.store(mode); }
uint8_t TestMode() { return g_test_mode.load(); }

void PowerOffSequence() { Tests::Instance().PowerOff(); }

}  // namespace GroupManager

void GroupManagerTask(uint32_t) {
  Mailbox mailbox;
  ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, mailbox.Address(), {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    mailbox.Take(&mail);
    if (mail && mail->component_id == kComponentGroupManager && mail->message_id == kGroupManagerPowerOff) {
      GroupManager::PowerOffSequence();
    }
  }
}
