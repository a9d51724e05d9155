/*
 * Runs the Audio server as a kernel task and checks what reaches it and what it does in answer.
 * Test bodies hand work to a task through BootKernel, wait for g_done, and assert on the test
 * thread from globals or from the server's state. Where the Audio task itself must act first,
 * SettleToIdle has to come before the assertions, because posting a mail does not mean it has been
 * handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "kernel/kernel_fixture.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "pages/tests_server.h"
#include "platform/shell_link.h"
#include "servers/audio.h"
#include "servers/audio_proxy.h"
#include "servers/tone_sequence_fixture.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/group_manager.h"

using kernel_test::BootKernel;
using kernel_test::SettleToIdle;
using kernel_test::WaitFor;

namespace {

// Released by the kernel task once its results are in place, so the test thread reads the globals
// after they are written.
std::binary_semaphore g_done{0};

struct Received {
  uint32_t component = 0;
  uint16_t message = 0;
  AudioSettings settings{0, 0, 0, 0};
};
std::vector<Received> g_group_manager, g_audio;

// Takes mail until the mailbox reports none left. The settings are copied only from a mail that
// carries them; for others the zeros of Received remain.
void Drain(Mailbox& mailbox, std::vector<Received>* into) {
  RefPtr<Mail> mail;
  while (mailbox.Take(&mail) == 0) {
    Received received{mail->component_id, mail->message_id};
    if (const auto* carrying = dynamic_cast<const AudioSettingsMail*>(mail.get())) received.settings = carrying->settings;
    into->push_back(received);
  }
}

TEST(AudioProxyTest, SetSettingsStoresThemAndHandsThemToEveryOwner) {
  BootKernel([](uint32_t) {
    Mailbox group_manager, audio;
    ComponentRegistry::Subscribe(kComponentGroupManager, 128, group_manager.Address(), {1, 0});
    ComponentRegistry::Subscribe(kComponentAudio, 128, audio.Address(), {2, 0});
    AudioProxy().SetSettings({0, 1, 2, 512});
    // The mailboxes are local to this task function, so they are drained before it returns and
    // before the test thread is released.
    Drain(group_manager, &g_group_manager);
    Drain(audio, &g_audio);
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  const AudioSettings sent{0, 1, 2, 512};
  ASSERT_EQ(g_group_manager.size(), 1u);
  EXPECT_EQ(g_group_manager[0].component, kComponentGroupManager);
  EXPECT_EQ(g_group_manager[0].message, kGroupManagerSetAudioSettings);
  EXPECT_EQ(g_group_manager[0].settings, sent);
  ASSERT_EQ(g_audio.size(), 1u);
  EXPECT_EQ(g_audio[0].component, kComponentAudio);
  EXPECT_EQ(g_audio[0].message, kAudioSetVolume);
  EXPECT_EQ(g_audio[0].settings, sent);
  // EventGenerator is given the settings without a mail to a mailbox here, so its own copy is
  // checked, and after it the stored item, where volume 512 is 00 02.
  EXPECT_EQ(EventGenerator::Instance().GetAudioSettings(), sent);
  SettingsStream stored;
  ASSERT_EQ(DataStorage::ReadField(&kAudioSettingsItem, 0, &stored), 0);
  EXPECT_EQ(std::vector<uint8_t>(stored.Bytes(), stored.Bytes() + stored.ByteCount()),
            (std::vector<uint8_t>{0, 1, 0x00, 0x02, 2, 0}));
}

TEST(AudioProxyTest, TestsServerPostsMessageEightToAudio) {
  BootKernel([](uint32_t) {
    Mailbox audio;
    ComponentRegistry::Subscribe(kComponentAudio, 128, audio.Address(), {2, 0});
    Tests::Instance().PostAudioMessage8();
    Drain(audio, &g_audio);
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  ASSERT_EQ(g_audio.size(), 1u);
  EXPECT_EQ(g_audio[0].component, kComponentAudio);
  EXPECT_EQ(g_audio[0].message, kAudioMessage8);
}

Task* g_init = nullptr;

// The Audio task at its table priority (210, below the 250 of the task that
// starts it): it runs once that task waits.
void StartAudioTask() {
  Task* task = Task::Create(210, &AudioTask, 0, 8192, "Audio");
  Kernel::MakeTaskReady(task);
}

// The starting task releases g_done and ends, which lets the lower-priority Audio task run,
// register its mailbox and wait. The lookup therefore has to follow SettleToIdle.
TEST(AudioTaskTest, AnnouncesComponentThreeAndAppliesTheVolumeItIsSent) {
  BootKernel([](uint32_t) {
    StartAudioTask();
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  ASSERT_TRUE(SettleToIdle());
  MailboxAddress provider;
  ProviderInfo info;
  ASSERT_EQ(ComponentRegistry::Lookup(kComponentAudio, &provider, &info), 0u);
  EXPECT_EQ(provider, Audio::Instance().MailboxOf());
  EXPECT_EQ(info.value, 2u);
  EXPECT_EQ(info.value2, 0);

  // The test thread is no kernel task, so it sends its mail between entering and leaving an
  // interrupt, as an interrupt handler would.
  Kernel::EnterInterrupt();
  RefPtr<Mail> volume = MakeRef<AudioSettingsMail>(kComponentAudio, kAudioSetVolume, AudioSettings{1, 1, 0, 256});
  MailboxRegistry::Send(provider, &volume, 0);
  Kernel::LeaveInterrupt();
  ASSERT_TRUE(SettleToIdle());
  EXPECT_EQ(Audio::Instance().Synth().volume(), 256);
  EXPECT_EQ(Audio::Instance().Synth().peak(), 256);
}

Mailbox* g_parked = nullptr;

// The starting task waits here until the test thread wakes it.
void Park() {
  g_parked->Wait();
  // Removes the mail that ended the wait; left in the mailbox, it would let the next Park return
  // at once.
  RefPtr<Mail> wake;
  g_parked->Take(&wake);
}

// Message 10 holds the audio mutex for the Audio task until message 11; an
// 11 without its 10 leaves a mutex that another task holds alone.
TEST(AudioTaskTest, MessagesTenAndElevenHoldTheAudioMutex) {
  // Three stages, each ended by g_done and a Park so the test thread can look at the owner. First
  // the starting task owns the mutex and a lone message 11 must not release it; then message 10
  // makes Audio the owner; then 11 leaves it without one.
  BootKernel([](uint32_t) {
    // Static because the test thread sends to it through g_parked from outside this function.
    static Mailbox parked;
    g_parked = &parked;
    g_init = Kernel::RunningTask();
    StartAudioTask();
    Audio::Instance().TheMutex().Lock();
    AudioProxy().PostMessage11();
    g_done.release();
    Park();  // the Audio task runs meanwhile
    Audio::Instance().TheMutex().Unlock();
    AudioProxy().PostMessage10();
    g_done.release();
    Park();
    AudioProxy().PostMessage11();
    g_done.release();
    Park();
  });
  auto wake_init = [] {
    Kernel::EnterInterrupt();
    RefPtr<Mail> wake = MakeRef<Mail>(0, 0);
    MailboxRegistry::Send(g_parked->Address(), &wake, 0);
    Kernel::LeaveInterrupt();
  };
  ASSERT_TRUE(WaitFor(g_done));
  ASSERT_TRUE(SettleToIdle());
  EXPECT_EQ(Audio::Instance().TheMutex().Owner(), g_init);
  wake_init();
  ASSERT_TRUE(WaitFor(g_done));
  ASSERT_TRUE(SettleToIdle());
  ASSERT_NE(Audio::Instance().TheMutex().Owner(), nullptr);
  EXPECT_STREQ(Audio::Instance().TheMutex().Owner()->name, "Audio");
  wake_init();
  ASSERT_TRUE(WaitFor(g_done));
  ASSERT_TRUE(SettleToIdle());
  EXPECT_EQ(Audio::Instance().TheMutex().Owner(), nullptr);
}

// A looping sequence would never end by itself, so the silence, the closed output and the finished
// slots are the work of PowerOff, which also requests the program's shutdown.
TEST(AudioShutdownTest, PowerOffEndsTheProgramInSilence) {
  int32_t handle;
  Audio::Instance().PlayToneSequence(tone_test::Parse("L T683/256 T256/256 J"), kPlayCutting, &handle);
  ASSERT_TRUE(Audio::Instance().Playing());
  ASSERT_TRUE(Audio::Instance().Output().IsOpen());
  Tests::Instance().PowerOff();
  EXPECT_FALSE(Audio::Instance().Playing());
  EXPECT_FALSE(Audio::Instance().Output().IsOpen());
  for (int slot = 0; slot < sound::kSlots; ++slot) EXPECT_TRUE(Audio::Instance().Output().SlotDone(slot));
  EXPECT_TRUE(shell::ShutdownRequested());
}

}  // namespace
