// The alarm popup over the alarm list: made for every key of group 2, its
// layout from the shown alarm, EXIT on the release, and whole drawn popups.

#include "servers/alarm_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/sheet_fixture.h"
#include "servers/alarms.h"
#include "ui/window_fixture.h"
#include "widgets/standard_colours.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint32_t kKey[2] = {2, 0};

// Uses the same maker as the page table and only builds the popup; callers send kEventOpen, which
// takes the alarm and sets the size. The downcast holds as long as MakeAlarmPopup returns an
// AlarmPopup.
RefPtr<AlarmPopup> MakePopup(const RefPtr<GraphicsPort>& port, Mutex* mutex, uint32_t language = 0) {
  const PageArguments arguments{kKey, 0, 0, &kNoMailbox, mutex, port, &SonarLayout::Active(), language, nullptr};
  RefPtr<Window> window = MakeAlarmPopup(arguments);
  return RefPtr<AlarmPopup>(static_cast<AlarmPopup*>(window.get()));
}

// The null tone sequence lists the alarm without a sound.
void List(uint32_t kind, const char* text) {
  AlarmList::Instance().Add(kind, 10, RefPtr<ToneSequence>(), 0, String(text), 0);
}

// The alarm list is the program's one list: each test starts and leaves it
// empty.
class AlarmPopupTest : public ::testing::Test {
 protected:
  void SetUp() override { AlarmList::Instance().ClearAll(); }
  void TearDown() override { AlarmList::Instance().ClearAll(); }
};

TEST_F(AlarmPopupTest, EveryKeyOfGroupTwoMakesThePopup) {
  // Ids this far apart show that the group alone decides the maker.
  for (uint32_t id : {0u, 7u, 12345u}) {
    const PageClassRow* row = FindPageClass(2, id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->make, &MakeAlarmPopup) << id;
  }
}

TEST_F(AlarmPopupTest, TakesTheShownAlarmAndCentresItsSize) {
  ui_test::WindowBench bench;
  List(kAlarmDeep, "Deep Alarm");
  // Language 1 changes the title but not the alarm's own text.
  RefPtr<AlarmPopup> popup = MakePopup(bench.port, &bench.mutex, 1);
  popup->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(popup->Kind(), kAlarmDeep);
  RefPtr<char> title = popup->title.ToMarkupText();
  EXPECT_STREQ(title.get(), "Alarme") << "the title in the window's language";
  EXPECT_EQ(popup->Font(), AlarmPopup::kTextFont);
  EXPECT_EQ(popup->h, 31 + 43) << "a one-line text is raised to the image's height";
  EXPECT_GT(popup->w, 67);
  EXPECT_EQ(popup->x, (480 - popup->w) / 2);
  EXPECT_EQ(popup->y, (480 - popup->h) / 2);
  // The right edge is the last column inside the window, hence the minus one.
  EXPECT_EQ(popup->right, popup->x + popup->w - 1);
}

// With an empty list the open event leaves a size of zero, and the draw event must then not touch
// the canvas.
TEST_F(AlarmPopupTest, WithoutAnAlarmItIsEmptyAndDrawsNothing) {
  ui_test::WindowBench bench;
  RefPtr<AlarmPopup> popup = MakePopup(bench.port, &bench.mutex);
  popup->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(popup->w, 0);
  EXPECT_EQ(popup->h, 0);
  popup->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_TRUE(bench.canvas.Untouched());
}

