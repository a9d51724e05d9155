#pragma once
// The `Tests` server (component 22): one static object that serves the
// factory tests and a few system-wide readings. Its mail interface carries no
// operation; the work is reached by direct calls on the object, and the
// server's mailbox (an alias of the "Initialization" mailbox) takes only
// EventGenerator's timer mails and the registry's provider notices.
//
// - the supply voltage that the tick thread feeds every 5 ms, read by
//   EventGenerator and the voltage gauge;
// - a ring of 480 samples taken once a second (heap bytes in use by
//   default) that the "Internal System Information" page plots;
// - the battery-banner and key-echo flags that GroupManager and KeyServer
//   read (no operation of this server sets them);
// - the software identity, the power-off step, the test tone, the stored
//   test records and the RAM address-line test.

#include <cstddef>
#include <cstdint>

#include "foundation/running_average.h"
#include "foundation/string.h"
#include "kernel/event_flags.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "services/message_server.h"

class Tests {
 public:
  static constexpr uint16_t kHistorySlots = 480;
  static constexpr uint32_t kHistoryPeriodMs = 1000;
  // What a history sample records (`historySource`); any other value stores
  // nothing.
  static constexpr uint32_t kSourceHeapBytes = 0;
  static constexpr uint32_t kSourceHardwareValue = 1;
  static constexpr uint32_t kSourceMailboxes = 2;
  static constexpr uint32_t kFirstVoltage = 1470;  // 14.70 V until the first tick
  // The filter takes the window minima only after this time of the clock.
  static constexpr uint32_t kFilterSettleMs = 12000;
  static constexpr int32_t kMinimumWindows = 5;
  static constexpr int32_t kReadingsPerWindow = 25;
  static constexpr int32_t kLowestReading = 100;

  static Tests& Instance();

  // Called by the tick thread (without the mutex): kind 0 averages the
  // reading into `voltage`; kind 1 goes through the minimum tracker and the
  // filter and leaves `voltage` alone; kind 2 clears `lowBattery`. Every
  // call sets `voltageValid`.
  void Tick(int32_t reading, int32_t kind);
  // Kind-1 readings: below 100 ignored; the least of each window of 25.
  void TrackMinimum(int32_t reading);
  void ResetMinimum(int32_t value);
  // The reading itself until the clock passes 12000 ms, then the least of
  // it and the five window minima.
  int32_t FilteredReading(int32_t reading) const;

  // `voltage` (hundredths of a volt) and `voltageValid`: 0.
  uint32_t ReadSample(uint32_t* value, uint8_t* valid) const;
  // As ReadSample; a non-zero result clears the value.
  uint32_t GetSample(uint32_t* value, uint8_t* valid) const;
  // The voltage in volts: 0.
  uint32_t ReadVoltage(float* volts, uint8_t* valid) const;

  // The executable's base name, 37, 0, {1, 6, 0} and the build stamp: 0.
  uint32_t GetSoftwareVersion(String* name, uint32_t* first, uint32_t* second, uint16_t version[3],
                              String* build) const;

  // Stops the sound (`Audio::Shutdown`), then asks the program to end.
  void PowerOff();
  // Posts Audio message 8 (no payload, no effect).
  void PostAudioMessage8();

  // Keeps the server's mailbox and watches EventGenerator (component 25)
  // from it: its provider notices start the history timer chain.
  void SetMailbox(const MailboxAddress& address);
  MailboxAddress OwnMailbox() const { return mailbox_; }
  // A new chain: the next tag, and a one-shot timer of `historyPeriod`
  // with it (a running chain's timer mail becomes stale).
  void StartHistoryTimer();
  // A timer mail: with the current tag the next timer starts and one sample
  // is taken; any other tag is ignored.
  void OnHistoryTimer(uint16_t tag);
  // Advances the ring and stores the value of `historySource` (under the
  // mutex).
  void TakeHistorySample();
  uint16_t TimerTag() const { return timer_tag_; }
  // Guards the ring, its indices, the tag, the stored records and the tone;
  // readers of the ring hold it.
  Mutex& TheMutex() { return mutex_; }

