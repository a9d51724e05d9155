// The Alarms server driven by direct calls on the test thread: sounds played
// into a fake output, the mails GroupManager and EventGenerator get captured
// at mailboxes standing for them, timer mails handed to the handler by hand.

#include "servers/alarms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "kernel/mailbox.h"
#include "platform/sound_fake.h"
#include "servers/alarm_sounds.h"
#include "servers/audio.h"
#include "servers/tone_notation.h"
#include "servers/tone_sequence_fixture.h"
#include "servers/tone_sequence_stored.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "text/alarm_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/window_fixture.h"

namespace alarms_test {

using Strings = std::vector<std::string>;

// GroupManager's started flag, which its normal-mode start sets.
struct StartedFlag : GroupManager {
  // The pointer to member is named through the derived class, which grants access to a protected
  // member, but it is applied to the one GroupManager instance; no StartedFlag object is ever
  // made.
  static void Set(uint8_t on) { GroupManager::Instance().*(&StartedFlag::started_) = on; }
};

// The timer requests EventGenerator gets, as "ms tag".
class TimerRequests {
 public:
  // The mailbox stands in for the EventGenerator component, so the timer requests the list sends
  // land here instead of starting a timer.
  TimerRequests() {
    ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority, box_.Address(), {1, 0});
  }
  // The address is withdrawn before box_ is destroyed, so the registry does not keep the address
  // of a dead mailbox.
  ~TimerRequests() { ComponentRegistry::Unsubscribe(box_.Address()); }
  // Empties the mailbox, so a second call reports just what came after the first. Mail of other
  // kinds is dropped, and the message id is checked before the cast because only a
  // kStartOneShotTimer mail is known to be a TimerRequestMail.
  Strings Take() {
    Strings texts;
    RefPtr<Mail> mail;
    while (box_.Take(&mail) == 0 && mail) {
      if (mail->message_id != kStartOneShotTimer) continue;
      const auto& request = static_cast<const TimerRequestMail&>(*mail);
      texts.push_back(std::to_string(request.ms) + " " + std::to_string(request.tag));
    }
    return texts;
  }

 private:
  Mailbox box_;
};

// The alarm list is one object for the whole program while the outputs and mailboxes live for one
// test, so SetUp points the list at this test's objects and removes what is left in it. Member
// order matters: audio_ holds a reference to output_, so output_ is built first and destroyed
// last.
class AlarmsTest : public ::testing::Test {
 protected:
  // The fake audio, the started flag and the default settings come first, because the update below
  // may already use them. ClearAll merely empties the list and leaves the popup, so UpdateTopAlarm
  // must follow, under the list's mutex, to bring sound and popup in line. The last call throws
  // away the mails this caused, so each test begins with an empty mailbox.
  void SetUp() override {
    Audio::UseInstance(audio_.get());
    AlarmList::SetEnabled(1);
    AlarmList::Instance().SetMailbox(alarms_box_.Address());
    EventGenerator::Instance().SetAudioSettings(AudioSettings{});
    StartedFlag::Set(1);
    // The program's one list: what an earlier test left goes, and with it
    // its popup.
    AlarmList::Instance().ClearAll();
    {
      MutexGuard guard(AlarmList::Instance().TheMutex());
      AlarmList::Instance().UpdateTopAlarm();
    }
    Mails();
  }
  // TearDown runs before the fixture's members are destroyed, so the global instance is reset
  // while audio_ still exists.
  void TearDown() override { Audio::UseInstance(nullptr); }

