// Every GroupManager sender posts one mail of its id with its payload, at the
// mailbox registered as component 11.

#include <gtest/gtest.h>

#include <functional>

#include "kernel/mailbox.h"
#include "services/component_registry.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/shared_image_server.h"
#include "ui/window.h"

namespace {

// Calls the senders through a fixture that owns a mailbox, takes back the mail that arrives and
// compares its id and payload fields with the arguments given. The mailbox is subscribed under the
// component before each test, so posts land there and no manager has to run. Sent insists on a
// single mail per call, which keeps one case from reading another's leftovers. The last two tests
// follow the use count of a window handle, first while a mail carries it and then through copying
// and reassignment.
constexpr uint32_t kKey[2] = {1, 1010};

class ProxyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, box_.Address(), {1, 0});
  }
  // The one mail the sender posted.
  RefPtr<Mail> Sent(const std::function<void(GroupManagerProxy&)>& send) {
    // The proxy dies when this call returns, so callers read the payload after its sender is gone.
    GroupManagerProxy proxy;
    send(proxy);
    RefPtr<Mail> mail;
    // Take returns 0 when it hands out a mail. These are EXPECTs because a fatal assertion needs a
    // void function; after a failure the returned pointer may be null, which is why the id loop
    // below asserts it before reading.
    EXPECT_EQ(box_.Take(&mail), 0u);
    RefPtr<Mail> more;
    EXPECT_NE(box_.Take(&more), 0u) << "one mail per call";
    return mail;
  }
  Mailbox box_;
};

TEST_F(ProxyTest, SendersWithoutPayloadPostTheirId) {
  // The ids are plain numbers and not the header's constants, so a renumbered message shows up as
  // a failure.
  const std::pair<uint16_t, std::function<void(GroupManagerProxy&)>> senders[] = {
      {0, [](GroupManagerProxy& p) { p.ReloadLayout(); }},   {6, [](GroupManagerProxy& p) { p.CloseAllPopups(); }},
      {9, [](GroupManagerProxy& p) { p.StartWindowSelect(); }}, {13, [](GroupManagerProxy& p) { p.Beep(); }},
      {14, [](GroupManagerProxy& p) { p.Redraw(); }},         {19, [](GroupManagerProxy& p) { p.PowerOff(); }},
      {21, [](GroupManagerProxy& p) { p.ConfirmSound(); }},   {22, [](GroupManagerProxy& p) { p.CycleActiveWindow(); }},
      {24, [](GroupManagerProxy& p) { p.Restart(); }},
  };
  for (const auto& [id, send] : senders) {
    RefPtr<Mail> mail = Sent(send);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->component_id, kComponentGroupManager);
    EXPECT_EQ(mail->message_id, id);
  }
}

TEST_F(ProxyTest, PayloadsInOrder) {
  auto show = Sent([](GroupManagerProxy& p) { p.ShowPage(2, 5); });
  // The casts to payload classes have no run-time check, so a case must name the class its sender
  // really builds.
  EXPECT_EQ(show->message_id, kGroupManagerShowPage);
  EXPECT_EQ(static_cast<ShowPageMail&>(*show).mode, 2u);
  EXPECT_EQ(static_cast<ShowPageMail&>(*show).window, 5u);

  // Opening and closing carry the same payload class, so only the message id tells them apart. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  for (auto [id, send] : std::initializer_list<std::pair<uint16_t, void (*)(GroupManagerProxy&)>>{
           {kGroupManagerOpenPopup, [](GroupManagerProxy& p) { p.OpenPopup(kKey); }},
           {kGroupManagerClosePopup, [](GroupManagerProxy& p) { p.ClosePopup(kKey); }}}) {
    auto mail = Sent(send);
    EXPECT_EQ(mail->message_id, id);
    EXPECT_EQ(static_cast<PageKeyMail&>(*mail).group, 1u);
    EXPECT_EQ(static_cast<PageKeyMail&>(*mail).id, 1010u);
  }

  // Null options must still arrive as a full key holding the default values, so the receiver has
  // no missing case to handle.
  auto plain_options = Sent([](GroupManagerProxy& p) { p.OpenPopupWithOptions(kKey, nullptr); });
  EXPECT_EQ(static_cast<OpenPopupWithOptionsMail&>(*plain_options).options, DataSourceKey())
      << "{0xFFFFFFFF, 255, 79, 0}";
  const DataSourceKey chosen{{77, 12}, 5, 2};
  // Capturing the local by reference is sound because Sent runs the lambda before it returns.
  auto options = Sent([&](GroupManagerProxy& p) { p.OpenPopupWithOptions(kKey, &chosen); });
  EXPECT_EQ(static_cast<OpenPopupWithOptionsMail&>(*options).options, chosen);

  auto option = Sent([](GroupManagerProxy& p) { p.SetPopupOption(kKey, 1); });
  EXPECT_EQ(static_cast<SetPopupOptionMail&>(*option).value, 1);
  EXPECT_EQ(static_cast<SetAllPopupsOptionMail&>(*Sent([](GroupManagerProxy& p) { p.SetAllPopupsOption(3); })).value, 3);
  auto select = Sent([](GroupManagerProxy& p) { p.SelectWindow(120, 340); });
  // The two coordinates differ so that swapped arguments would fail.
  EXPECT_EQ(static_cast<SelectWindowMail&>(*select).x, 120);
  EXPECT_EQ(static_cast<SelectWindowMail&>(*select).y, 340);
  EXPECT_EQ(static_cast<RequestRedrawMail&>(*Sent([](GroupManagerProxy& p) { p.RequestRedraw(1); })).level, 1u);
  auto repeat = Sent([](GroupManagerProxy& p) { p.SendToWindow(kKey, 3, 1, 200); });
  EXPECT_EQ(static_cast<SendToWindowMail&>(*repeat).key_code, 3u);
  EXPECT_EQ(static_cast<SendToWindowMail&>(*repeat).enable, 1);
  EXPECT_EQ(static_cast<SendToWindowMail&>(*repeat).period_ms, 200u);
  EXPECT_EQ(static_cast<SetWindowFlagMail&>(*Sent([](GroupManagerProxy& p) { p.SetWindowFlag(kKey, 1); })).value, 1);
  EXPECT_EQ(static_cast<SetPopupHelpMail&>(*Sent([](GroupManagerProxy& p) { p.SetPopupHelp(0); })).on, 0);
  EXPECT_EQ(static_cast<SelectionKeyMail&>(*Sent([](GroupManagerProxy& p) { p.SelectionKey(42); })).event, 42u);
  EXPECT_EQ(static_cast<SetLayoutSetMail&>(*Sent([](GroupManagerProxy& p) { p.SetLayoutSet(7); })).language, 7u);
  auto invalidate = Sent([](GroupManagerProxy& p) { p.InvalidateWindow(WindowId{0, 0, 9}, 2); });
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(static_cast<InvalidateWindowMail&>(*invalidate).window_id, (WindowId{0, 0, 9}));
  EXPECT_EQ(static_cast<InvalidateWindowMail&>(*invalidate).level, 2);
}

