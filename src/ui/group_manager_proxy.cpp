/*
 * Turns calls into mails for GroupManager: each method builds one mail and posts it, and the work
 * is done when the task handles that mail. Messages without payload go through one helper, the
 * others copy their arguments into a mail class. The popup help and layout language setters also
 * store their value before posting. No method returns a result.
 */
#include "ui/group_manager_proxy.h"

#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"

namespace {

RefPtr<Mail> Bare(uint16_t message) { return MakeRef<Mail>(kComponentGroupManager, message); }

}  // namespace

void GroupManagerProxy::ReloadLayout() { Post(Bare(kGroupManagerReloadLayout)); }

void GroupManagerProxy::ShowPage(uint32_t mode, uint32_t window) { Post(MakeRef<ShowPageMail>(mode, window)); }

// The mail copies both numbers of the key, so the caller's array need not outlive the call.
void GroupManagerProxy::OpenPopup(const uint32_t key[2]) { Post(MakeRef<OpenPopupMail>(key)); }

void GroupManagerProxy::OpenPopupWithOptions(const uint32_t key[2], const DataSourceKey* options) {
  RefPtr<OpenPopupWithOptionsMail> mail = MakeRef<OpenPopupWithOptionsMail>(key);
  // A null `options` leaves the null-device options the mail was built with. MakeRef can yield
  // null, hence the test before the write.
  if (mail && options) mail->options = *options;
  Post(mail);
}

void GroupManagerProxy::OpenPopupWindow(const uint32_t key[2], const CountedPtr<Window>& window, const WindowId& id,
                                        uint8_t opaque) {
  // The mail's own counted pointer keeps the window in use, so the caller may drop its handle at
  // once.
  Post(MakeRef<OpenPopupWindowMail>(key, window, id, opaque));
}

void GroupManagerProxy::ClosePopup(const uint32_t key[2]) { Post(MakeRef<ClosePopupMail>(key)); }

void GroupManagerProxy::CloseAllPopups() { Post(Bare(kGroupManagerCloseAllPopups)); }

void GroupManagerProxy::SetPopupOption(const uint32_t key[2], uint8_t value) {
  Post(MakeRef<SetPopupOptionMail>(key, value));
}

void GroupManagerProxy::SetAllPopupsOption(uint8_t value) { Post(MakeRef<SetAllPopupsOptionMail>(value)); }

void GroupManagerProxy::StartWindowSelect() { Post(Bare(kGroupManagerStartWindowSelect)); }

void GroupManagerProxy::SelectWindow(uint16_t x, uint16_t y, uint8_t again) {
  Post(MakeRef<SelectWindowMail>(x, y, again));
}

void GroupManagerProxy::RequestRedraw(uint32_t level) { Post(MakeRef<RequestRedrawMail>(level)); }

void GroupManagerProxy::SetAudioSettings(const AudioSettings* settings) {
  // `settings` is read here and must not be null, unlike the options of OpenPopupWithOptions.
  Post(MakeRef<AudioSettingsMail>(kComponentGroupManager, kGroupManagerSetAudioSettings, *settings));
}

void GroupManagerProxy::Beep() { Post(Bare(kGroupManagerBeep)); }

void GroupManagerProxy::Redraw() { Post(Bare(kGroupManagerRedraw)); }

void GroupManagerProxy::SendToWindow(const uint32_t key[2], uint32_t key_code, uint8_t enable, uint32_t period_ms) {
  Post(MakeRef<SendToWindowMail>(key, key_code, enable, period_ms));
}

void GroupManagerProxy::SetWindowFlag(const uint32_t key[2], uint8_t value) {
  Post(MakeRef<SetWindowFlagMail>(key, value));
}

void GroupManagerProxy::SetPopupHelp(uint8_t on) {
  // Stored on the caller's side, so the setting is already in place before GroupManager reads the
  // mail.
  StorePopupHelp(on);
  Post(MakeRef<SetPopupHelpMail>(on));
}

void GroupManagerProxy::SelectionKey(uint32_t event) { Post(MakeRef<SelectionKeyMail>(event)); }

void GroupManagerProxy::PowerOff() { Post(Bare(kGroupManagerPowerOff)); }

void GroupManagerProxy::SetLayoutSet(uint32_t language) {
  StoreLayoutSet(language);
  // GroupManager::SetLayoutSet does the rest: for a new language it closes the menus, rewrites the
  // layout and asks for the rebuild.
  Post(MakeRef<SetLayoutSetMail>(language));
}

void GroupManagerProxy::ConfirmSound() { Post(Bare(kGroupManagerConfirmSound)); }

void GroupManagerProxy::CycleActiveWindow() { Post(Bare(kGroupManagerCycleActiveWindow)); }

void GroupManagerProxy::InvalidateWindow(const WindowId& id, int32_t level) {
  Post(MakeRef<InvalidateWindowMail>(id, level));
}

void GroupManagerProxy::Restart() { Post(Bare(kGroupManagerRestart)); }