  // The first block of the sound that started since `mark` (a count of
  // written buffers) is that of `notation`: as long, with as many sign
  // changes give or take two (the synthesis keeps its phase from the sound
  // it cut, so the values themselves differ).
  bool PlayedSince(size_t mark, const std::string& notation) {
    // With no buffer beyond the mark there is nothing to compare: the sound did not start.
    if (output_.Written().size() <= mark) return false;
    sound::FakeSoundOutput reference_output;
    auto reference = std::make_unique<Audio>(reference_output);
    int32_t handle = -1;
    // A second Audio with its own output renders the notation, so the expected length comes from
    // the same synthesis and the output under test stays untouched.
    reference->PlayToneSequence(tone_test::Parse(notation), kPlayCutting, &handle);
    if (reference_output.Written().empty()) return false;
    const std::vector<int16_t> got = output_.Values(mark), expected = reference_output.Values(0);
    return got.size() == expected.size() && std::abs(SignChanges(got) - SignChanges(expected)) <= 2;
  }
  // Samples are interleaved in pairs, so index i and i - 2 belong to the same channel and the
  // second channel is skipped. Zero counts as positive: a channel holding 5, -3, -1, 0 has two
  // changes, at -3 and at 0.
  static int SignChanges(const std::vector<int16_t>& values) {
    int changes = 0;
    for (size_t i = 2; i < values.size(); i += 2) changes += (values[i] < 0) != (values[i - 2] < 0);
    return changes;
  }
  size_t Mark() const { return output_.Written().size(); }
  Strings Mails() { return group_manager_.Take(); }
  static uint32_t HeadKind() {
    // The preset 99 is no kind in the table, so a Head call that fills in nothing cannot pass for
    // kind 0.
    uint32_t kind = 99;
    String text;
    AlarmList::Instance().Head(&kind, &text);
    return kind;
  }
  // "(none)" tells an empty list from an alarm whose text is empty; a null markup gives the empty
  // string.
  static std::string HeadText() {
    uint32_t kind = 0;
    String text;
    if (!AlarmList::Instance().Head(&kind, &text)) return "(none)";
    RefPtr<char> markup = text.ToMarkupText();
    return markup ? std::string(markup.get()) : "";
  }
  // Stands for an expired timer: the handler runs directly on the test thread, so its effects can
  // be checked as soon as this returns. The tag is the id of the alarm the timer was started for.
  static void FireTimer(uint16_t tag) {
    RefPtr<Mail> mail = MakeRef<TimerExpiredMail>(tag);
    AlarmsHandler(mail);
  }

  sound::FakeSoundOutput output_;
  std::unique_ptr<Audio> audio_ = std::make_unique<Audio>(output_);
  ui_test::GroupManagerMails group_manager_;
  TimerRequests timers_;
  Mailbox alarms_box_;
};

// An endless loop of two 256 ms tones. Its first block differs from that of the shallow sound in
// both length and pitch, so PlayedSince can tell the two apart.
constexpr const char* kDeepSound = "L T683/256 T256/256 J";
constexpr const char* kShallowSound =
    "L T256/128 T323/128 T384/128 T512/128 T645/128 T767/128 T1024/128 T1290/128 T1534/128 J";

// Follows one takeover and its way back. In the mails "2 {2, 0}" asks for the popup and "5 {2, 0}"
// closes it, so each change of head gives another 2, and a 5 comes once the last alarm has gone.
// The mark is taken anew before each step because the fake output keeps the buffers of earlier
// steps.
TEST_F(AlarmsTest, AHigherAlarmTakesOverSoundAndPopupAndClearingItGivesThemBack) {
  size_t mark = Mark();
  Alarms::Raise(kAlarmDeep);
  EXPECT_TRUE(PlayedSince(mark, kDeepSound));
  EXPECT_EQ(Mails(), Strings{"2 {2, 0}"});
  mark = Mark();
  Alarms::Raise(kAlarmShallow);
  EXPECT_TRUE(PlayedSince(mark, kShallowSound));
  EXPECT_EQ(Mails(), Strings{"2 {2, 0}"}) << "the popup is asked for again, for the new head";
  EXPECT_EQ(HeadText(), "Shallow Alarm");
  EXPECT_EQ(AlarmList::Instance().Count(), 2);
  mark = Mark();
  Alarms::ClearKind(kAlarmShallow);
  EXPECT_TRUE(PlayedSince(mark, kDeepSound));
  EXPECT_EQ(Mails(), Strings{"2 {2, 0}"});
  EXPECT_EQ(HeadText(), "Deep Alarm");
  Alarms::ClearKind(kAlarmDeep);
  EXPECT_FALSE(audio_->Playing());
  EXPECT_EQ(Mails(), Strings{"5 {2, 0}"});
  EXPECT_EQ(AlarmList::Instance().PopupShown(), 0);
  EXPECT_TRUE(timers_.Take().empty()) << "kinds without a time-out start no timer";
}