TEST_F(ProxyTest, TheWindowMailHoldsOneUseUntilReleased) {
  RefPtr<Window> window = MakeRef<BlankPage>(kKey, 0u, PackSize(10, 10), 0, &kNoMailbox, nullptr, nullptr, nullptr, 0u);
  CountedPtr<Window> handle;
  ASSERT_EQ(SharedImageServer::MakeCountedHandle(&window, &handle), 0u);
  // The handle starts at one use and the posted mail adds the second, so the window stays alive
  // while the mail waits even if the sender lets go.
  GroupManagerProxy().OpenPopupWindow(kKey, handle, WindowId{0, 0, 4}, 1);
  EXPECT_EQ(handle.UseCount(), 2);
  RefPtr<Mail> mail;
  ASSERT_EQ(box_.Take(&mail), 0u);
  auto& push = static_cast<OpenPopupWindowMail&>(*mail);
  EXPECT_EQ(push.window.get(), window.get());
  EXPECT_EQ(push.window_id, (WindowId{0, 0, 4}));
  EXPECT_EQ(push.opaque, 1);
  // This drops the last reference to the mail, which gives its use of the window back. The
  // reference push dangles from here on.
  mail = nullptr;
  EXPECT_EQ(handle.UseCount(), 1);
}

TEST(SharedImageServer, HandlesStartAtOneUseAndSelfAssignmentChangesNothing) {
  RefPtr<Window> first = MakeRef<BlankPage>(kKey, 0u, PackSize(10, 10), 0, &kNoMailbox, nullptr, nullptr, nullptr, 0u);
  RefPtr<Window> second = MakeRef<BlankPage>(kKey, 0u, PackSize(10, 10), 0, &kNoMailbox, nullptr, nullptr, nullptr, 0u);
  CountedPtr<Window> handle;
  ASSERT_EQ(SharedImageServer::MakeCountedHandle(&first, &handle), 0u);
  CountedPtr<Window> copy = handle;
  EXPECT_EQ(handle.UseCount(), 2);
  // Retargeting leaves the shared count instead of changing it for both: the first window's count
  // falls from 2 to 1, held by copy, and the second window starts its own at 1.
  ASSERT_EQ(SharedImageServer::MakeCountedHandle(&second, &handle), 0u);
  EXPECT_EQ(handle.UseCount(), 1) << "a new count whatever it was";
  EXPECT_EQ(copy.UseCount(), 1);
  EXPECT_EQ(RefCountWord(second.get()), -3) << "the source keeps its reference, the handle holds one";

  // Comparing with a value read beforehand keeps this check free of how the word encodes
  // references.
  int32_t before = RefCountWord(first.get());
  EXPECT_EQ(SharedImageServer::AssignRef(&first, &first), 0u);
  EXPECT_EQ(RefCountWord(first.get()), before);
  EXPECT_EQ(SharedImageServer::GetHardwareValue1(), 0u);
  EXPECT_EQ(SharedImageServer::GetHardwareValue2(), 0u);
  MailboxAddress provider;
  ProviderInfo info;
  EXPECT_NE(ComponentRegistry::Lookup(kComponentSharedImageServer, &provider, &info), 0u) << "nothing starts it";
}

}  // namespace
