// The Tests server on the manual clock: the voltage and its filter, the
// history ring and its timer chain (EventGenerator's mailbox captured, the
// server's mails handed to its handler by the test), the stored test
// records, the checksum appender, the RAM test and the software identity.

#include "pages/tests_server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/heap.h"
#include "foundation/settings_stream.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "platform/sound_fake.h"
#include "servers/audio.h"
#include "servers/audio_settings.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

TEST(TestsVoltage, FirstReadingThenTheAverageOfTheTicks) {
  Tests& tests = Tests::Instance();
  uint32_t value = 0;
  uint8_t valid = 0;
  EXPECT_EQ(tests.ReadSample(&value, &valid), 0u);
  EXPECT_EQ(value, 1470u);
  EXPECT_EQ(valid, 1);
  tests.Tick(1170, 0);
  tests.ReadSample(&value, &valid);
  EXPECT_EQ(value, 1170u) << "the first reading fills the average";
  value = 0;
  EXPECT_EQ(tests.GetSample(&value, &valid), 0u);
  EXPECT_EQ(value, 1170u);
  float volts = 0.0f;
  tests.ReadVoltage(&volts, &valid);
  EXPECT_FLOAT_EQ(volts, 11.7f);
  // Ten readings make the average: one of 1270 moves it by 10.
  tests.Tick(1270, 0);
  tests.ReadSample(&value, &valid);
  EXPECT_EQ(value, 1180u);

  // Kind 1 leaves the voltage; kind 2 clears the battery warning.
  tests.lowBattery = 1;
  tests.Tick(500, 1);
  tests.ReadSample(&value, &valid);
  EXPECT_EQ(value, 1180u);
  EXPECT_EQ(tests.lowBattery, 1);
  tests.Tick(0, 2);
  EXPECT_EQ(tests.lowBattery, 0);
  EXPECT_EQ(tests.noBattery, 0);
  EXPECT_EQ(tests.keyEcho, 0);
}

TEST(TestsVoltage, TheFilterTakesTheWindowMinimaAfterTwelveSeconds) {
  ManualClock clock(12000);
  SetSystemClock(&clock);
  Tests& tests = Tests::Instance();
  tests.ResetMinimum(5000);
  EXPECT_EQ(tests.FilteredReading(1300), 1300);
  clock.Set(12001);
  EXPECT_EQ(tests.FilteredReading(1300), 1300);
  EXPECT_EQ(tests.FilteredReading(6000), 5000);

  tests.TrackMinimum(99);  // below 100: ignored
  EXPECT_EQ(tests.FilteredReading(6000), 5000);
  tests.TrackMinimum(1203);
  EXPECT_EQ(tests.FilteredReading(6000), 1203);
  EXPECT_EQ(tests.FilteredReading(1100), 1100);

  // The 25th reading of the window opens the next one with itself as its
  // minimum; five windows later every minimum was taken afresh.
  tests.ResetMinimum(5000);
  for (int i = 0; i < 24; ++i) tests.TrackMinimum(4000);
  tests.TrackMinimum(2000);
  EXPECT_EQ(tests.FilteredReading(9000), 2000);
  for (int window = 0; window < 5; ++window) {
    for (int i = 0; i < 25; ++i) tests.TrackMinimum(3000);
  }
  EXPECT_EQ(tests.FilteredReading(9000), 3000) << "every window was overwritten";
  SetSystemClock(nullptr);
}

// The ring through its handler: EventGenerator's mailbox is a test mailbox,
// the server's own mailbox is read by the test.
class TestsHistory : public ::testing::Test {
 protected:
  // The server is the program's one instance: an earlier test left its
  // ring and its tags. The ring starts empty; the tags count on from there.
  void SetUp() override {
    tests_.historySource = Tests::kSourceHeapBytes;
    tests_.historyNewest = 0;
    tests_.historyOldest = 0;
    first_tag_ = static_cast<uint16_t>(tests_.TimerTag() + 1);
    ComponentRegistry::Subscribe(kComponentEventGenerator, 128, generator_.Address(), {1, 0});
    tests_.SetMailbox(own_.Address());
  }
  void TearDown() override {
    ComponentRegistry::Unsubscribe(generator_.Address());
    ComponentRegistry::Unsubscribe(own_.Address());
  }
  // The n-th tag of this test, from 1.
  uint16_t Tag(int n) const { return static_cast<uint16_t>(first_tag_ + n - 1); }

