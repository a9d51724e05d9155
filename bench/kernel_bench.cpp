// Costs of the task kernel, each beside the floor that the operating system
// sets for the same job, measured in the same run:
//   - a task switch through the kernel beside two bare threads passing a
//     std::binary_semaphore back and forth;
//   - a mail round trip between two tasks (send, receive, reply) beside two
//     bare threads exchanging a message through a lock-protected ring with a
//     semaphore wake;
//   - heap allocate/free pairs beside malloc/free.
// The switch and round-trip benchmarks report the mean per operation as
// their time, and the median and 99th percentile as counters (ns). The ratios
// to the floors follow the table, each beside its target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <numeric>
#include <semaphore>
#include <thread>
#include <vector>

#include "floor_ratio.h"
#include "foundation/heap.h"
#include "kernel/event_flags.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"

namespace {

using SteadyTime = std::chrono::steady_clock;

constexpr int kBatch = 2000;

int64_t NanosSince(SteadyTime::time_point start) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyTime::now() - start).count();
}

// One batch of per-operation samples per benchmark iteration.
void Report(benchmark::State& state, std::vector<int64_t>& all, const std::vector<int64_t>& batch) {
  all.insert(all.end(), batch.begin(), batch.end());
  double mean = std::accumulate(batch.begin(), batch.end(), 0.0) / static_cast<double>(batch.size());
  state.SetIterationTime(mean * 1e-9);
}

void Summarise(benchmark::State& state, std::vector<int64_t>& all) {
  if (all.empty()) return;
  std::sort(all.begin(), all.end());
  state.counters["median_ns"] = static_cast<double>(all[all.size() / 2]);
  state.counters["p99_ns"] = static_cast<double>(all[all.size() * 99 / 100]);
}

// --- The kernel world: booted once, driven from the benchmark thread. ---

std::binary_semaphore g_idle_never{0};
std::binary_semaphore g_batch_done{0};
EventFlags g_switch_start(1);
EventFlags g_mail_start(1);
Task* g_switch_a = nullptr;
Task* g_switch_b = nullptr;
Mailbox* g_server_box = nullptr;
std::vector<int64_t> g_samples;
SteadyTime::time_point g_handed_at;

void Idle(uint32_t) {
  for (;;) {
    OsWaitScope rest;
    g_idle_never.acquire();
  }
}

// Hands the processor to `other` (blocked) and blocks until handed back.
void HandTo(Task* other) {
  KernelLock::Enter();
  Kernel::MoveToReady(other, Kernel::BlockedList());
  g_handed_at = SteadyTime::now();
  Kernel::BlockRunningTask(WaitReason::EventFlags);
  g_samples.push_back(NanosSince(g_handed_at));
}

void SwitchA(uint32_t) {
  for (;;) {
    g_switch_start.Wait();
    g_samples.clear();
    while (g_samples.size() < kBatch) HandTo(g_switch_b);
    g_batch_done.release();
  }
}

void SwitchB(uint32_t) {
  KernelLock::Enter();
  Kernel::BlockRunningTask(WaitReason::EventFlags);
  for (;;) HandTo(g_switch_a);
}

class PingMail : public Mail {
 public:
  explicit PingMail(MailboxAddress back) : Mail(100, 1) { reply_to = back; }
};

void MailServer(uint32_t) {
  Mailbox box;
  g_server_box = &box;
  for (;;) {
    if (box.Wait() != 0) continue;
    RefPtr<Mail> mail;
    box.Take(&mail);
    RefPtr<Mail> reply = MakeRef<PingMail>(box.Address());
    MailboxRegistry::Send(mail->reply_to, &reply, 12000);
  }
}

void MailClient(uint32_t) {
  Mailbox box;
  for (;;) {
    g_mail_start.Wait();
    g_samples.clear();
    for (int i = 0; i < kBatch; ++i) {
      auto start = SteadyTime::now();
      RefPtr<Mail> ping = MakeRef<PingMail>(box.Address());
      MailboxRegistry::Send(g_server_box->Address(), &ping, 12000);
      box.Wait();
      RefPtr<Mail> reply;
      box.Take(&reply);
      g_samples.push_back(NanosSince(start));
    }
    g_batch_done.release();
  }
}

void Initialization(uint32_t) {
  g_switch_a = Task::Create(100, &SwitchA, 0, 0x1000, "SwitchA");
  g_switch_b = Task::Create(100, &SwitchB, 0, 0x1000, "SwitchB");
  Kernel::MakeTaskReady(g_switch_b);
  Kernel::MakeTaskReady(g_switch_a);
  Kernel::MakeTaskReady(Task::Create(110, &MailServer, 0, 0x1000, "MailServer"));
  Kernel::MakeTaskReady(Task::Create(100, &MailClient, 0, 0x1000, "MailClient"));
  g_batch_done.release();
}