// High Fluid, Device and Low Fluid share a priority. Shallow is raised third but goes to the
// front; Low Fluid, raised last, goes behind the two equals that were there before it.
TEST_F(AlarmsTest, EqualPrioritiesKeepTheirArrivalOrderBehindHigherOnes) {
  Alarms::RaiseWithText(kAlarmHighFluid, String(" 1"));
  Alarms::RaiseWithText(kAlarmDevice, String("Pump"));
  Alarms::Raise(kAlarmShallow);
  Alarms::Raise(kAlarmLowFluid);
  std::vector<uint32_t> kinds;
  uint32_t kind = 0;
  uint16_t priority = 0, id = 0;
  // RecordAt fails at the first index past the end, which ends the loop without asking for the
  // count.
  for (int32_t i = 0; AlarmList::Instance().RecordAt(i, &kind, &priority, &id); ++i) kinds.push_back(kind);
  EXPECT_EQ(kinds, (std::vector<uint32_t>{kAlarmShallow, kAlarmHighFluid, kAlarmDevice, kAlarmLowFluid}));
}

// Kind and text together decide what a raise does. "Engine" twice is a duplicate and writes no
// buffer and sends no mail; "Bilge" under the same kind takes the old record's place, so the count
// stays 1.
TEST_F(AlarmsTest, ARepeatedAlarmIsKeptAnotherTextReplacesItAndFiveMinutesEndsTen) {
  Alarms::RaiseWithText(kAlarmDevice, String("Engine"));
  Mails();
  size_t mark = Mark();
  Alarms::RaiseWithText(kAlarmDevice, String("Engine"));
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  EXPECT_EQ(Mark(), mark) << "a duplicate leaves the head and its sound alone";
  EXPECT_TRUE(Mails().empty());
  Alarms::RaiseWithText(kAlarmDevice, String("Bilge"));
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  EXPECT_EQ(HeadText(), "Bilge");
  Alarms::ClearKind(kAlarmDevice);
  Mails();

  Alarms::Raise(kAlarmChartLogTenMinutes);
  EXPECT_EQ(HeadKind(), kAlarmChartLogTenMinutes);
  Mails();
  // The two chart log kinds exclude each other: raising five minutes removes the ten-minute record
  // first. For a moment the list is empty, which is why a close mail precedes the new popup
  // request.
  Alarms::Raise(kAlarmChartLogFiveMinutes);
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  EXPECT_EQ(HeadKind(), kAlarmChartLogFiveMinutes);
  EXPECT_EQ(Mails(), (Strings{"5 {2, 0}", "2 {2, 0}"})) << "ten ends first, then five shows";
}

// A fish alarm starts its sound and is gone again before Raise returns, so the list, the popup and
// the timers show no trace of it. The expected sound is built for variant 0, the one in the
// default settings that SetUp installs.
TEST_F(AlarmsTest, FishAlarmsSoundOnceAndLeaveNoRecordOrPopup) {
  for (uint32_t kind : {kAlarmFishSmall, kAlarmFishMedium, kAlarmFishLarge}) {
    SCOPED_TRACE(kind);
    size_t mark = Mark();
    Alarms::Raise(kind);
    RefPtr<ToneSequence> expected;
    BuildAlarmSound(kind, 0, &expected);
    EXPECT_TRUE(PlayedSince(mark, DescribeToneSequence(*expected)));
    EXPECT_EQ(AlarmList::Instance().Count(), 0);
    EXPECT_TRUE(Mails().empty());
    EXPECT_EQ(AlarmList::Instance().PopupShown(), 0);
  }
  EXPECT_TRUE(timers_.Take().empty());
}

