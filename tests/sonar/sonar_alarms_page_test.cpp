// "Sonar Alarms" and "Adjust Zone Alarm" on a fresh sonar: the depths in
// the depth unit with their 9000 ft limit, the record written only at the
// close, the zone popup's bar positions, its acceleration and clamps, the
// zone-adjusting flag of the chart's display options, and the hidden key
// sequence.

#include "sonar/sonar_alarms_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/text_helpers.h"
#include "graphics/sheet_fixture.h"
#include "services/live_data_settings.h"
#include "sonar/adjust_zone_alarm_page.h"
#include "sonar/sonar_chart_pane_records.h"
#include "sonar/sonar_menu_fixture.h"
#include "widgets/check_box.h"
#include "widgets/number_edit.h"
#include "widgets/radio_button.h"

namespace sonar_test {
namespace {

using A = SonarAlarmsPage;
using Z = AdjustZoneAlarmPage;
using Popups = std::vector<std::string>;
constexpr uint32_t kRussian = 7;

void PutFloat(Bytes& bytes, float value) {
  uint8_t raw[4];
  std::memcpy(raw, &value, 4);
  bytes.insert(bytes.end(), raw, raw + 4);
}

// Item 9 as stored: the four switches as bits of one byte (shallow 1, deep
// 2, zone 4, fish 8), then the depths as f32.
Bytes AlarmBytes(const SonarAlarmSettings& s) {
  // Shifts bind tighter than |, so each switch lands on its own bit without parentheses. Shallow,
  // zone and fish on with deep off give 1 + 4 + 8 = 13. The switches must be 0 or 1: a 2 in
  // shallowOn would read as the deep switch.
  Bytes bytes{static_cast<uint8_t>(s.shallowOn | s.deepOn << 1 | s.zoneOn << 2 | s.fishAlarmOn << 3)};
  for (float depth : {s.shallowDepth, s.deepDepth, s.zoneUpper, s.zoneLower}) PutFloat(bytes, depth);
  return bytes;
}

class SonarAlarmsTest : public SonarMenuFixture {
 protected:
  A* OpenAlarms(uint32_t language = 0) { return OpenAs<A>(&MakeSonarAlarmsPage, 1010, language); }
  Z* OpenZone() { return OpenAs<Z>(&MakeAdjustZoneAlarmPage, 1012); }
  // Loads the record before changing it, so the switches and the shallow and deep depths keep
  // their stored values. It has to run before a page or popup opens for the limits to be the ones
  // that page starts from.
  void SetZone(float upper, float lower) {
    SonarAlarmSettings alarms;
    LoadSonarAlarmSettings(alarms);
    alarms.zoneUpper = upper;
    alarms.zoneLower = lower;
    SaveSonarAlarmSettings(alarms);
  }
  SonarAlarmSettings Stored9() {
    SonarAlarmSettings alarms;
    LoadSonarAlarmSettings(alarms);
    return alarms;
  }
  uint16_t OptionFlags() {
    ChartDisplayOptions options;
    SonarChartRecords::LoadDisplayOptions(kNoMailbox, 0, &options);
    return options.flags;
  }
};

TEST_F(SonarAlarmsTest, TheDepthsShowInTheDepthUnitUpTo9000Feet) {
  UseDepthUnit(2);
  OpenAlarms();
  EXPECT_EQ(Entry(A::kShallowDepth)->GetInt(), 0) << "1 ft";
  EXPECT_EQ(Entry(A::kDeepDepth)->GetInt(), 30) << "100 ft";
  EXPECT_EQ(Markup(page_->WidgetAt(A::kShallowUnit)->caption), "m");
  // 9000 ft is 2743.2 m, so an entry of 3000 is cut to 2743. The cut is checked after
  // OnControlAction, the call that tells the page about the new entry.
  Entry(A::kShallowDepth)->SetValue(3000);
  page_->OnControlAction(A::kShallowDepth);
  EXPECT_EQ(Entry(A::kShallowDepth)->GetInt(), 2743);
  Entry(A::kDeepDepth)->SetValue(2743);
  page_->OnControlAction(A::kDeepDepth);
  EXPECT_EQ(Entry(A::kDeepDepth)->GetInt(), 2743) << "2743 m is below 9000 ft";
}

TEST_F(SonarAlarmsTest, OnlyTheCloseWritesTheSwitchesAndDepthsAndKeepsTheZone) {
  UseDepthUnit(2);
  SetZone(25.0f, 35.0f);
  const Bytes before = Stored(9, 0);
  OpenAlarms();
  for (int id : {A::kShallowOn, A::kZoneOn, A::kFishOn}) Box(id)->is_checked = 1;
  Entry(A::kShallowDepth)->SetValue(3);
  Entry(A::kDeepDepth)->SetValue(60);
  page_->OnControlAction(A::kShallowDepth);
  page_->OnControlAction(A::kDeepDepth);
  EXPECT_EQ(Stored(9, 0), before) << "nothing before the close";
  // Drops the marks left by SetZone and the opening, so the last check sees the mark of the close
  // alone.
  TakeMarked();
  page_->Dismiss();
  SonarAlarmSettings expected;
  expected.shallowOn = 1;
  // The entries go back to feet, 3 m being about 9.84 ft. The division is done in double and
  // narrowed once. Since the records are compared byte by byte, the page must arrive at the very
  // same float.
  expected.shallowDepth = static_cast<float>(3 / 0.3048);
  expected.deepOn = 0;
  expected.deepDepth = static_cast<float>(60 / 0.3048);
  expected.zoneOn = 1;
  expected.zoneUpper = 25.0f;
  expected.zoneLower = 35.0f;
  expected.fishAlarmOn = 1;
  EXPECT_EQ(Stored(9, 0), AlarmBytes(expected));
  EXPECT_EQ(TakeMarked(), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 0}}));
}