TEST_F(AlarmPopupTest, ExitEndsTheShownKindOnTheReleaseAndEnterDoesNothing) {
  ui_test::WindowBench bench;
  List(kAlarmShallow, "Shallow Alarm");
  List(kAlarmDeep, "Deep Alarm");
  RefPtr<AlarmPopup> popup = MakePopup(bench.port, &bench.mutex);
  popup->HandleEvent(kEventOpen, 0, 0);
  // Drops what opening may have sent, so the later checks see only mails caused by the keys.
  bench.mails.Take();
  popup->HandleEvent(kEventEnterPress, 0, 0);
  // The release event is the press event plus one, for ENT as for EXIT.
  popup->HandleEvent(kEventEnterPress + 1, 0, 0);
  popup->HandleEvent(kEventExitPress, 0, 0);
  EXPECT_EQ(AlarmList::Instance().Count(), 2) << "ENT and the EXIT press change nothing";
  EXPECT_TRUE(bench.mails.Take().empty());
  popup->HandleEvent(kEventExitPress + 1, 0, 0);
  EXPECT_EQ(AlarmList::Instance().Count(), 1);
  uint32_t kind = 0;
  String text;
  // The deep alarm remains, so the popup had shown the shallow one, which was listed first.
  ASSERT_TRUE(AlarmList::Instance().Head(&kind, &text));
  EXPECT_EQ(kind, kAlarmDeep);
  EXPECT_TRUE(bench.mails.Take().empty()) << "no beep, no dismiss of its own";
}

std::string Repeated(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "Update the engine gateway now. ";
  return text;
}

// Taller texts: wrapped to 209 pixels in font 13, fitted in a smaller font
// once they pass 461 pixels, and a window above 480 high cut to the screen.
TEST_F(AlarmPopupTest, TallTextsAreFittedAndTheWindowIsCutToTheScreen) {
  struct Case {
    int sentences;
    int32_t font;
    int16_t h;
    int16_t y;
  };
  // The window is centred while it fits: height 444 gives y = (480 - 444) / 2 = 18. More text can
  // make a lower window, because 13 sentences drop to font 11 and need 418, less than nine in font
  // 13. Ten sentences keep font 13 but are cut to 480, and twenty are cut even in font 10.
  const Case cases[] = {{1, 13, 108, 186}, {9, 13, 444, 18}, {10, 13, 480, 0}, {13, 11, 418, 31}, {20, 10, 480, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentences);
    ui_test::WindowBench bench;
    // The fixture clears the list between tests, not between cases, so without this the earlier
    // texts would still be listed.
    AlarmList::Instance().ClearAll();
    List(kAlarmDevice, Repeated(c.sentences).c_str());
    RefPtr<AlarmPopup> popup = MakePopup(bench.port, &bench.mutex);
    popup->HandleEvent(kEventOpen, 0, 0);
    EXPECT_EQ(popup->Font(), c.font);
    EXPECT_EQ(popup->h, c.h);
    EXPECT_EQ(popup->y, c.y);
    EXPECT_LE(popup->w, 209 + 67);
  }
}

// Whole popups on the screen.
std::string g_text;

// Draws one popup from g_text, as the sheet call passes nothing but the screen. It clears the list
// itself because the golden test does not use the fixture. The open event must come before the
// draw event, since it sets the layout to be drawn.
void DrawPopup(GraphicsPort& screen) {
  SetStandardColours(screen);
  AlarmList::Instance().ClearAll();
  List(kAlarmDevice, g_text.c_str());
  Mutex mutex;
  RefPtr<AlarmPopup> popup = MakePopup(MakeRef<GraphicsPort>(screen), &mutex);
  popup->HandleEvent(kEventOpen, 0, 0);
  popup->HandleEvent(kEventDrawActive, 0, 0);
}

TEST(AlarmPopupGolden, ShortLongAndCappedTexts) {
  struct Case {
    const char* name;
    std::string text;
    uint64_t golden;
  };
  const Case cases[] = {
      {"alarm_popup_short", "Shallow Alarm", 0x043861b4e1e3b0caull},
      {"alarm_popup_long", "Less than 10 minutes remaining of sonar chart logging to the MMC card.", 0xd6449ecc3041e4f4ull},
      {"alarm_popup_capped", Repeated(10), 0xc42f06c37bef0ca7ull},
  };
  for (const Case& c : cases) {
    // Must be set before ExpectSheet, which calls DrawPopup through a plain function pointer.
    g_text = c.text;
    graphics_test::ExpectSheet(&DrawPopup, c.name, c.golden);
  }
}

}  // namespace
