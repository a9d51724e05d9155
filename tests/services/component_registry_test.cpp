/*
 * Runs the component registry and the proxy inside a booted kernel and checks who is told about a
 * provider, which provider wins and what a failed request returns. The registry bodies write what
 * they saw into a shared log and release a shared semaphore last; the test thread waits for it
 * before reading the log. Mailbox slots are not fixed in advance, so bodies log them too and
 * expected notices are built from them. No test clears the log, so exact entry counts need it to
 * start empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "kernel/kernel_fixture.h"
#include "kernel/kernel_result.h"
#include "kernel/mailbox.h"
#include "services/component_proxy.h"
#include "services/component_registry.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

EventLog g_log;
std::binary_semaphore g_done{0};

// Takes every mail queued at `mailbox` without blocking and logs notices as
// "<message>:<component>:<provider slot>".
void LogNotices(Mailbox& mailbox) {
  RefPtr<Mail> mail;
  while (mailbox.Take(&mail) == 0) {
    // The cast is unchecked, so the mailbox may receive nothing but provider notices.
    auto* notice = static_cast<ProviderNotice*>(mail.get());
    g_log.Add(std::to_string(notice->message_id) + ":" + std::to_string(notice->component_id_of_provider) + ":" +
              std::to_string(notice->provider.slot));
  }
}

TEST(ComponentRegistryTest, LocateWatcherHearsOnceWhenTheProviderComesAndAtOnceWhenItIsThere) {
  BootKernel([](uint32_t) {
    Mailbox watcher, early_server, late_watcher;
    // Nobody provides the component yet, so the drain after this must find nothing: "subscribe"
    // has to be the first entry.
    ComponentRegistry::Locate(kComponentSonar, watcher.Address());
    LogNotices(watcher);
    g_log.Add("subscribe");
    ComponentRegistry::Subscribe(kComponentSonar, 128, early_server.Address(), {2, 0});
    ComponentRegistry::Subscribe(kComponentSonar, 128, early_server.Address(), {2, 0});  // already there
    LogNotices(watcher);
    ComponentRegistry::Locate(kComponentSonar, late_watcher.Address());
    LogNotices(late_watcher);
    g_log.Add("early slot " + std::to_string(early_server.Address().slot));
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  auto events = g_log.Events();
  ASSERT_EQ(events.size(), 4u);
  // "early slot " has 11 characters, so what is left is the slot number; the size check above
  // keeps events[3] in range.
  std::string slot = events[3].substr(11);
  EXPECT_THAT(events, ElementsAre("subscribe", "1:20:" + slot, "1:20:" + slot, "early slot " + slot));
}

TEST(ComponentRegistryTest, EqualPriorityNewestBecomesTheProviderAndLowerChangesNothing) {
  BootKernel([](uint32_t) {
    Mailbox watcher, first, second, low;
    ComponentRegistry::Subscribe(kComponentAudio, 128, first.Address(), {2, 0});
    ComponentRegistry::Locate(kComponentAudio, watcher.Address());
    LogNotices(watcher);
    // Same priority as the first provider, so the newer one takes over and the watcher hears
    // again. The 7 lets the lookup below prove whose info it returns.
    ComponentRegistry::Subscribe(kComponentAudio, 128, second.Address(), {2, 7});
    LogNotices(watcher);
    ComponentRegistry::Subscribe(kComponentAudio, 100, low.Address(), {2, 0});
    LogNotices(watcher);
    MailboxAddress provider;
    ProviderInfo info;
    EXPECT_EQ(ComponentRegistry::Lookup(kComponentAudio, &provider, &info), 0u);
    EXPECT_EQ(provider, second.Address());
    EXPECT_EQ(info.value2, 7);
    // Component 40 is refused with 1, and the address left from the previous lookup is overwritten
    // with kNoMailbox.
    EXPECT_EQ(ComponentRegistry::Lookup(40, &provider, &info), 1u);
    EXPECT_EQ(provider, kNoMailbox);
    EXPECT_EQ(ComponentRegistry::Subscribe(40, 128, first.Address(), {}), 1u);
    g_log.Add("slots " + std::to_string(first.Address().slot) + " " + std::to_string(second.Address().slot));
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  auto events = g_log.Events();
  ASSERT_EQ(events.size(), 3u) << "the lower provider sends no notice";
  std::string slots = events[2].substr(6);
  // With slots 4 and 5 the entry is "slots 4 5"; dropping 6 characters leaves "4 5", which is
  // split at the blank.
  std::string first = slots.substr(0, slots.find(' '));
  std::string second = slots.substr(slots.find(' ') + 1);
  EXPECT_EQ(events[0], "1:3:" + first);
  EXPECT_EQ(events[1], "1:3:" + second);
}

TEST(ComponentRegistryTest, ProvidersOfOneComponentAreNotLimitedAndStayInDescendingPriority) {
  BootKernel([](uint32_t) {
    constexpr int kProviders = 12;
    Mailbox servers[kProviders];
    for (int i = 0; i < kProviders; ++i) {
      // i % 3 gives priorities 100, 110 and 120 in turn, four servers each; server 11, for
      // example, gets 120.
      ComponentRegistry::Subscribe(kComponentAlarms, 100 + (i % 3) * 10, servers[i].Address(), {1, 0});
    }
    uint16_t count = 0;
    ComponentRegistry::CountProviders(kComponentAlarms, &count);
    g_log.Add("count " + std::to_string(count));
    std::string order;
    for (uint32_t index = 0; index < count; ++index) {
      MailboxAddress provider;
      ProviderInfo info;
      ComponentRegistry::GetProvider(kComponentAlarms, index, &provider, &info);
      for (int i = 0; i < kProviders; ++i) {
        if (servers[i].Address() == provider) order += std::to_string(i) + " ";
      }
    }
    g_log.Add(order);
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  // Priorities 120 (11, 8, 5, 2), 110 (10, 7, 4, 1), 100 (9, 6, 3, 0): newest first among equals.
  EXPECT_THAT(g_log.Events(), ElementsAre("count 12", "11 8 5 2 10 7 4 1 9 6 3 0 "));
}

TEST(ComponentProxyTest, RequestToAComponentWithoutProviderFailsAtOnce) {
  // Static because a lambda without captures cannot use an automatic local of the test; atomic
  // because the kernel side writes it and the test thread reads it.
  static std::atomic<uint32_t> result{0};
  BootKernel([](uint32_t) {
    ComponentProxy proxy(kComponentTests);
    EXPECT_EQ(proxy.ServerAddress(), kNoMailbox);
    RefPtr<Mail> reply;
    result = proxy.Call(MakeRef<Mail>(), 10000, &reply);
    EXPECT_EQ(proxy.Post(MakeRef<Mail>()), KernelErrNoSuchMailbox);
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(result.load(), KernelErrNoSuchMailbox);
}

}  // namespace
