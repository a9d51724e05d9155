// Serial ports used by a running kernel: opened, written and closed by a
// task, with received bytes handed over as an interrupt that freezes the
// running task.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <string>

#include "kernel/kernel_lock.h"
#include "kernel/task.h"
#include "platform/com_port_manager.h"
#include "serial_pty.h"

using ::testing::ElementsAre;

namespace {

constexpr int16_t kPort = 1;

PseudoTerminal* g_line = nullptr;
std::binary_semaphore g_opened{0};
std::binary_semaphore g_done{0};
std::binary_semaphore g_never{0};
std::atomic<uint64_t> g_task_steps{0};
std::atomic<bool> g_received{false};

struct CallbackView {
  bool in_interrupt = false;
  bool holds_kernel_lock = false;
  bool on_task_thread = true;
  bool task_stood_still = false;
  std::string bytes;
};
CallbackView g_view;
bool g_opened_from_task = false;
bool g_reopened_from_task = false;

void OnBytes(const uint8_t* bytes, uint32_t length, void*) {
  g_view.in_interrupt = Kernel::InInterrupt();
  g_view.holds_kernel_lock = KernelLock::HeldByCurrentThread();
  g_view.on_task_thread = Kernel::CurrentThreadTask() != nullptr;
  // The task below steps a counter as fast as it can; inside the bracket it
  // must not move.
  uint64_t before = g_task_steps.load();
  volatile uint64_t work = 0;
  for (int i = 0; i < 2000000; ++i) work = work + 1;
  g_view.task_stood_still = g_task_steps.load() == before;
  g_view.bytes.append(reinterpret_cast<const char*>(bytes), length);
  g_received = true;
}

void IdleEntry(uint32_t) {
  for (;;) {
    OsWaitScope rest;
    g_never.acquire();
  }
}

void InitEntry(uint32_t) {
  ComPortManager& ports = ComPortManager::Instance();
  ports.SetDevicePath(kPort, g_line->PortPath());
  g_opened_from_task = ports.Open(kPort, 115200, &OnBytes, nullptr);
  g_opened.release();
  while (!g_received) {
    ++g_task_steps;
    Kernel::SafePoint();
  }
  ports.Send(kPort, reinterpret_cast<const uint8_t*>("pong"), 4);
  // Closing waits for the port thread, which ends inside an interrupt
  // bracket: the task must give the processor up meanwhile.
  ports.Close(kPort);
  g_reopened_from_task = ports.Open(kPort, 115200, nullptr, nullptr);
  ports.Close(kPort);
  g_done.release();
}

TEST(SerialKernelTest, TaskOpensWritesAndClosesWhileBytesArriveAsAnInterrupt) {
  PseudoTerminal line;
  g_line = &line;
  Kernel::MakeTaskReady(Task::Create(0, &IdleEntry, 0, 0x4000, "Idle"));
  Kernel::StartFirstTask(Task::Create(250, &InitEntry, 0, 0x4000, "Initialization"));

  ASSERT_TRUE(g_opened.try_acquire_for(std::chrono::seconds(5)));
  ASSERT_TRUE(g_opened_from_task);
  EXPECT_THAT(line.Read(1), ElementsAre(0x00));
  line.Write({'p', 'i', 'n', 'g'});
  ASSERT_TRUE(g_done.try_acquire_for(std::chrono::seconds(10)));

  EXPECT_EQ(g_view.bytes, "ping");
  EXPECT_TRUE(g_view.in_interrupt);
  EXPECT_TRUE(g_view.holds_kernel_lock);
  EXPECT_FALSE(g_view.on_task_thread);
  EXPECT_TRUE(g_view.task_stood_still);
  std::vector<uint8_t> reply = line.Read(4);
  EXPECT_EQ(std::string(reply.begin(), reply.end()), "pong");
  EXPECT_TRUE(g_reopened_from_task);
}

}  // namespace