TEST_F(SonarAlarmsTest, TheZoomAndWaypointKeysBeepAndFeedTheHiddenSequence) {
  const uint32_t events[] = {kEventZoomInPress, kEventZoomOutPress, kEventWaypointPress};
  auto event_of = [&](uint32_t code) {
    return code == A::kZoomInKey ? kEventZoomInPress : code == A::kZoomOutKey ? kEventZoomOutPress
                                                                             : kEventWaypointPress;
  };
  const auto& keys = build_settings::kSonarAlarmsHiddenKeys;
  A* page = OpenAlarms();
  TakeAsked();
  for (uint32_t event : events) Press(event);
  Asked asked = TakeAsked();
  EXPECT_EQ(asked.beeps, 3);
  EXPECT_TRUE(asked.popups.empty());

  page = OpenAlarms();
  // Two keys of the sequence, a wrong one, then the whole sequence.
  Press(event_of(keys[0]));
  Press(event_of(keys[1]));
  EXPECT_EQ(page->SequenceState(), 2);
  // Repeats keys[1], which is a wrong key as long as keys[2] differs from it. The state falls back
  // to 0, so the sequence has to be entered again from its first key.
  Press(event_of(keys[1]));
  EXPECT_EQ(page->SequenceState(), 0);
  for (uint32_t code : keys) Press(event_of(code));
  asked = TakeAsked();
  // Two right keys, a wrong one and the three of the full sequence: a wrong key beeps as well.
  EXPECT_EQ(asked.beeps, 6);
  EXPECT_EQ(asked.popups, (Popups{"close 1/1010", "open 1/1014"}));
}

TEST_F(SonarAlarmsTest, AdjustZoneShowsTheChartFirstWhereTheLayoutHasNone) {
  struct Case {
    uint32_t group, page;
    Popups popups;
  } const cases[] = {
      {2, 0, {"open 1/1012"}},
      {2, 2, {"open 1/1012"}},
      {2, 5, {"open 0/1001", "open 1/1012"}},
      {2, 6, {"open 0/1001", "open 1/1012"}},
      {3, 0, {"open 0/1001", "open 1/1012"}},
  };
  for (const Case& c : cases) {
    ShowLayoutPage(c.group, c.page);
    OpenAlarms();
    TakeAsked();
    page_->OnButton(A::kAdjustZone);
    const Asked asked = TakeAsked();
    EXPECT_EQ(asked.popups, c.popups) << c.group << "/" << c.page;
    EXPECT_GE(asked.redraws, 1);
    EXPECT_TRUE(OptionFlags() & kZoneAlarmAdjusting);
  }
}