  // Hands every mail waiting at the server's mailbox to its handler.
  void Pump() {
    RefPtr<Mail> mail;
    while (own_.Take(&mail) == 0) TestsHandler(mail);
  }
  // The tags of the one-shot timers asked of EventGenerator since the last
  // call.
  std::vector<uint16_t> TimersAsked() {
    std::vector<uint16_t> tags;
    RefPtr<Mail> mail;
    while (generator_.Take(&mail) == 0) {
      if (mail->message_id != kStartOneShotTimer) continue;
      const auto& request = static_cast<const TimerRequestMail&>(*mail);
      EXPECT_EQ(request.ms, 1000u);
      EXPECT_EQ(request.target, own_.Address());
      tags.push_back(request.tag);
    }
    return tags;
  }
  void Expire(uint16_t tag) {
    RefPtr<Mail> mail = MakeRef<TimerExpiredMail>(tag);
    TestsHandler(mail);
  }
  // The samples held, oldest first.
  std::vector<int32_t> Held() const {
    std::vector<int32_t> held;
    for (uint16_t i = tests_.historyOldest; i != tests_.historyNewest;) {
      i = static_cast<uint16_t>((i + 1) % Tests::kHistorySlots);
      held.push_back(tests_.history[i]);
    }
    return held;
  }

  Tests& tests_ = Tests::Instance();
  uint16_t first_tag_ = 1;
  Mailbox generator_;
  Mailbox own_;
};

TEST_F(TestsHistory, AProviderNoticeStartsOneChainAndAStaleTagEndsNothing) {
  Pump();  // EventGenerator is there: the watch answered at once
  EXPECT_EQ(TimersAsked(), (std::vector<uint16_t>{Tag(1)}));
  RefPtr<Mail> notice = MakeRef<ProviderNotice>(kProviderChanged, kComponentEventGenerator, generator_.Address(),
                                                ProviderInfo{1, 0});
  TestsHandler(notice);
  EXPECT_EQ(TimersAsked(), (std::vector<uint16_t>{Tag(2)}));

  Expire(Tag(1));  // the first chain's mail is stale
  EXPECT_TRUE(TimersAsked().empty());
  EXPECT_TRUE(Held().empty());
  Expire(Tag(2));
  EXPECT_EQ(TimersAsked(), (std::vector<uint16_t>{Tag(3)}));
  EXPECT_EQ(Held().size(), 1u);
  Expire(Tag(2));
  EXPECT_TRUE(TimersAsked().empty());
  Expire(Tag(3));
  EXPECT_EQ(TimersAsked(), (std::vector<uint16_t>{Tag(4)}));
  EXPECT_EQ(Held().size(), 2u);
}

TEST_F(TestsHistory, MailsOfComponent22AndOthersAreDropped) {
  Pump();
  TimersAsked();
  for (uint16_t id : {0, 7, 15, 16, 10000, 10009, 20000}) {
    RefPtr<Mail> mail = MakeRef<Mail>(kComponentTests, id);
    TestsHandler(mail);
  }
  RefPtr<Mail> removed = MakeRef<ProviderNotice>(kProviderRemoved, kComponentEventGenerator, kNoMailbox,
                                                 ProviderInfo{});
  TestsHandler(removed);
  RefPtr<Mail> tick = MakeRef<Mail>(kComponentEventGenerator, kTick);
  TestsHandler(tick);
  EXPECT_TRUE(TimersAsked().empty());
  EXPECT_TRUE(Held().empty());
  EXPECT_EQ(tests_.TimerTag(), Tag(1));
}

TEST_F(TestsHistory, TheRingHolds479SamplesAndDropsTheOldest) {
  tests_.historySource = 7;  // stores nothing: the values are the test's
  auto sample = [this](int32_t value) {
    tests_.TakeHistorySample();
    tests_.history[tests_.historyNewest] = value;
  };
  for (int32_t v = 0; v < 479; ++v) sample(v * 3);
  EXPECT_EQ(tests_.historyNewest, 479);
  EXPECT_EQ(tests_.historyOldest, 0);
  EXPECT_EQ(Held().size(), 479u);
  EXPECT_EQ(Held().front(), 0);
  // The 480th sample already drops the first.
  sample(479 * 3);
  EXPECT_EQ(tests_.historyNewest, 0);
  EXPECT_EQ(tests_.historyOldest, 1);
  ASSERT_EQ(Held().size(), 479u);
  EXPECT_EQ(Held().front(), 3);
  EXPECT_EQ(Held().back(), 479 * 3);
  for (int32_t v = 480; v < 1000; ++v) {
    sample(v * 3);
    ASSERT_EQ((tests_.historyOldest + Tests::kHistorySlots - tests_.historyNewest) % Tests::kHistorySlots, 1)
        << "sample " << v;
  }
  EXPECT_EQ(Held().front(), 521 * 3);
  EXPECT_EQ(Held().back(), 999 * 3);
}

TEST_F(TestsHistory, TheSourceSaysWhatASampleStores) {
  tests_.TakeHistorySample();
  EXPECT_EQ(tests_.history[1], Heap::BytesInUse());
  tests_.historySource = Tests::kSourceMailboxes;
  tests_.TakeHistorySample();
  EXPECT_EQ(tests_.history[2], MailboxRegistry::RegisteredCount());
  EXPECT_GE(tests_.history[2], 2) << "the test's two mailboxes at least";
  tests_.historySource = 7;
  tests_.history[3] = -55;
  tests_.TakeHistorySample();
  EXPECT_EQ(tests_.history[3], -55);
  EXPECT_EQ(tests_.historyNewest, 3);
}

