/*
 * Keeps a voltage reading and a timed history of system counts, and gives the test pages direct
 * calls for tones, stored test values and a memory check. TestsTask registers the mailbox and has
 * the event generator located; the notice of it reaches TestsHandler, which starts the history
 * timer. Each expiry with the current tag starts the next timer and takes one sample. mutex_
 * guards the history ring and the timer tag, so code that reads the ring from outside must hold it
 * as well.
 */
#include "pages/tests_server.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/heap.h"
#include "foundation/random_generator.h"
#include "foundation/settings_stream.h"
#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "platform/shell_link.h"
#include "servers/audio.h"
#include "servers/audio_proxy.h"
#include "servers/audio_settings.h"
#include "servers/tone_sequence.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "ui/shared_image_server.h"

namespace {

constexpr uint32_t kTestTextItem = 0;
constexpr uint32_t kTestFlagItem = 97;
constexpr uint32_t kSoftwareFirstNumber = 37;
constexpr uint32_t kSoftwareSecondNumber = 0;
constexpr uint16_t kSoftwareVersion[3] = {1, 6, 0};
constexpr const char* kBuildDate = "Sep 28 2005";
constexpr const char* kBuildTime = "11:18:14";
constexpr uint16_t kTestToneMs = 20;
constexpr uint32_t kTestTonePlayMode = 0;
constexpr uint32_t kSaveAreaBytes = 320;
constexpr uint16_t kAddressPatternBase = 0x1234;
constexpr uint16_t kAddressPatternStep = 0x0303;

RefPtr<Mailbox> g_tests_mailbox;

// Steps through the ring and returns to 0 after slot kHistorySlots - 1.
uint16_t NextSlot(uint16_t index) { return static_cast<uint16_t>(index + 1 >= Tests::kHistorySlots ? 0 : index + 1); }

}  // namespace

Tests& Tests::Instance() {
  // Made on first use and never deleted, so references to it hold until the process ends.
  static Tests* tests = new Tests();
  return *tests;
}

void Tests::Tick(int32_t reading, int32_t kind) {
  voltageValid = 1;
  switch (kind) {
    case 2:
      lowBattery = 0;
      break;
    case 1:
      TrackMinimum(reading);
      FilteredReading(reading);
      break;
    default:
      // Added before the mean is taken, so that voltage includes this reading.
      average_.Add(reading);
      voltage = static_cast<uint32_t>(average_.Mean());
      break;
  }
}

// Keeps the least reading of each of the last kMinimumWindows windows. A reading below
// kLowestReading is neither compared nor counted, so it does not move a window towards its end.
void Tests::TrackMinimum(int32_t reading) {
  if (reading < kLowestReading) return;
  if (reading < window_minima_[window_index_]) window_minima_[window_index_] = reading;
  if (++window_count_ < kReadingsPerWindow) return;
  window_count_ = 0;
  window_index_ = (window_index_ + 1) % kMinimumWindows;
  // The reading that closes one window also starts the next, overwriting the oldest minimum.
  window_minima_[window_index_] = reading;
}

void Tests::ResetMinimum(int32_t value) {
  for (int32_t& minimum : window_minima_) minimum = value;
}

// Until the clock passes kFilterSettleMs the reading goes through unchanged. Later the least of it
// and the window minima counts: with a least minimum of 1190, a reading of 1210 gives 1190 and one
// of 1180 stays 1180.
int32_t Tests::FilteredReading(int32_t reading) const {
  if (SystemClock().NowMs() <= kFilterSettleMs) return reading;
  int32_t least = reading;
  for (int32_t minimum : window_minima_) {
    if (minimum < least) least = minimum;
  }
  return least;
}

uint32_t Tests::ReadSample(uint32_t* value, uint8_t* valid) const {
  *value = voltage;
  *valid = voltageValid;
  return 0;
}

uint32_t Tests::GetSample(uint32_t* value, uint8_t* valid) const {
  const uint32_t result = ReadSample(value, valid);
  if (result != 0) *value = 0;
  return result;
}

// voltage is held in hundredths of a volt: 1234 gives 12.34.
uint32_t Tests::ReadVoltage(float* volts, uint8_t* valid) const {
  *volts = static_cast<float>(voltage) * 0.01f;
  *valid = voltageValid;
  return 0;
}

uint32_t Tests::GetSoftwareVersion(String* name, uint32_t* first, uint32_t* second, uint16_t version[3],
                                   String* build) const {
  MutexGuard guard(const_cast<Mutex&>(mutex_));
  *name = String(GetExeBaseName().c_str());
  *first = kSoftwareFirstNumber;
  *second = kSoftwareSecondNumber;
  for (int i = 0; i < 3; ++i) version[i] = kSoftwareVersion[i];
  *build = String(kBuildDate);
  *build += String("  ");
  *build += String(kBuildTime);
  return 0;
}

void Tests::PowerOff() {
  // Sound is stopped before the shutdown is requested.
  Audio::Instance().Shutdown();
  shell::RequestShutdown();
}

