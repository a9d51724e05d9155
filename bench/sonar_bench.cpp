// The sonar tick (the gate and one post of mail 25) beside a bare post of
// the same kind of mail to the same mailbox, measured in the same run; each
// iteration's mail is taken back. Target: the tick within 1.5x of the post.
#include <benchmark/benchmark.h>

#include "floor_ratio.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "sonar/sonar.h"

namespace {

struct Fixture {
  Mailbox mailbox;
  Sonar& sonar = Sonar::Instance();
  Fixture() { sonar.Start(mailbox.Address()); }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_SonarTick(benchmark::State& state) {
  Fixture& f = Shared();
  RefPtr<Mail> taken;
  for (auto _ : state) {
    f.sonar.Tick();
    f.mailbox.Take(&taken);
    taken = nullptr;
  }
}
BENCHMARK(BM_SonarTick);

void BM_BarePost(benchmark::State& state) {
  Fixture& f = Shared();
  RefPtr<Mail> mail = MakeRef<Mail>(kComponentSonar, kSonarTickStep);
  RefPtr<Mail> taken;
  for (auto _ : state) {
    RefPtr<Mail> sent = mail;
    MailboxRegistry::Send(f.mailbox.Address(), &sent, Sonar::kSendTimeoutMs);
    f.mailbox.Take(&taken);
    taken = nullptr;
  }
}
BENCHMARK(BM_BarePost);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, {{"BM_SonarTick", "BM_BarePost", 1.5}});
}