void BootKernelOnce() {
  static bool booted = [] {
    Task* idle = Task::Create(0, &Idle, 0, 0x1000, "Idle");
    Task* first = Task::Create(250, &Initialization, 0, 0x2800, "Initialization");
    Kernel::MakeTaskReady(idle);
    Kernel::StartFirstTask(first);
    g_batch_done.acquire();
    return true;
  }();
  (void)booted;
}

// Starts a batch from the benchmark thread (an interrupt, as any non-task
// thread) and waits for the tasks to finish it.
std::vector<int64_t> RunBatch(EventFlags& start) {
  Kernel::EnterInterrupt();
  start.Set(1);
  Kernel::LeaveInterrupt();
  g_batch_done.acquire();
  return g_samples;
}

void BM_KernelTaskSwitch(benchmark::State& state) {
  BootKernelOnce();
  std::vector<int64_t> all;
  for (auto _ : state) Report(state, all, RunBatch(g_switch_start));
  Summarise(state, all);
}

void BM_KernelMailRoundTrip(benchmark::State& state) {
  BootKernelOnce();
  std::vector<int64_t> all;
  for (auto _ : state) Report(state, all, RunBatch(g_mail_start));
  Summarise(state, all);
}

// --- The floors: two bare threads. ---

void BM_FloorSemaphorePass(benchmark::State& state) {
  std::binary_semaphore to_b{0};
  std::binary_semaphore to_a{0};
  std::atomic<bool> stop{false};
  SteadyTime::time_point handed_at;
  std::vector<int64_t> b_samples;
  std::thread b([&] {
    for (;;) {
      to_b.acquire();
      if (stop.load()) return;
      b_samples.push_back(NanosSince(handed_at));
      handed_at = SteadyTime::now();
      to_a.release();
    }
  });
  std::vector<int64_t> all;
  for (auto _ : state) {
    std::vector<int64_t> batch;
    b_samples.clear();
    for (int i = 0; i < kBatch / 2; ++i) {
      handed_at = SteadyTime::now();
      to_b.release();
      to_a.acquire();
      batch.push_back(NanosSince(handed_at));
    }
    batch.insert(batch.end(), b_samples.begin(), b_samples.end());
    Report(state, all, batch);
  }
  stop = true;
  to_b.release();
  b.join();
  Summarise(state, all);
}

// A message ring guarded by a lock, with a semaphore to wake the reader.
class LockedRing {
 public:
  void Put(int message) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      messages_.push_back(message);
    }
    ready_.release();
  }
  int Get() {
    ready_.acquire();
    std::lock_guard<std::mutex> lock(mutex_);
    int message = messages_.front();
    messages_.pop_front();
    return message;
  }

 private:
  std::mutex mutex_;
  std::deque<int> messages_;
  std::counting_semaphore<1024> ready_{0};
};

void BM_FloorLockedRingRoundTrip(benchmark::State& state) {
  LockedRing to_server;
  LockedRing to_client;
  std::thread server([&] {
    for (int message; (message = to_server.Get()) >= 0;) to_client.Put(message);
  });
  std::vector<int64_t> all;
  for (auto _ : state) {
    std::vector<int64_t> batch;
    for (int i = 0; i < kBatch; ++i) {
      auto start = SteadyTime::now();
      to_server.Put(i);
      benchmark::DoNotOptimize(to_client.Get());
      batch.push_back(NanosSince(start));
    }
    Report(state, all, batch);
  }
  to_server.Put(-1);
  server.join();
  Summarise(state, all);
}

void BM_HeapAllocFree(benchmark::State& state) {
  uint32_t bytes = static_cast<uint32_t>(state.range(0));
  for (auto _ : state) {
    void* block = Heap::Alloc(bytes);
    benchmark::DoNotOptimize(block);
    Heap::Free(block);
  }
}

void BM_MallocFree(benchmark::State& state) {
  size_t bytes = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    void* block = std::malloc(bytes);
    benchmark::DoNotOptimize(block);
    std::free(block);
  }
}

}  // namespace

BENCHMARK(BM_FloorSemaphorePass)->UseManualTime()->Iterations(20);
BENCHMARK(BM_KernelTaskSwitch)->UseManualTime()->Iterations(20);
BENCHMARK(BM_FloorLockedRingRoundTrip)->UseManualTime()->Iterations(20);
BENCHMARK(BM_KernelMailRoundTrip)->UseManualTime()->Iterations(20);
BENCHMARK(BM_HeapAllocFree)->Arg(32)->Arg(256)->Arg(4096);
BENCHMARK(BM_MallocFree)->Arg(32)->Arg(256)->Arg(4096);

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_KernelTaskSwitch", "BM_FloorSemaphorePass", 1.5, "median_ns"},
                                  {"BM_KernelMailRoundTrip", "BM_FloorLockedRingRoundTrip", 1.5, "median_ns"},
                                  {"BM_HeapAllocFree/32", "BM_MallocFree/32", 3.0},
                                  {"BM_HeapAllocFree/256", "BM_MallocFree/256", 3.0},
                                  {"BM_HeapAllocFree/4096", "BM_MallocFree/4096", 0}});
}
