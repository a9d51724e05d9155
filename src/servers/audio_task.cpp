// The "Audio" task and "AudioThread".

#include <iterator>

#include "kernel/mail_handler_table.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"
#include "platform/os_thread.h"
#include "servers/audio.h"
#include "servers/audio_mails.h"
#include "services/component_registry.h"

namespace {

using AudioHandler = void (*)(const Mail& mail);

void ApplyVolume(const Mail& mail) { Audio::Instance().SetVolume(static_cast<const AudioSettingsMail&>(mail).settings); }

void PlayRecordedSound(const Mail& mail) {
  const auto& play = static_cast<const PlaySoundMail&>(mail);
  Audio::Instance().PlaySound(play.sound, play.mode);
}

// Message 10 holds the audio mutex for the task until message 11. An 11
// without its 10 is ignored: the mutex may belong to a task playing a sound.
int g_mutex_holds = 0;

void TakeAudioMutex(const Mail&) {
  Audio::Instance().TheMutex().Lock();
  ++g_mutex_holds;
}

void ReleaseAudioMutex(const Mail&) {
  if (g_mutex_holds == 0) return;
  --g_mutex_holds;
  Audio::Instance().TheMutex().Unlock();
}

// Ids 0..19. Messages 4 (a service pass), 8, 9, 12, 13 (a named sound), 14
// and 15 have no effect. Requests (10000 and up) get no reply.
constexpr AudioHandler kHandlers[20] = {
    nullptr,          &ApplyVolume,    nullptr,         &PlayRecordedSound, nullptr, nullptr, nullptr,
    nullptr,          nullptr,         nullptr,         &TakeAudioMutex,    &ReleaseAudioMutex,
};
constexpr MailHandlerTable<AudioHandler> kHandlerTable{kComponentAudio, 0, kHandlers};

void RefillAfterEveryBuffer() {
  Audio& audio = Audio::Instance();
  for (;;) {
    audio.Output().WaitDoneNotice();
    Kernel::EnterInterrupt();
    audio.Service();
    RefPtr<Mail> pass = MakeRef<Mail>(kComponentAudio, kAudioServicePass);
    MailboxRegistry::Send(audio.MailboxOf(), &pass, 0);
    Kernel::LeaveInterrupt();
  }
}

}  // namespace

void StartAudioThread() {
  static bool started = false;
  if (started) return;
  started = os::StartThread(&RefillAfterEveryBuffer, os::kMinThreadStack, "AudioThread");
}

void AudioTask(uint32_t) {
  Mailbox mailbox;
  Audio::Instance().SetMailbox(mailbox.Address());
  StartAudioThread();
  ComponentRegistry::Subscribe(kComponentAudio, ComponentRegistry::kServerPriority, mailbox.Address(), {2, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (mailbox.Take(&mail) != 0 || !mail) continue;
    if (AudioHandler handler = kHandlerTable.Find(*mail)) handler(*mail);
  }
}
