/*
 * Checks that a proxy sends to the mailbox subscribed for its component. The code under test runs
 * in the function given to BootKernel, which subscribes local mailboxes and uses the proxies.
 * Findings reach the test body through g_log or through expectations made in place, and the body
 * reads the log after g_done is released.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kernel/kernel_fixture.h"
#include "kernel/mailbox.h"
#include "pages/tests_proxy.h"
#include "services/component_registry.h"
#include "sonar/sonar_proxy.h"
#include "ui/group_manager_proxy.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

EventLog g_log;
// Starts at zero, so a wait cannot succeed before the booted code releases it.
std::binary_semaphore g_done{0};

// Logs every mail queued at `mailbox` as "<component>:<message>".
void LogMails(Mailbox& mailbox) {
  RefPtr<Mail> mail;
  while (mailbox.Take(&mail) == 0) g_log.Add(std::to_string(mail->component_id) + ":" + std::to_string(mail->message_id));
}

TEST(ServerProxyTest, PowerOffGoesToTheGroupManagerOfTheMomentAsOneMail) {
  BootKernel([](uint32_t) {
    GroupManagerProxy before_start;
    before_start.PowerOff();  // no provider yet: the mail is lost
    Mailbox group_manager, other;
    ComponentRegistry::Subscribe(kComponentGroupManager, 128, group_manager.Address(), {1, 0});
    ComponentRegistry::Subscribe(kComponentSonar, 128, other.Address(), {2, 0});
    // A mail kept from before the subscription would be logged here, ahead of "started", and fail
    // the exact list below.
    LogMails(group_manager);
    g_log.Add("started");
    GroupManagerProxy().PowerOff();
    LogMails(group_manager);
    // The sonar mailbox must add nothing: one more event would break the match.
    LogMails(other);
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("started", "11:19"));
}

TEST(ServerProxyTest, EachProxyFindsTheProviderOfItsOwnComponent) {
  BootKernel([](uint32_t) {
    Mailbox sonar, tests, group_manager;
    ComponentRegistry::Subscribe(kComponentSonar, 128, sonar.Address(), {2, 0});
    ComponentRegistry::Subscribe(kComponentTests, 128, tests.Address(), {1, 0});
    ComponentRegistry::Subscribe(kComponentGroupManager, 128, group_manager.Address(), {1, 0});
    struct Case {
      const char* name;
      uint32_t component;
      MailboxAddress server;
      MailboxAddress expected;
    };
    // Server addresses are read while this table is built, so the three subscriptions have to come
    // first.
    const Case cases[] = {
        {"sonar", SonarProxy().ComponentId(), SonarProxy().ServerAddress(), sonar.Address()},
        {"tests", TestsProxy().ComponentId(), TestsProxy().ServerAddress(), tests.Address()},
        {"group manager", GroupManagerProxy().ComponentId(), GroupManagerProxy().ServerAddress(),
         group_manager.Address()},
    };
    // Same order as cases, since index i pairs the two; a new case needs an entry here as well.
    const uint32_t components[] = {kComponentSonar, kComponentTests, kComponentGroupManager};
    for (size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(cases[i].component, components[i]) << cases[i].name;
      EXPECT_EQ(cases[i].server, cases[i].expected) << cases[i].name;
    }
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
}

}  // namespace
