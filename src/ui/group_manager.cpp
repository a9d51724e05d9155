#include "ui/group_manager.h"

#include <atomic>

#include <string>

#include "graphics/display_api.h"
#include "kernel/mailbox.h"
#include "pages/tests_server.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/start_up.h"
#include "ui/key_server.h"

namespace {

std::atomic<uint8_t> g_test_mode{0};

}  // namespace

namespace GroupManager {

void SetTestMode(uint8_t mode) { g_test_mode.store(mode); }
uint8_t TestMode() { return g_test_mode.load(); }

void PowerOffSequence() {
  // The one sign, on the start-up log, that the program ends through the
  // orderly path rather than by the shell giving up on it.
  StartupLog("power off");
  DataStorage::Save();
  Tests::Instance().PowerOff();
}

}  // namespace GroupManager

namespace {

// Until windows exist, keys end here: they are reported on the start-up log.
void ReportKey(const KeyMail& key) {
  StartupLog(std::string(key.message_id == kKeyDownMail ? "key down " : "key up ") + std::to_string(key.code));
}

// The display settings are loaded at start (defaults written back when they
// are missing) and saved again, which applies them to the panel.
void ApplyStoredDisplaySettings() {
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  SaveDisplaySettings(&settings);
}

void Handle(const Mail& mail, const MailboxAddress& own) {
  if (mail.component_id == kComponentServer && mail.message_id == kProviderChanged) {
    const auto& notice = static_cast<const ProviderNotice&>(mail);
    if (notice.component_id_of_provider == kComponentKeyServer) KeyServer::Subscribe(0, own);
    if (notice.component_id_of_provider == kComponentDataStorage) ApplyStoredDisplaySettings();
  } else if (mail.component_id == kComponentKeyServer &&
             (mail.message_id == kKeyDownMail || mail.message_id == kKeyUpMail)) {
    ReportKey(static_cast<const KeyMail&>(mail));
  } else if (mail.component_id == kComponentGroupManager && mail.message_id == kGroupManagerPowerOff) {
    GroupManager::PowerOffSequence();
  }
}

}  // namespace

void GroupManagerTask(uint32_t) {
  Mailbox mailbox;
  ComponentRegistry::Locate(kComponentKeyServer, mailbox.Address());
  ComponentRegistry::Locate(kComponentDataStorage, mailbox.Address());
  ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, mailbox.Address(), {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (mailbox.Take(&mail) == 0 && mail) Handle(*mail, mailbox.Address());
  }
}