void Tests::PostAudioMessage8() { AudioProxy().PostMessage8(); }

void Tests::SetMailbox(const MailboxAddress& address) {
  // Stored before Locate, because the answer may come at once and leads to StartHistoryTimer,
  // which sends this address along.
  mailbox_ = address;
  ComponentRegistry::Locate(kComponentEventGenerator, address);
}

void Tests::StartHistoryTimer() {
  uint16_t tag = 0;
  {
    MutexGuard guard(mutex_);
    // A new tag makes any timer still running stale. If tag 4 is pending and this gives 5,
    // OnHistoryTimer ignores the expiry of 4, so two chains of timers never run side by side. The
    // mutex is released before the event generator is called.
    tag = ++timer_tag_;
  }
  EventGeneratorProxy().StartOneShotTimer(historyPeriod, tag, mailbox_);
}

void Tests::OnHistoryTimer(uint16_t tag) {
  uint16_t next = 0;
  {
    MutexGuard guard(mutex_);
    if (tag != timer_tag_) return;
    next = ++timer_tag_;
  }
  // Started before the sample is taken, so that the time spent on sampling, or waiting for the
  // mutex, is not added to the period.
  EventGeneratorProxy().StartOneShotTimer(historyPeriod, next, mailbox_);
  TakeHistorySample();
}

void Tests::TakeHistorySample() {
  MutexGuard guard(mutex_);
  historyNewest = NextSlot(historyNewest);
  // On meeting the oldest index the ring is full, and the oldest sample is given up. Equal indexes
  // therefore mean an empty ring, which holds at most kHistorySlots - 1 samples; the slot at
  // historyOldest itself is not part of the graph.
  if (historyNewest == historyOldest) historyOldest = NextSlot(historyOldest);
  switch (historySource) {
    case kSourceHeapBytes:
      history[historyNewest] = Heap::BytesInUse();
      break;
    case kSourceHardwareValue:
      history[historyNewest] = static_cast<int16_t>(SharedImageServer::GetHardwareValue1());
      break;
    case kSourceMailboxes:
      history[historyNewest] = static_cast<int16_t>(MailboxRegistry::RegisteredCount());
      break;
    default:
      break;
  }
}

void Tests::PlayTestTone(uint8_t on, uint16_t frequency, uint16_t volume, uint32_t) {
  MutexGuard guard(mutex_);
  RefPtr<ToneSequence> sequence = MakeToneSequence();
  if (!sequence) return;
  // Switching on loops a 20 ms tone without end; switching off plays one 1 ms tone of frequency 0.
  if (on) {
    sequence->AddLoopStart();
    sequence->AddTone(frequency, kTestToneMs);
    sequence->AddLoopEnd(kLoopForEver);
  } else {
    sequence->AddTone(0, 1);
  }
  AudioSettings settings;
  // Loaded first, so that only the volume changes in the record sent; it is sent before the tone
  // starts.
  LoadAudioSettings(&settings);
  settings.volume = volume;
  AudioProxy().SetSettings(settings);
  int32_t handle = kNoPlayHandle;
  Audio::Instance().PlayToneSequence(sequence, kTestTonePlayMode, &handle);
}

uint32_t Tests::WaitForIdle() {
  // Raised before the wait, so that the side that signals idle_flags can see the request, and
  // lowered once the wait is over.
  idle_request = 1;
  idle_flags.Wait();
  idle_request = 0;
  return 0;
}

uint32_t Tests::GetRandomNumber(uint32_t* out) {
  // The generator's state is shared; the lock keeps two tasks from advancing it at once.
  KernelLockGuard lock;
  *out = static_cast<uint32_t>(RandomGenerator::Next());
  return 0;
}

uint32_t Tests::StoreTestText(const String& text) {
  MutexGuard guard(mutex_);
  SettingsStream stream;
  stream << text;
  // A failed write returns 3 and the item is not marked as changed.
  if (DataStorage::WriteField(&kTestTextItem, 0, &stream) != 0) return 3;
  DataStorage::MarkItemChanged(&kTestTextItem, 0);
  return 0;
}

uint32_t Tests::LoadTestText(String* out) {
  MutexGuard guard(mutex_);
  *out = String();
  SettingsStream stream;
  // A missing field and an unreadable one both leave the text empty and still return 0.
  if (DataStorage::ReadField(&kTestTextItem, 0, &stream) != 0) return 0;
  String text;
  stream >> text;
  if (!stream.Failed()) *out = text;
  return 0;
}

void Tests::StoreTestFlag(uint8_t flag) {
  MutexGuard guard(mutex_);
  SettingsStream stream;
  stream.WriteBool(flag != 0);
  DataStorage::WriteField(&kTestFlagItem, 0, &stream);
  stored_flag_ = flag;
}

