/*
 * Runs the graphics task's registration inside a booted kernel and checks that its component can
 * be looked up and receives mail. The kernel task stores its findings in atomics and releases a
 * semaphore, and the test thread makes the assertions once that has arrived.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>

#include "graphics/graphics_server.h"
#include "kernel/kernel_fixture.h"
#include "kernel/mailbox_registry.h"
#include "services/component_registry.h"

namespace {

using kernel_test::BootKernel;
using kernel_test::WaitFor;

std::binary_semaphore g_done{0};
std::atomic<bool> g_known{false};
std::atomic<bool> g_aliased{false};
std::atomic<uint32_t> g_info{0};
std::atomic<bool> g_arrived{false};
std::atomic<bool> g_no_handler{false};

TEST(GraphicsServer, MakesComponentTenKnownAndTakesMailWithoutAHandler) {
  BootKernel([](uint32_t) {
    RefPtr<Mailbox> host = MakeRef<Mailbox>();
    ServerRegistration registration;
    registration.host = host;
    GraphicsTask(&registration);
    MailboxAddress provider;
    ProviderInfo info;
    bool known = ComponentRegistry::Lookup(kComponentGraphics, &provider, &info) == 0;
    // The second condition matters because two slots left at kNoSlot would also be equal.
    bool aliased = provider.slot == registration.slot && registration.slot != ServerRegistration::kNoSlot;
    // Mail to the component arrives at the host, and there is nothing to call.
    RefPtr<Mail> mail = MakeRef<Mail>(kComponentGraphics, 4);
    bool sent = MailboxRegistry::Send(provider, &mail, 12000) == 0;
    // Waits only for mail that was really sent; otherwise the task could block here and never
    // release the semaphore.
    bool arrived = sent && host->Wait() == 0;
    g_known = known;
    g_aliased = aliased;
    // value2 goes in from bit 16 up, so the expected 2 also says that value2 is 0.
    g_info = info.value | static_cast<uint32_t>(info.value2) << 16;
    g_arrived = arrived;
    g_no_handler = registration.handler == nullptr;
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_TRUE(g_known);
  EXPECT_TRUE(g_aliased) << "the component's provider is the server's own mailbox";
  EXPECT_EQ(g_info, 2u);
  EXPECT_TRUE(g_arrived);
  EXPECT_TRUE(g_no_handler);
}

}  // namespace