TEST_F(AlarmsTest, DemoModeIsSilentAndItsTimerClosesThePopup) {
  // NextId tells the id the coming raise will take. It has to be read before the raise, since the
  // same number is expected as the timer's tag.
  const uint16_t id = AlarmList::Instance().NextId();
  Alarms::Raise(kAlarmDemoMode);
  EXPECT_TRUE(output_.Written().empty()) << "Demo Mode never sounds";
  EXPECT_EQ(HeadText(), "Demo Mode");
  EXPECT_EQ(Mails(), Strings{"2 {2, 0}"});
  EXPECT_EQ(timers_.Take(), Strings{"5000 " + std::to_string(id)});
  // The cast keeps the sum within 16 bits, as the tag is: an id of 65530 would give 1, still a
  // different id.
  FireTimer(static_cast<uint16_t>(id + 7));
  EXPECT_EQ(AlarmList::Instance().Count(), 1) << "a timer of no alarm changes nothing";
  EXPECT_TRUE(Mails().empty());
  FireTimer(id);
  EXPECT_EQ(AlarmList::Instance().Count(), 0);
  EXPECT_EQ(Mails(), Strings{"5 {2, 0}"});
  FireTimer(id);
  EXPECT_TRUE(Mails().empty()) << "the timer of an ended alarm changes nothing";
}

// The handler ignores a periodic timer mail, a mail of another component and a null mail. The
// final expired timer ends the deep alarm although that kind never starts a timer: the handler
// goes by the id in the tag, not by the kind.
TEST_F(AlarmsTest, HandlerServesOnlyEventGeneratorTimerMails) {
  const uint16_t id = AlarmList::Instance().NextId();
  Alarms::Raise(kAlarmDeep);
  Mails();
  for (RefPtr<Mail> mail : {MakeRef<Mail>(kComponentEventGenerator, kPeriodicTimer), MakeRef<Mail>(11, 0)}) {
    AlarmsHandler(mail);
  }
  RefPtr<Mail> none;
  AlarmsHandler(none);
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  FireTimer(id);
  EXPECT_EQ(AlarmList::Instance().Count(), 0);
}

// Raises made while the list is disabled are dropped, not kept for later: after enabling it again,
// one raise gives a count of 1, not more.
TEST_F(AlarmsTest, ADisabledListIgnoresRaises) {
  AlarmList::SetEnabled(0);
  for (uint32_t kind : {kAlarmDeep, kAlarmFishSmall, kAlarmDemoMode}) Alarms::Raise(kind);
  EXPECT_EQ(AlarmList::Instance().Count(), 0);
  EXPECT_TRUE(output_.Written().empty());
  EXPECT_TRUE(Mails().empty());
  EXPECT_TRUE(timers_.Take().empty());
  AlarmList::SetEnabled(1);
  Alarms::Raise(kAlarmDeep);
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
}

// Until GroupManager has started, a raise updates the list but neither sounds nor asks for a
// popup. Refresh does nothing either while the flag is 0; once it is set, Refresh presents the
// head as a fresh raise would.
TEST_F(AlarmsTest, BeforeTheScreenHasStartedAlarmsAreListedAndRefreshShowsThem) {
  StartedFlag::Set(0);
  Alarms::Raise(kAlarmShallow);
  Alarms::Raise(kAlarmFishLarge);
  EXPECT_EQ(AlarmList::Instance().Count(), 1) << "the fish alarm still ends at once";
  EXPECT_TRUE(output_.Written().empty());
  EXPECT_TRUE(Mails().empty());
  Alarms::Refresh();
  EXPECT_TRUE(output_.Written().empty()) << "still not started";
  StartedFlag::Set(1);
  size_t mark = Mark();
  Alarms::Refresh();
  EXPECT_TRUE(PlayedSince(mark, kShallowSound));
  EXPECT_EQ(Mails(), Strings{"2 {2, 0}"});
}

// Shallow is the head although it was raised first, because it outranks Deep. The first call hands
// sound and popup back to Deep, the second empties the list, and the single close mail shows that
// the third call sent nothing.
TEST_F(AlarmsTest, AcknowledgeTopEndsEveryAlarmOfTheShownKind) {
  Alarms::Raise(kAlarmShallow);
  Alarms::Raise(kAlarmDeep);
  Mails();
  Alarms::AcknowledgeTop();
  EXPECT_EQ(HeadKind(), kAlarmDeep);
  EXPECT_EQ(Mails(), Strings{"2 {2, 0}"});
  Alarms::AcknowledgeTop();
  Alarms::AcknowledgeTop();  // an empty list: nothing
  EXPECT_EQ(Mails(), Strings{"5 {2, 0}"});
}