TEST_F(SonarAlarmsTest, TheZoneOpensAtItsBarPositionsWithTheLimitsApart) {
  struct Case {
    float upper, lower;
    int16_t upper_position, lower_position;
    float stored_lower;  // < 0: as given
  } const cases[] = {
      {20.0f, 40.0f, 89, 179, -1.0f},
      {30.0f, 30.0f, 134, 144, 144 * 100.0f / 447},
      {0.0f, 200.0f, 0, 447, 100.0f},
  };
  // 447 px stand for 100 ft, and positions are rounded: 20 ft gives 89.4, so 89, and 40 ft gives
  // 178.8, so 179. Equal limits of 30 ft both fall on 134, and the lower one is pushed to 144 to
  // keep a 10 px gap. A lower limit of 200 ft is cut to 447, which is 100 ft.
  for (const Case& c : cases) {
    SetZone(c.upper, c.lower);
    Z* zone = OpenZone();
    EXPECT_EQ(zone->UpperPosition(), c.upper_position) << c.upper;
    EXPECT_EQ(zone->LowerPosition(), c.lower_position) << c.upper;
    // A limit that needed no correction stays as given: 40 ft is not rewritten as the 40.04 ft of
    // pixel 179. A corrected one is in the record right after the opening, without a key or a
    // close.
    EXPECT_FLOAT_EQ(Stored9().zoneLower, c.stored_lower < 0 ? c.lower : c.stored_lower) << c.upper;
    EXPECT_TRUE(static_cast<RadioButton*>(zone->WidgetAt(Z::kUpperLimit))->selected);
  }
}

TEST_F(SonarAlarmsTest, AHeldKeyAcceleratesAndTheLimitsStopAtTheirEnds) {
  SetZone(20.0f, 40.0f);
  Z* zone = OpenZone();
  std::vector<int> positions;
  // No release comes between these presses, so they act as one held key whose step grows by 1 px:
  // from 89, steps of 1, 2, 3 and 4 give 90, 92, 95 and 99.
  for (int press = 0; press < 4; ++press) {
    zone->HandleEvent(kEventDownPress, 0, 0);
    positions.push_back(zone->UpperPosition());
  }
  EXPECT_EQ(positions, (std::vector<int>{90, 92, 95, 99}));
  EXPECT_FLOAT_EQ(Stored9().zoneUpper, 99 * 100.0f / 447);
  zone->HandleEvent(kEventDownPress + 1, 0, 0);
  zone->HandleEvent(kEventUpPress, 0, 0);
  EXPECT_EQ(zone->UpperPosition(), 98) << "a new press starts at 1";
  zone->HandleEvent(kEventUpPress + 1, 0, 0);

  // Held up to the top, where it stays with one beep per press.
  TakeAsked();
  // From 98 the steps 1 to 13 add up to 91, so the 14th event reaches the top and the other 16
  // push against it.
  for (int press = 0; press < 30; ++press) zone->HandleEvent(kEventUpPress, 0, 0);
  EXPECT_EQ(zone->UpperPosition(), 0);
  EXPECT_FLOAT_EQ(Stored9().zoneUpper, 0.0f);
  EXPECT_EQ(TakeAsked().beeps, 1);
  zone->HandleEvent(kEventUpPress + 1, 0, 0);
  zone->HandleEvent(kEventUpPress, 0, 0);
  EXPECT_EQ(TakeAsked().beeps, 1);
  zone->HandleEvent(kEventUpPress + 1, 0, 0);

  // The upper limit stops 10 px above the lower one.
  for (int press = 0; press < 40; ++press) zone->HandleEvent(kEventDownPress, 0, 0);
  EXPECT_EQ(zone->UpperPosition(), 169);
  zone->HandleEvent(kEventDownPress + 1, 0, 0);

  // RIGHT ticks the lower limit, which stops at 447 and 10 px below the upper.
  zone->HandleEvent(kEventRightPress, 0, 0);
  zone->HandleEvent(kEventRightPress + 1, 0, 0);
  EXPECT_TRUE(static_cast<RadioButton*>(zone->WidgetAt(Z::kLowerLimit))->selected);
  // The lower limit has 268 px to go from 179. Steps 1 to 20 cover 210 and three more of 20 reach
  // the end, so the last 17 of the 40 events find it already at 447.
  for (int press = 0; press < 40; ++press) zone->HandleEvent(kEventDownPress, 0, 0);
  EXPECT_EQ(zone->LowerPosition(), 447);
  EXPECT_EQ(zone->Step(), 20) << "the step grows to 20 px at most";
  zone->HandleEvent(kEventDownPress + 1, 0, 0);
  for (int press = 0; press < 60; ++press) zone->HandleEvent(kEventUpPress, 0, 0);
  // The upper limit was left at 169, and the gap of 10 px makes 179 the end.
  EXPECT_EQ(zone->LowerPosition(), 179);
  TakeAsked();
  zone->HandleEvent(kEventUpPress + 1, 0, 0);
  zone->HandleEvent(kEventUpPress, 0, 0);
  zone->HandleEvent(kEventUpPress, 0, 0);
  EXPECT_EQ(TakeAsked().beeps, 1) << "one beep per press, not per repeat";
}