  // A tone of `frequency` repeated until the next call (`on` 0: silence) at
  // the volume word, which goes into the stored sound settings first.
  void PlayTestTone(uint8_t on, uint16_t frequency, uint16_t volume, uint32_t ignored);
  // Blocks the calling task until the Idle task runs: 0.
  uint32_t WaitForIdle();
  // The next number of the shared random generator: 0.
  uint32_t GetRandomNumber(uint32_t* out);
  // The test text (settings item 0): 0, or 3 when it could not be stored.
  uint32_t StoreTestText(const String& text);
  // 0; a missing text gives the empty String.
  uint32_t LoadTestText(String* out);
  // The test flag (settings item 97).
  void StoreTestFlag(uint8_t flag);
  // 0 when the item is missing or short, which is then written back.
  void LoadTestFlag(uint8_t* flag);
  uint8_t StoredFlag() const { return stored_flag_; }

  // Entry points of the component that take no action.
  uint32_t ReservedEntry1() { return 0; }
  uint32_t ReservedEntry2();  // takes and releases the mutex
  uint32_t ReservedEntry3() { return 0; }
  void ReservedEntry4(uint32_t) {}
  void ReservedEntry5(uint32_t) {}

  uint8_t voltageValid = 1;
  uint8_t lowBattery = 0;  // GroupManager shows the battery banner
  uint8_t noBattery = 0;   // the banner reads "NO BATT", else "LOW BATT"
  uint8_t keyEcho = 0;     // KeyServer echoes every key press on serial port 1
  uint32_t historySource = kSourceHeapBytes;
  uint32_t historyPeriod = kHistoryPeriodMs;
  uint16_t historyNewest = 0;  // the newest sample
  uint16_t historyOldest = 0;  // the slot before the oldest sample
  int32_t history[kHistorySlots] = {};
  uint32_t voltage = kFirstVoltage;  // hundredths of a volt

  // The idle wait: set while a task waits for the Idle task, which then
  // sets bit 1 of the flags on each pass.
  uint8_t idle_request = 0;
  EventFlags idle_flags{1};

 private:
  Tests() = default;

  MailboxAddress mailbox_ = kNoMailbox;
  uint16_t timer_tag_ = 0;
  Mutex mutex_;
  int32_t window_minima_[kMinimumWindows] = {};
  int32_t window_index_ = 0;
  int32_t window_count_ = 0;
  RunningAverage average_;
  uint8_t stored_flag_ = 0;
};

// Message-server entry of "Tests": its mailbox, aliased to the host's,
// provider of component 22 and watcher of EventGenerator.
void TestsTask(ServerRegistration* registration);
// One mail of the server: timer mails of EventGenerator and provider
// notices of the registry; component 22's own mails are dropped.
void TestsHandler(RefPtr<Mail>& mail);

// Appends "*%02X", the NMEA 0183 checksum (XOR of the characters after the
// leading "$" up to the end), to the sentence in `buffer` of `capacity`
// bytes. False, with the sentence unchanged, when it does not fit.
bool AppendNmeaChecksum(char* buffer, size_t capacity);

// Checks the address lines (a word at each power-of-two offset takes its
// own pattern) and then the data lines (each single-bit pattern in one
// word) of a scratch area the size the heap arena's address lines span:
// true when a fault was found, *address_fault and *data_fault telling
// which. The heap's own blocks are never touched.
bool RamAddressTest(uint32_t ignored, uint8_t* address_fault, uint8_t* data_fault);
// The number of address lines the test walks for an arena of `bytes`: the
// times it can be halved while it stays above 1 (22 for 6 MB).
int32_t AddressLineCount(uint32_t bytes);