// Unlike ClearKind, ClearAll does not update the head, so the sound plays on and the popup still
// counts as shown. A caller who wants those to end must update the top alarm afterwards, as SetUp
// does.
TEST_F(AlarmsTest, ClearAllEmptiesTheListWithoutTouchingSoundOrPopup) {
  Alarms::Raise(kAlarmDeep);
  Mails();
  Alarms::ClearAll();
  EXPECT_EQ(AlarmList::Instance().Count(), 0);
  EXPECT_TRUE(audio_->Playing());
  EXPECT_TRUE(Mails().empty());
  EXPECT_EQ(AlarmList::Instance().PopupShown(), 1);
}

TEST_F(AlarmsTest, TheNameComesInTheLayoutLanguageFollowedByTheText) {
  GroupManagerProxy::StoreLayoutSet(1);
  Alarms::RaiseWithText(kAlarmHighFluid, String(": 3"));
  EXPECT_EQ(HeadText(), std::string(kHighFluidAlarmName.Markup(1)) + ": 3");
  Alarms::RaiseWithText(kAlarmDevice, String("Update the engine gateway."));
  // High Fluid came first at equal priority and so heads the list; it has to go before the device
  // alarm's text can be read from the head.
  Alarms::ClearKind(kAlarmHighFluid);
  EXPECT_EQ(HeadText(), "Update the engine gateway.") << "the device kinds show the device's text alone";
}

TEST(AlarmTexts, EveryNamedKindAndTheTitleHaveAllElevenLanguages) {
  std::vector<const LocalizedText*> texts = {&kAlarmTitle};
  for (const AlarmDescriptor& descriptor : kAlarmDescriptors) {
    // A kind counts as unnamed when its name is null or when its markup is empty, so both forms
    // are skipped here.
    if (descriptor.name && descriptor.name->Markup(0)[0] != '\0') texts.push_back(descriptor.name);
  }
  // The exact number, seven names and the title, keeps a name lost from the table from simply
  // shortening the loop below unnoticed.
  ASSERT_EQ(texts.size(), 8u) << "kinds 0, 1, 7, 8, 9, 13, 14 and the title";
  for (const LocalizedText* text : texts) {
    SCOPED_TRACE(text->Markup(0));
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      // A null markup ends the test here, before a text is built from it.
      ASSERT_NE(text->Markup(language), nullptr) << language;
      EXPECT_GT(text->Text(language).Length(), 0) << language;
    }
  }
  EXPECT_EQ(std::string(kAlarmDescriptors[kAlarmDeep].name->Markup(0)), "Deep Alarm");
  EXPECT_EQ(std::string(kAlarmDescriptors[kAlarmShallow].name->Markup(0)), "Shallow Alarm");
  EXPECT_EQ(std::string(kAlarmDescriptors[kAlarmDemoMode].name->Markup(0)), "Demo Mode");
  EXPECT_EQ(std::string(kAlarmDescriptors[kAlarmHighFluid].name->Markup(0)), "High Fluid Alarm");
  EXPECT_EQ(std::string(kAlarmDescriptors[kAlarmLowFluid].name->Markup(0)), "Low Fluid Alarm");
}