TEST_F(SonarAlarmsTest, TheZonePopupClearsTheAdjustingFlagHoweverItCloses) {
  OpenAlarms();
  page_->OnButton(A::kAdjustZone);
  // Pressing the button sets the flag, so both halves of the test press it first; without it the
  // popup would have nothing to clear.
  ASSERT_TRUE(OptionFlags() & kZoneAlarmAdjusting);
  Z* zone = OpenZone();
  TakeAsked();
  TakeMarked();
  zone->Dismiss();
  EXPECT_FALSE(OptionFlags() & kZoneAlarmAdjusting);
  EXPECT_EQ(TakeAsked().popups, (Popups{"close 1/1012", "close 0/1001"}));
  EXPECT_EQ(TakeMarked().front(), (std::pair<uint32_t, uint32_t>{15, 0}));

  // Released without its close step, as every popup is at power-off.
  OpenAlarms();
  page_->OnButton(A::kAdjustZone);
  zone = OpenZone();
  // Close without Dismiss skips the close step. The flag lives in the stored display options, so
  // it would outlast the popup if this path did not clear it too.
  zone->Close();
  EXPECT_FALSE(OptionFlags() & kZoneAlarmAdjusting);
}

TEST_F(SonarAlarmsTest, GoldenFrames) {
  struct Case {
    int32_t unit;
    uint32_t language;
    const char* name;
    uint64_t golden;
  } const cases[] = {
      {0, 0, "page_sonar_alarms", 0x59fd992fbaa72784ull},
      {2, 0, "page_sonar_alarms_metres", 0x5e31c6422b3b4866ull},
      {0, kRussian, "page_sonar_alarms_russian", 0x4c39801b8b368c8cull},
  };
  for (const Case& c : cases) {
    UseDepthUnit(c.unit);
    RefPtr<Window> page = Open(&MakeSonarAlarmsPage, 1010, c.language);
    ClearFrame();
    page->HandleEvent(kEventDrawActive, 0, 0);
    graphics_test::ExpectFrame(Frame(), c.name, c.golden);
    page->Close();
  }
  // These frames keep depth unit 0 from the last case above, so a change in the order of those
  // cases can change what is drawn here.
  for (uint32_t language : {0u, kRussian}) {
    RefPtr<Window> zone = Open(&MakeAdjustZoneAlarmPage, 1012, language);
    ClearFrame();
    zone->HandleEvent(kEventDrawActive, 0, 0);
    graphics_test::ExpectFrame(Frame(), language ? "popup_adjust_zone_russian" : "popup_adjust_zone",
                               language ? 0xd5731c3a80dd60faull : 0x11dcbe3e56b53c4cull);
    zone->Close();
  }
}

}  // namespace
}  // namespace sonar_test
