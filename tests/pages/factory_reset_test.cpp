// The factory reset of the software information page on the kernel: it runs
// in a task below EventGenerator's priority, as in GroupManager, and
// EventGenerator (the unit's object in a task of its own) handles its
// operation-flag mails when the kernel runs them, i.e. at once. What counts
// is the file the reset saves.

#include <gtest/gtest.h>

#include <semaphore>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "kernel/kernel_fixture.h"
#include "kernel/mailbox.h"
#include "pages/factory_reset.h"
#include "platform/shell_link.h"
#include "platform/sound_fake.h"
#include "servers/audio.h"
#include "servers/tone_sequence.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/settings_file_dump.h"
#include "services/settings_file_fixture.h"
#include "sonar/sonar.h"
#include "ui/sonar_layout.h"

namespace {

std::binary_semaphore g_done{0};

void EventGeneratorEntry(uint32_t) {
  Mailbox mailbox;
  ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority, mailbox.Address(),
                               {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (mailbox.Take(&mail) == 0 && mail) EventGenerator::Instance().Dispatch(mail);
  }
}

void ResetEntry(uint32_t) {
  FactoryResetAndPowerOff();
  g_done.release();
}

void Store(uint32_t item, uint8_t byte) {
  SettingsStream stream;
  stream.WriteU8(byte);
  DataStorage::WriteField(&item, 0, &stream);
}

// The item and layout lines of the saved file.
std::vector<std::string> SavedSettings(const std::string& path) {
  const std::vector<uint8_t> file = settings_test::ReadFileBytes(path);
  std::string listing;
  EXPECT_GE(DescribeSettingsFile(file.data(), file.size(), &listing), 0) << listing;
  std::vector<std::string> lines;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("item ", 0) == 0 || line.rfind("group ", 0) == 0 || line.rfind("current group", 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

// A unit with a stored layout, a running chart and items all over the
// store, in Demo Mode or not; after the reset only item 85 = 1 is left of
// items 0..111, and item 112 beyond them.
void ResetLeavesOnlyTheDemoModeFlag(uint8_t demo_mode) {
  settings_test::TempDir dir;
  const std::string path = dir.Path("SF420.dat");
  DataStorage::SetFilePath(path);
  // Kept for the process: the kernel's tasks outlive the test.
  static sound::FakeSoundOutput output;
  static Audio audio(output);
  Audio::UseInstance(&audio);
  RefPtr<ToneSequence> tone = MakeToneSequence();
  tone->AddTone(1000, 1000);
  int32_t handle = kNoPlayHandle;
  audio.PlayToneSequence(tone, kPlayCutting, &handle);
  ASSERT_TRUE(output.IsOpen());
  SonarLayoutWrite(0);
  for (uint32_t item : {0u, 1u, 3u, 50u, 86u, 97u, 111u, 112u}) Store(item, 7);
  Sonar& sonar = Sonar::Instance();
  SonarChartSettings chart;
  sonar.GetChartSettings(0, &chart);
  chart.running = 1;
  sonar.SetChartSettings(0, chart);
  Store(kDemoModeFlagItem, demo_mode);
  EventGenerator::Instance().SetOperationFlag(demo_mode);

  kernel_test::BootKernel([](uint32_t) {
    Kernel::MakeTaskReady(Task::Create(140, &EventGeneratorEntry, 0, 0x40000, "EventGenerator"));
    Kernel::MakeTaskReady(Task::Create(100, &ResetEntry, 0, 0x40000, "GroupManager"));
  });
  ASSERT_TRUE(kernel_test::WaitFor(g_done, std::chrono::seconds(20))) << "a loaded machine may take its time";
  EXPECT_TRUE(shell::ShutdownRequested());
  EXPECT_FALSE(output.IsOpen()) << "the sound is shut down";
  EXPECT_EQ(SavedSettings(path), (std::vector<std::string>{"current group none", "item 85 field 0: 01",
                                                           "item 112 field 0: 07"}));
  EXPECT_EQ(EventGenerator::Instance().OperationFlag(), 1);
}

TEST(FactoryResetTest, FromDemoMode) { ResetLeavesOnlyTheDemoModeFlag(1); }

TEST(FactoryResetTest, FromNormalUse) { ResetLeavesOnlyTheDemoModeFlag(0); }

}  // namespace