void Tests::LoadTestFlag(uint8_t* flag) {
  MutexGuard guard(mutex_);
  *flag = 0;
  SettingsStream stream;
  bool stored = false;
  // The comma makes the read happen before Failed is asked, as the stream can report a bad value
  // only after trying it.
  if (DataStorage::ReadField(&kTestFlagItem, 0, &stream) == 0 && (stream.ReadBool(stored), !stream.Failed())) {
    *flag = stored ? 1 : 0;
    return;
  }
  // Nothing usable was stored, so false is written for the next load to find. A fresh stream is
  // used, since the first may hold a failed read.
  SettingsStream written;
  written.WriteBool(false);
  DataStorage::WriteField(&kTestFlagItem, 0, &written);
}

uint32_t Tests::ReservedEntry2() {
  MutexGuard guard(mutex_);
  return 0;
}

void TestsHandler(RefPtr<Mail>& mail) {
  // A reference of its own keeps the mail alive while it is handled.
  RefPtr<Mail> held = mail;
  if (!held) return;
  Tests& tests = Tests::Instance();
  // Both ids must match before the cast, since the message id has a meaning only together with its
  // component.
  if (held->component_id == kComponentEventGenerator && held->message_id == kTimerExpired) {
    tests.OnHistoryTimer(static_cast<const TimerExpiredMail&>(*held).tag);
  } else if (held->component_id == kComponentServer && held->message_id == kProviderChanged) {
    tests.StartHistoryTimer();
  }
  // Component 22's own mails carry no operation: they are dropped with the
  // rest.
}

void TestsTask(ServerRegistration* registration) {
  RegisterMessageServer(registration, kComponentTests, {1, 0}, &TestsHandler, &g_tests_mailbox);
  // Watched only once the mailbox is an alias of the host's: the registry
  // answers at once when EventGenerator is already there.
  if (g_tests_mailbox && g_tests_mailbox->Registered()) Tests::Instance().SetMailbox(g_tests_mailbox->Address());
}

bool AppendNmeaChecksum(char* buffer, size_t capacity) {
  // A buffer without a terminator gives length = capacity, fails the check below and is left
  // unchanged.
  size_t length = strnlen(buffer, capacity);
  if (length + 4 > capacity) return false;  // "*XX" and the terminator
  uint8_t sum = 0;
  // A leading '$' is left out of the sum. "$AB" gives 0x41 ^ 0x42 = 0x03 and becomes "$AB*03",
  // which needs a capacity of 7.
  for (size_t i = (length > 0 && buffer[0] == '$') ? 1 : 0; i < length; ++i) sum ^= static_cast<uint8_t>(buffer[i]);
  std::snprintf(buffer + length, capacity - length, "*%02X", sum);
  return true;
}

// The base-2 logarithm rounded down: 8 and 12 both give 3, and 0 and 1 give 0.
int32_t AddressLineCount(uint32_t bytes) {
  int32_t lines = 0;
  while (bytes > 1) {
    bytes >>= 1;
    ++lines;
  }
  return lines;
}

bool RamAddressTest(uint32_t, uint8_t* address_fault, uint8_t* data_fault) {
  *address_fault = 0;
  *data_fault = 0;
  const int32_t lines = AddressLineCount(Heap::kArenaBytes);
  // The probes go into memory of their own: the arena's words belong to
  // the blocks that hold them.
  const size_t span = size_t{1} << lines;
  void* scratch = std::malloc(span);
  if (!scratch) return false;
  // volatile makes each comparison read the memory again instead of using the value just written.
  volatile uint16_t* words = static_cast<volatile uint16_t*>(scratch);
  KernelLockGuard lock;
  auto* saved = static_cast<uint16_t*>(Heap::Alloc(kSaveAreaBytes));
  if (saved) {
    // The probes lie at word indexes 0, 1, 3, 7 and so on. The last, 2^(lines - 1) - 1, ends
    // exactly at the 2^lines bytes of the block.
    auto probe = [words](int32_t i) -> volatile uint16_t& { return words[(size_t{1} << i) - 1]; };
    for (int32_t i = 0; i < lines; ++i) saved[i] = probe(i);
    // All patterns are written before any is checked, so a write that lands on another probe shows
    // up there. They differ from probe to probe: 0x1234, 0x1537, 0x183A.
    for (int32_t i = 0; i < lines; ++i) probe(i) = static_cast<uint16_t>(kAddressPatternBase + i * kAddressPatternStep);
    for (int32_t i = 0; i < lines; ++i) {
      if (probe(i) != static_cast<uint16_t>(kAddressPatternBase + i * kAddressPatternStep)) {
        *address_fault = 1;
        break;
      }
    }
    for (int32_t i = 0; i < lines; ++i) probe(i) = saved[i];
    // The data lines are tried only when the addresses hold, as a mismatch could otherwise come
    // from either. One set bit walks through word 0, from 0x0001 to 0x8000.
    if (!*address_fault) {
      const uint16_t first = words[0];
      for (int bit = 0; bit < 16; ++bit) {
        const uint16_t pattern = static_cast<uint16_t>(1u << bit);
        words[0] = pattern;
        if (words[0] != pattern) *data_fault = 1;
      }
      words[0] = first;
    }
    Heap::Free(saved);
  }
  std::free(scratch);
  return *address_fault || *data_fault;
}
