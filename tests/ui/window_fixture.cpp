/*
 * Catches the mails meant for the group manager and turns them into short texts, and builds
 * windows that log the calls they receive, so that tests can compare plain strings. A bench
 * subscribes its mailbox when it is made, and whatever is sent there waits until Take empties it.
 * Test windows take their widgets from a table when they open, or keep the ones a test has put
 * into the slots. Both logs are emptied by reading, so each check sees only what happened since
 * the one before.
 */
#include "window_fixture.h"

#include "services/component_registry.h"
#include "ui/group_manager_mails.h"

namespace ui_test {

namespace {

std::string KeyText(uint32_t group, uint32_t id) { return "{" + std::to_string(group) + ", " + std::to_string(id) + "}"; }

// The message id alone decides which class the mail is cast to, so an id must always be sent with
// its own mail class. A new mail with a payload needs a case here, otherwise only its id is
// printed.
std::string Describe(const Mail& mail) {
  std::string text = std::to_string(mail.message_id);
  switch (mail.message_id) {
    case kGroupManagerShowPage: {
      const auto& show = static_cast<const ShowPageMail&>(mail);
      return text + " " + KeyText(show.mode, show.window);
    }
    case kGroupManagerOpenPopup:
    case kGroupManagerClosePopup: {
      const auto& key = static_cast<const PageKeyMail&>(mail);
      return text + " " + KeyText(key.group, key.id);
    }
    case kGroupManagerOpenPopupWithOptions: {
      const auto& open = static_cast<const OpenPopupWithOptionsMail&>(mail);
      const DataSourceKey& options = open.options;
      return text + " " + KeyText(open.group, open.id) + " for " + std::to_string(options.device.device_id) + "@" +
             std::to_string(options.device.address) + " item " + std::to_string(options.data_id) + "/" +
             std::to_string(options.instance);
    }
    case kGroupManagerOpenPopupWindow: {
      const auto& push = static_cast<const OpenPopupWindowMail&>(mail);
      // The use count is that of the window inside the mail, so a reference the sender still holds
      // raises the number.
      return text + " " + KeyText(push.group, push.id) + " #" + std::to_string(push.window_id.serial) + " opaque " +
             std::to_string(push.opaque) + " uses " + std::to_string(push.window.UseCount());
    }
    case kGroupManagerSelectWindow: {
      const auto& select = static_cast<const SelectWindowMail&>(mail);
      return text + " at " + std::to_string(select.x) + "," + std::to_string(select.y) + (select.again ? " again" : "");
    }
    case kGroupManagerRequestRedraw:
      return text + " level " + std::to_string(static_cast<const RequestRedrawMail&>(mail).level);
    case kGroupManagerSendToWindow: {
      const auto& repeat = static_cast<const SendToWindowMail&>(mail);
      return text + " " + KeyText(repeat.group, repeat.id) + " key " + std::to_string(repeat.key_code) + " on " +
             std::to_string(repeat.enable) + " " + std::to_string(repeat.period_ms);
    }
    case kGroupManagerInvalidateWindow: {
      const auto& invalidate = static_cast<const InvalidateWindowMail&>(mail);
      return text + " #" + std::to_string(invalidate.window_id.serial) + " level " +
             std::to_string(invalidate.level);
    }
    default:
      return text;
  }
}

}  // namespace

GroupManagerMails::GroupManagerMails() {
  // From here on the mailbox receives what is sent to the group manager's component.
  ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, box_.Address(), {1, 0});
}

std::vector<std::string> GroupManagerMails::Take(std::vector<RefPtr<Window>>* pushed,
                                                std::vector<RefPtr<Mail>>* openings,
                                                std::vector<RefPtr<Mail>>* all) {
  std::vector<std::string> texts;
  RefPtr<Mail> mail;
  // Stops at the first failed or empty take, so a call with no mail waiting returns an empty list.
  while (box_.Take(&mail) == 0 && mail) {
    // The text is made before any reference is stored below, so the use count it shows is not
    // raised by this function.
    texts.push_back(Describe(*mail));
    if (pushed && mail->message_id == kGroupManagerOpenPopupWindow) {
      // Keeps the window for the caller after the mail is gone.
      pushed->push_back(RefPtr<Window>(static_cast<const OpenPopupWindowMail&>(*mail).window.get()));
    }
    if (openings && mail->message_id == kGroupManagerOpenPopupWindow) openings->push_back(mail);
    if (all) all->push_back(mail);
  }
  return texts;
}

TestWindow::TestWindow(Key key, int x, int y, int w, int h, uint8_t centred, Mutex* mutex,
                       const RefPtr<GraphicsPort>& port, SonarLayout* factory, uint32_t language)
    : Window(key.get(), PackSize(x, y), PackSize(w, h), centred, &kNoMailbox, mutex, port, factory, language) {}

TestWindow::TestWindow(const RefPtr<Window>& parent, Key key, bool refuse)
    : Window(parent, key.get(), PackSize(0, 0), PackSize(1, 1), 0) {
  // Otherwise the flag keeps the value that the base constructor gave it.
  if (refuse) available = 0;
}

// Only the pointer is stored. The table must stay in place until the window opens and may have at
// most kCapacity records.
void TestWindow::UseTable(const WidgetDescriptor* table, int16_t count, bool with_navigation) {
  table_ = table;
  table_count_ = count;
  table_navigation_ = with_navigation;
}

void TestWindow::CreateWidgets() {
  // Without a table nothing is touched, so widgets and rows that a test has set by hand survive
  // the opening.
  if (!table_) return;
  widgets = slots;
  // A null pointer gives a window that has widgets but no neighbours at all.
  navigation = table_navigation_ ? rows : nullptr;
  widget_count = table_count_;
  BuildWidgets(table_);
}

std::vector<std::string> TestWindow::TakeCalls() {
  std::vector<std::string> taken;
  // Swapping with an empty list hands over the calls and clears the log in one step.
  taken.swap(calls);
  return taken;
}

WindowBench::WindowBench() : port(MakeRef<GraphicsPort>(canvas.port)) {}

RefPtr<TestWindow> WindowBench::Make(Key key, int x, int y, int w, int h, uint8_t centred) {
  return MakeRef<TestWindow>(key, x, y, w, h, centred, &mutex, port);
}

LocalizedText English(const char* text) {
  // The braces make the other languages null.
  LocalizedText localized{};
  localized.texts[0] = text;
  return localized;
}

}  // namespace ui_test