TEST(TestsChecksum, TheXorOfTheCharactersAfterTheDollar) {
  struct Case {
    const char* sentence;
    size_t capacity;
    const char* after;
  };
  const Case cases[] = {
      {"$PQZTKEY,6", 32, "$PQZTKEY,6*42"},
      {"$PQZTKEY,5", 32, "$PQZTKEY,5*41"},
      {"$PQZTKEY,6", 14, "$PQZTKEY,6*42"},  // just room
      {"$PQZTKEY,6", 13, "$PQZTKEY,6"},     // full: unchanged
      {"$", 8, "$*00"},
      {"$A,1", 16, "$A,1*5C"},  // upper-case digits
  };
  for (const Case& c : cases) {
    char buffer[32] = {};
    std::snprintf(buffer, sizeof(buffer), "%s", c.sentence);
    const bool appended = AppendNmeaChecksum(buffer, c.capacity);
    EXPECT_STREQ(buffer, c.after) << c.sentence << " in " << c.capacity;
    EXPECT_EQ(appended, std::string(c.after) != c.sentence);
  }
}

TEST(TestsRecords, TheTestTextAndFlagAreStored) {
  Tests& tests = Tests::Instance();
  const uint32_t text_item = 0, flag_item = 97;
  DataStorage::DeleteItem(&text_item);
  DataStorage::DeleteItem(&flag_item);
  String text("x");
  EXPECT_EQ(tests.LoadTestText(&text), 0u);
  EXPECT_EQ(text.Length(), 0);
  EXPECT_EQ(tests.StoreTestText(String("Burn-in 48 h")), 0u);
  SettingsStream stored;
  ASSERT_EQ(DataStorage::ReadField(&text_item, 0, &stored), 0);
  EXPECT_EQ(stored.ByteCount(), 4 + 12) << "a u32 length, then the bytes";
  tests.LoadTestText(&text);
  EXPECT_EQ(Text(text), "Burn-in 48 h");

  uint8_t flag = 9;
  tests.LoadTestFlag(&flag);
  EXPECT_EQ(flag, 0);
  SettingsStream written;
  ASSERT_EQ(DataStorage::ReadField(&flag_item, 0, &written), 0) << "the 0 is written back";
  EXPECT_EQ(written.ByteCount(), 1);
  tests.StoreTestFlag(1);
  EXPECT_EQ(tests.StoredFlag(), 1);
  tests.LoadTestFlag(&flag);
  EXPECT_EQ(flag, 1);
}

TEST(TestsRamTest, FindsNoFaultAndLeavesTheHeapAsItWas) {
  EXPECT_EQ(AddressLineCount(Heap::kArenaBytes), 22);
  EXPECT_EQ(AddressLineCount(2), 1);
  EXPECT_EQ(AddressLineCount(1), 0);
  void* kept = Heap::Alloc(100);
  const int32_t before = Heap::BytesInUse();
  uint8_t address_fault = 9, data_fault = 9;
  EXPECT_FALSE(RamAddressTest(0, &address_fault, &data_fault));
  EXPECT_EQ(address_fault, 0);
  EXPECT_EQ(data_fault, 0);
  EXPECT_EQ(Heap::BytesInUse(), before);
  Heap::Free(kept);
}

TEST(TestsIdentity, TheSoftwareVersion) {
  product_identity_testing::UseBaseName("SF420");
  String name, build;
  uint32_t first = 0, second = 9;
  uint16_t version[3] = {};
  EXPECT_EQ(Tests::Instance().GetSoftwareVersion(&name, &first, &second, version, &build), 0u);
  EXPECT_EQ(Text(name), "SF420");
  EXPECT_EQ(first, 37u);
  EXPECT_EQ(second, 0u);
  EXPECT_EQ(version[0], 1);
  EXPECT_EQ(version[1], 6);
  EXPECT_EQ(version[2], 0);
  EXPECT_EQ(Text(build), "Sep 28 2005  11:18:14");
}

TEST(TestsTone, TheToneTakesTheVolumeIntoTheStoredSettings) {
  sound::FakeSoundOutput output;
  Audio audio(output);
  Audio::UseInstance(&audio);
  Tests::Instance().PlayTestTone(1, 1000, 512, 0);
  AudioSettings settings;
  LoadAudioSettings(&settings);
  EXPECT_EQ(settings.volume, 512u);
  EXPECT_EQ(settings.key_beeps, 1);
  EXPECT_TRUE(audio.Playing());
  Tests::Instance().PlayTestTone(0, 1000, 700, 0);
  LoadAudioSettings(&settings);
  EXPECT_EQ(settings.volume, 700u);
  Audio::UseInstance(nullptr);
}

}  // namespace