// Which sound a raise picks, by the sound settings and the stored item.
struct SoundCase {
  const char* name;
  uint32_t kind;
  // With 0 the sound is the silent step R1, even when a valid item is stored; a kind without a
  // sound still gives null.
  uint8_t alarm_sounds;
  // Selects among the kind's built-in sounds when no usable item is stored; a variant out of
  // range, such as 3, falls back to 0.
  uint32_t variant;
  const char* stored;  // the kind's item in tone notation, null: absent
  const char* expected;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

class AlarmSoundChoice : public ::testing::TestWithParam<SoundCase> {};

// Asks SoundFor directly, with settings passed as arguments, so no alarm is raised and neither the
// list nor an output takes part. A stored case first writes its sequence, in stored form, to the
// item named by the kind's descriptor.
TEST_P(AlarmSoundChoice, PicksTheSoundByTheRules) {
  const SoundCase& c = GetParam();
  if (c.stored) {
    tone_test::Bytes bytes = tone_test::Stored(tone_test::Parse(c.stored));
    SettingsStream stream;
    for (uint8_t byte : bytes) stream.WriteU8(byte);
    const uint32_t item = kAlarmDescriptors[c.kind].sound_item;
    ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
  }
  RefPtr<ToneSequence> sound = Alarms::SoundFor(c.kind, c.alarm_sounds, c.variant);
  EXPECT_EQ(sound ? DescribeToneSequence(*sound) : "(null)", c.expected);
}

// The rules apply in order. Kind 9 has no sound at all; otherwise switched-off sounds give R1;
// then a valid stored item wins; last comes the built-in variant. "L J" is a loop without a sound
// and is refused, so variant 1 gives its sweep.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmSoundChoice,
    testing::Values(SoundCase{"SoundsOffGiveTheSilentStep", 0, 0, 0, "T440/99", "R1"},
                    SoundCase{"AValidStoredItemIsUsed", 0, 1, 0, "T440/99 R20", "T440/99 R20"},
                    SoundCase{"ARefusedStoredListGivesTheBuiltIn", 0, 1, 1, "L J", "L S683-256/1024 J"},
                    SoundCase{"NoItemGivesTheBuiltInVariant", 0, 1, 1, nullptr, "L S683-256/1024 J"},
                    SoundCase{"VariantThreeGivesVariantZero", 0, 1, 3, nullptr, "L T683/256 T256/256 J"},
                    SoundCase{"DemoModeHasNoSoundWithSoundsOn", 9, 1, 0, nullptr, "(null)"},
                    SoundCase{"DemoModeHasNoSoundWithSoundsOff", 9, 0, 0, nullptr, "(null)"}),
    [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

TEST_F(AlarmsTest, SoundsOffPlayTheSilentStepAndAStoredSoundPlays) {
  // The second field is the alarm sound switch, so 0 turns the sounds off while the volume stays
  // at 1024.
  EventGenerator::Instance().SetAudioSettings(AudioSettings{1, 0, 0, 1024});
  size_t mark = Mark();
  Alarms::Raise(kAlarmDeep);
  // The silent step is still played: it writes one block of zeros, so the comparison is of length
  // with no sign changes on either side.
  EXPECT_TRUE(PlayedSince(mark, "R1"));
  Alarms::ClearKind(kAlarmDeep);
  EventGenerator::Instance().SetAudioSettings(AudioSettings{});
  SettingsStream stream;
  WriteToneSequence(stream, tone_test::Parse("T440/99 R20"));
  const uint32_t item = kAlarmDescriptors[kAlarmShallow].sound_item;
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
  mark = Mark();
  Alarms::Raise(kAlarmShallow);
  EXPECT_TRUE(PlayedSince(mark, "T440/99 R20"));
}

TEST_F(AlarmsTest, KindsOutsideTheTableChangeNothing) {
  Alarms::Raise(kAlarmDeep);
  Mails();
  const uint16_t next = AlarmList::Instance().NextId();
  // The table ends at kind 16, so 17 is the first value outside it. The id counter is compared
  // too, which shows that such a raise is refused before it takes an id.
  for (uint32_t kind : {17u, 0xFFFFFFFFu, 1000u}) {
    Alarms::Raise(kind);
    Alarms::RaiseWithText(kind, String("x"));
    Alarms::ClearKind(kind);
    EXPECT_EQ(Alarms::SoundFor(kind, 1, 0), nullptr);
  }
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  EXPECT_EQ(AlarmList::Instance().NextId(), next);
  EXPECT_TRUE(Mails().empty());
}

// Kinds 15 and 16 (nothing raises them) have no name and end at once, like
// the fish alarms, but outrank everything: over a shown alarm their sound
// replaces the shown alarm's sound, which is not started again.
TEST_F(AlarmsTest, KindFifteenOverAShownAlarmReplacesItsSoundForGood) {
  Alarms::Raise(kAlarmDeep);
  Mails();
  // Taken after the deep sound has started, so the first buffer past the mark belongs to kind 15.
  size_t mark = Mark();
  Alarms::Raise(15);
  RefPtr<ToneSequence> fifteen;
  BuildAlarmSound(15, 0, &fifteen);
  EXPECT_TRUE(PlayedSince(mark, DescribeToneSequence(*fifteen)));
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  EXPECT_EQ(HeadKind(), kAlarmDeep);
  EXPECT_TRUE(Mails().empty()) << "the deep alarm's popup stays and its sound is not started again";
}

}  // namespace alarms_test
