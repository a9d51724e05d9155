// The Screen, Sounds and Language pages of the main menu and the Storage
// Used and Copying progress pages, with their slots called directly on the
// window tests' screen. What they store is read back from the settings
// store as bytes, what they apply from the panel's palette, the Audio
// server's mailbox and EventGenerator's copy, and their mails to
// GroupManager are captured; the Language page's choice is handed on to a
// GroupManager driven by hand, whose menus are then built in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "graphics/display_api.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "pages/settings/copying_page.h"
#include "pages/settings/language_page.h"
#include "pages/settings/screen_page.h"
#include "pages/settings/sounds_page.h"
#include "pages/settings/storage_used_page.h"
#include "platform/lcd_panel.h"
#include "servers/alarms.h"
#include "servers/audio.h"
#include "servers/audio_settings.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_item_page.h"
#include "ui/menu_page.h"
#include "ui/menu_server.h"
#include "ui/resize_mode.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/step_slider.h"

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using graphics_test::ExpectFrame;

// Item numbers in the settings store. The fixture deletes these four before and after each test,
// so a page starts from defaults unless the test stores something.
constexpr uint32_t kDisplayItem = 1;
constexpr uint32_t kCustomSchemeItem = 2;
constexpr uint32_t kAudioItem = 3;
constexpr uint32_t kLanguageItem = 64;
// Window keys. A page's closing mail carries its key, so the Screen page's appears as "5 {1, 5}".
constexpr uint32_t kScreenKey[2] = {1, 5};
constexpr uint32_t kSoundsKey[2] = {1, 6};
constexpr uint32_t kLanguageKey[2] = {1, 12};
constexpr uint32_t kStorageUsedKey[2] = {1, 902};
constexpr uint32_t kMenuPageKey[2] = {1, 0};

// Keeps the low byte of each character code, so accented and Cyrillic rows can be compared with
// single-byte literals such as \xE7.
std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// A failed read gives an empty vector, so an item that is absent compares unequal to the expected
// bytes instead of stopping the test.
Bytes Stored(uint32_t item) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// Writes raw bytes past the typed save functions, which lets a test plant values outside their
// ranges.
void Store(uint32_t item, const Bytes& bytes) {
  SettingsStream stream;
  for (uint8_t b : bytes) stream.WriteU8(b);
  DataStorage::WriteField(&item, 0, &stream);
}

// The change observer is a plain function without a context, so its notes go into a static list.
// The list outlives a test; tests clear it just before the step whose marks they count.
std::vector<uint32_t>& Marked() {
  static std::vector<uint32_t> marked;
  return marked;
}
void NoteMark(uint32_t item, uint32_t) { Marked().push_back(item); }

// Shared ground for the page tests: a manual clock, a store without the four items, a mailbox
// standing in for the Audio server and a bench that captures the mails. One page at a time is held
// in made_, and the helpers act on that page.
class SettingsPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    // Deleted before the observer is installed, so this cleaning leaves no notes in Marked().
    for (uint32_t item : {kDisplayItem, kCustomSchemeItem, kAudioItem, kLanguageItem}) DataStorage::DeleteItem(&item);
    DataStorage::SetChangeObserver(&NoteMark);
    ComponentRegistry::Subscribe(kComponentAudio, ComponentRegistry::kServerPriority, audio_.Address(), {1, 0});
  }
  // The display keeps the scheme a page applied, and the audio component
  // its provider: the next test gets the unit's defaults and no stale mailbox.
  void TearDown() override {
    // Taken out first, so that the restoring saves and deletions below are not noted.
    DataStorage::SetChangeObserver(nullptr);
    ComponentRegistry::Unsubscribe(audio_.Address());
    const DisplaySettings display;
    SaveDisplaySettings(&display);
    const CustomColourScheme custom;
    SaveCustomColourScheme(&custom);
    // The saves above put the defaults back in force but also store them, so the items are deleted
    // afterwards.
    for (uint32_t item : {kDisplayItem, kCustomSchemeItem, kAudioItem, kLanguageItem}) DataStorage::DeleteItem(&item);
    // clock_ is a member of the fixture and is about to go, so the system must stop pointing to
    // it.
    SetSystemClock(nullptr);
  }

  PageArguments Arguments(const uint32_t key[2], uint32_t language = 0) {
    return PageArguments{key, 0, 0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(), language,
                         nullptr};
  }
  // The page opened, its opening mails dropped.
  template <class Page>
  Page* Open(RefPtr<Window> made) {
    // made_ keeps the page alive for the raw pointer returned below. Opening another page replaces
    // this reference, so a pointer from an earlier Open() must not be used afterwards.
    made_ = made;
    made_->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    return static_cast<Page*>(made_.get());
  }
  // Takes the mails out, so each call shows what was sent since the one before. With `all`, the
  // mail objects come along for tests that look into their contents.
  Strings Mails(std::vector<RefPtr<Mail>>* all = nullptr) { return bench_.mails.Take(nullptr, nullptr, all); }
  static int Count(const Strings& mails, const std::string& text) {
    int n = 0;
    for (const std::string& m : mails) n += m == text ? 1 : 0;
    return n;
  }
  // A key's press and release through the window's dispatcher.
  void Tap(uint32_t press_event) {
    made_->HandleEvent(press_event, 0, 0);
    // A key's release event is numbered one above its press.
    made_->HandleEvent(press_event + 1, 0, 0);
  }
  // The capture's text for a redraw request of this page; it is built from the window's serial,
  // which differs from page to page.
  std::string Invalidated() const { return "23 #" + std::to_string(made_->window_id.serial) + " level 2"; }
  // The cast is unchecked: the id has to belong to a slider of the open page.
  StepSlider* Slider(int id) { return static_cast<StepSlider*>(made_->WidgetAt(id)); }
  DropDown* List(int id) { return static_cast<DropDown*>(made_->WidgetAt(id)); }
  // The page drawn on the screen, compared whole with its golden frame.
  void ExpectPage(const char* name, uint64_t golden) {
    made_->HandleEvent(kEventDrawActive, 0, 0);
    ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }

  ManualClock clock_{1000};
  ui_test::WindowBench bench_;
  Mailbox audio_;
  // Declared last and so destroyed first, which releases the page before the mailbox, the bench
  // and the clock.
  RefPtr<Window> made_;
};

// ---- Screen ----

class ScreenPageTest : public SettingsPagesTest {
 protected:
  // The settings are saved before the page is made, because the page takes its values from the
  // store when it opens.
  ScreenPage* OpenScreen(uint16_t contrast = 10, uint16_t backlight = 10, int32_t scheme = 0) {
    DisplaySettings settings;
    settings.contrast = contrast;
    settings.backlight = backlight;
    settings.scheme = scheme;
    SaveDisplaySettings(&settings);
    return Open<ScreenPage>(MakeScreenPage(Arguments(kScreenKey)));
  }
  // A count above zero is what makes the page offer "User". The values repeat from 0 to 15.
  void StoreCustomScheme(uint16_t count) {
    CustomColourScheme custom;
    custom.count = count;
    custom.values = MakeRefArray<uint8_t>(count);
    for (uint16_t i = 0; i < count; ++i) custom.values[i] = static_cast<uint8_t>(i % 16);
    SaveCustomColourScheme(&custom);
  }
  static lcd::Palette Palette() {
    auto frame = std::make_unique<lcd::Frame>();
    lcd::Palette palette{};
    lcd::TakeSnapshot(frame.get(), &palette);
    return palette;
  }
  // Loads afresh on each call, so it shows what the page has really saved rather than the page's
  // own record.
  static DisplaySettings StoredDisplay() {
    DisplaySettings settings;
    LoadDisplaySettings(&settings);
    return settings;
  }
};

TEST_F(ScreenPageTest, UserModeIsOfferedOnlyWithAStoredCustomScheme) {
  struct Case {
    uint16_t custom_count;
    int32_t scheme;
    Strings modes;
    const char* selected;
  };
  // The order matters: the custom scheme stored for the second case stays until TearDown(), so the
  // case without one has to run first. Schemes 2 and 3 select the third and fourth rows.
  const Case cases[] = {
      {0, 2, {"Normal", "High Contrast", "Night Viewing"}, "Night Viewing"},
      {3, 3, {"Normal", "High Contrast", "Night Viewing", "User"}, "User"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.custom_count);
    if (c.custom_count) StoreCustomScheme(c.custom_count);
    ScreenPage* page = OpenScreen(10, 10, c.scheme);
    DropDown* modes = List(ScreenPage::kDisplayMode);
    Strings shown;
    for (int i = 0; i < modes->list.GetCount(); ++i) shown.push_back(Text(modes->list.items.At(i)->text));
    EXPECT_EQ(shown, c.modes);
    EXPECT_EQ(Text(modes->GetSelectedText()), c.selected);
    EXPECT_EQ(page->focus, ScreenPage::kContrast);
  }
}

// The step takes effect on the press, before the release. Contrast 11 is stored as the float 0.1,
// whose bits 0x3DCCCCCD lie low byte first as CD CC CC 3D.
TEST_F(ScreenPageTest, ASliderStepIsStoredAndAppliedAtOnce) {
  ScreenPage* page = OpenScreen(10, 6);
  made_->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(Slider(ScreenPage::kContrast)->GetValue(), 11);
  EXPECT_EQ(StoredDisplay().contrast, 11);
  // Version 5, backlight 6, the kept word 10, scheme 0, contrast (11 - 10) / 10
  // as a float, the kept word 30.
  EXPECT_EQ(Stored(kDisplayItem), (Bytes{0x05, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xCD, 0xCC, 0xCC, 0x3D, 0x1E,
                                         0x00}));
  // The palette depends on the lamp, which other tests may have switched, so its state is read
  // instead of assumed.
  uint8_t lamp = 0;
  GetBacklight(&lamp);
  EXPECT_EQ(Palette(), lcd::BuildPalette(11, 6, lamp != 0));
  // Shows that contrast 10 and 11 give different palettes; without this the comparison above could
  // pass with nothing applied.
  EXPECT_NE(Palette(), lcd::BuildPalette(10, 6, lamp != 0));
  EXPECT_EQ(Mails(), (Strings{Invalidated()}));
  made_->HandleEvent(kEventRightPress + 1, 0, 0);

  // Brightness, one LEFT after DOWN.
  Tap(kEventDownPress);
  // Drops the mails of the focus move, so the check below sees those of the LEFT step alone.
  Mails();
  Tap(kEventLeftPress);
  EXPECT_EQ(page->Record().backlight, 5);
  EXPECT_EQ(StoredDisplay().backlight, 5);
  // The contrast set earlier has to survive, as both values share one stored record.
  EXPECT_EQ(StoredDisplay().contrast, 11);
  EXPECT_EQ(Mails(), (Strings{Invalidated()})) << "no beep, no redraw of the whole screen";
}

// Two DOWN taps lead from contrast over brightness to the mode list, and ENT starts editing it.
// From then on DOWN moves the selection instead of the focus, and the store must stay at scheme 0
// until ENT ends the editing.
TEST_F(ScreenPageTest, TheModeIsWrittenOnlyWhenItsListIsNoLongerEdited) {
  OpenScreen(10, 7, 0);
  Tap(kEventDownPress);
  Tap(kEventDownPress);
  Tap(kEventEnterPress);  // into edit mode
  ASSERT_EQ(made_->edit_mode, 1);
  Mails();
  Tap(kEventDownPress);
  EXPECT_EQ(List(ScreenPage::kDisplayMode)->GetSelection(), 1);
  EXPECT_EQ(StoredDisplay().scheme, 0) << "nothing written while the list is edited";
  EXPECT_EQ(Count(Mails(), "14"), 0);

  // Set on the widget directly, past the page's key handling, so the page's record still holds 7.
  // Leaving edit mode has to put that 7 back and not store the 2.
  Slider(ScreenPage::kBrightness)->SetValue(2);
  Tap(kEventEnterPress);  // out of edit mode
  EXPECT_EQ(StoredDisplay().scheme, 1);
  EXPECT_EQ(Slider(ScreenPage::kBrightness)->GetValue(), 7) << "set back from the record";
  EXPECT_EQ(Count(Mails(), "14"), 1);
}

TEST_F(ScreenPageTest, DrawShowsABacklightLevelChangedBehindThePage) {
  OpenScreen(10, 8);
  DisplaySettings changed = StoredDisplay();
  changed.backlight = 3;
  SaveDisplaySettings(&changed);
  // The store already holds 3, but the slider keeps 8 until the page is drawn.
  EXPECT_EQ(Slider(ScreenPage::kBrightness)->GetValue(), 8);
  made_->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_EQ(Slider(ScreenPage::kBrightness)->GetValue(), 3);
}

TEST_F(ScreenPageTest, AHeldKeyAtTheEndBeepsOncePerPressAndEntOnASliderBeeps) {
  // 20 is the top of the contrast range, so RIGHT cannot move the slider and beeps, which is mail
  // "13".
  OpenScreen(20);
  for (int i = 0; i < 3; ++i) made_->HandleEvent(kEventRightPress, 0, 0);  // held: repeats without a release
  EXPECT_EQ(Mails(), (Strings{"13"}));
  made_->HandleEvent(kEventRightPress + 1, 0, 0);
  made_->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(Mails(), (Strings{"13"})) << "the release cleared the latch";
  made_->HandleEvent(kEventRightPress + 1, 0, 0);
  EXPECT_EQ(StoredDisplay().contrast, 20);

  // Each tap includes the release, so two taps give two beeps, one in each check.
  Tap(kEventEnterPress);
  EXPECT_EQ(Mails(), (Strings{"13"}));
  Tap(kEventEnterPress);
  EXPECT_EQ(Mails(), (Strings{"13"})) << "every ENT on a slider beeps";
  EXPECT_EQ(made_->edit_mode, 0);
}

TEST_F(ScreenPageTest, ClosingMarksTheDisplaySettingsOnce) {
  OpenScreen();
  // Cleared after opening, so that just the marks made by closing are counted.
  Marked().clear();
  Tap(kEventExitPress);
  EXPECT_EQ(Mails(), (Strings{"5 {1, 5}"}));
  EXPECT_EQ(Marked(), (std::vector<uint32_t>{kDisplayItem}));
  // EXIT has already closed the page; dismissing it again must not mark the item a second time.
  made_->Dismiss();
  EXPECT_EQ(Marked().size(), 1u);
}

TEST_F(ScreenPageTest, GoldenFrames) {
  struct Case {
    uint16_t custom_count;
    const char* name;
    uint64_t golden;
  };
  const Case cases[] = {
      {0, "screen_page_three_modes", 0xd03fc0d58e2308bfull},
      {4, "screen_page_four_modes", 0x6a6f54f82220c5bdull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scheme stored for the second case adds the fourth row, so the three-row case has to come
    // first.
    if (c.custom_count) StoreCustomScheme(c.custom_count);
    OpenScreen(13, 6, 1);
    Tap(kEventDownPress);
    Tap(kEventDownPress);
    Tap(kEventEnterPress);  // the mode list open
    ExpectPage(c.name, c.golden);
  }
}

// ---- Sounds ----

class SoundsPageTest : public SettingsPagesTest {
 protected:
  SoundsPage* OpenSounds(uint32_t volume = 1024, uint32_t style = 0) {
    // The fields are key sounds, alarm sounds, style and volume. In the stored bytes the volume
    // comes before the style.
    SaveAudioSettings(AudioSettings{1, 1, style, volume});
    return Open<SoundsPage>(MakeSoundsPage(Arguments(kSoundsKey)));
  }
  // Focus from the key sounds box to the volume slider.
  void ToVolume() {
    Tap(kEventDownPress);
    Tap(kEventDownPress);
    Mails();
  }
  std::vector<AudioSettings> AudioMails() {
    std::vector<AudioSettings> sent;
    RefPtr<Mail> mail;
    // Empties the mailbox, dropping mails of other kinds. The id is checked before the cast,
    // because just that message is known to carry AudioSettings.
    while (audio_.Take(&mail) == 0 && mail) {
      if (mail->message_id == kAudioSetVolume) sent.push_back(static_cast<const AudioSettingsMail&>(*mail).settings);
    }
    return sent;
  }
};

TEST_F(SoundsPageTest, TheVolumeMovesInStepsOf128BetweenItsEnds) {
  struct Case {
    uint32_t start;
    uint32_t key;
    int16_t shown;
  };
  // 896 + 128 = 1024 and 128 - 128 = 0 land exactly on the ends, 512 - 128 = 384 in between.
  // Reaching an end is still a valid step, so no beep is expected.
  const Case cases[] = {{896, kEventRightPress, 1024}, {128, kEventLeftPress, 0}, {512, kEventLeftPress, 384}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    SoundsPage* page = OpenSounds(c.start);
    ToVolume();
    Tap(c.key);
    EXPECT_EQ(Slider(SoundsPage::kVolume)->GetValue(), c.shown);
    EXPECT_EQ(page->Record().volume, static_cast<uint32_t>(c.shown));
    AudioSettings stored;
    LoadAudioSettings(&stored);
    EXPECT_EQ(stored.volume, static_cast<uint32_t>(c.shown));
    EXPECT_EQ(Count(Mails(), "13"), 0);
  }
}

TEST_F(SoundsPageTest, AHeldRightAtTheTopBeepsOnce) {
  OpenSounds(1024);
  ToVolume();
  for (int i = 0; i < 4; ++i) made_->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(Mails(), (Strings{"13"}));
  // A step that changes nothing must not send the settings to the Audio server again.
  EXPECT_TRUE(AudioMails().empty());
  // RIGHT has not been released here, and ENT still has to beep.
  Tap(kEventEnterPress);
  EXPECT_EQ(Mails(), (Strings{"13"})) << "ENT released on the slider";
}

TEST_F(SoundsPageTest, StoredValuesOutsideTheirRangesAreShownInIt) {
  // Key sounds, alarm sounds, volume 2000, style 7.
  Store(kAudioItem, {0x01, 0x00, 0xD0, 0x07, 0x07, 0x00});
  // Opened directly, since OpenSounds() would save valid settings over the planted bytes. The
  // volume bytes D0 07 read low byte first as 2000 and are shown as 1024, the top of the range.
  SoundsPage* page = Open<SoundsPage>(MakeSoundsPage(Arguments(kSoundsKey)));
  EXPECT_EQ(Slider(SoundsPage::kVolume)->GetValue(), 1024);
  EXPECT_EQ(Text(List(SoundsPage::kAlarmStyle)->GetSelectedText()), "Beeps");
  EXPECT_EQ(static_cast<CheckBox*>(page->WidgetAt(SoundsPage::kKeySounds))->is_checked, 1);
  EXPECT_EQ(static_cast<CheckBox*>(page->WidgetAt(SoundsPage::kAlarmSounds))->is_checked, 0);
}

TEST_F(SoundsPageTest, AChangeIsStoredAndReachesGroupManagerEventGeneratorAndAudio) {
  // Key sounds start off, so that ENT on the focused box turns them on. The volume 768 is 0x0300,
  // stored as 00 03.
  SaveAudioSettings(AudioSettings{0, 1, 0, 768});
  Open<SoundsPage>(MakeSoundsPage(Arguments(kSoundsKey)));
  Tap(kEventEnterPress);  // key sounds on
  std::vector<RefPtr<Mail>> all;
  Strings mails = Mails(&all);
  EXPECT_EQ(Count(mails, "12"), 1);
  EXPECT_EQ(Count(mails, "14"), 1);
  EXPECT_EQ(Stored(kAudioItem), (Bytes{0x01, 0x01, 0x00, 0x03, 0x00, 0x00}));

  ToVolume();
  // 768 + 128 = 896, which is 0x0380 and appears below as 80 03.
  Tap(kEventRightPress);  // 896
  Tap(kEventDownPress);
  Tap(kEventEnterPress);  // the style list edited
  Tap(kEventDownPress);
  Tap(kEventDownPress);  // "Songs"
  // Both queues are emptied just before editing ends, so the single copies counted below come from
  // that last ENT and not from the volume step.
  AudioMails();
  Mails();
  Tap(kEventEnterPress);  // editing ends
  EXPECT_EQ(Stored(kAudioItem), (Bytes{0x01, 0x01, 0x80, 0x03, 0x02, 0x00}));
  all.clear();
  mails = Mails(&all);
  int copies = 0;
  for (const RefPtr<Mail>& mail : all) {
    // The id check comes before the cast, since the captured mails are of several types.
    if (mail->message_id != kGroupManagerSetAudioSettings) continue;
    ++copies;
    EXPECT_EQ(static_cast<const AudioSettingsMail&>(*mail).settings, (AudioSettings{1, 1, 2, 896}));
  }
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(Count(mails, "14"), 1);
  EXPECT_EQ(EventGenerator::Instance().GetAudioSettings(), (AudioSettings{1, 1, 2, 896}));
  EXPECT_EQ(AudioMails(), (std::vector<AudioSettings>{AudioSettings{1, 1, 2, 896}}));
}

// Three DOWN taps lead from the key sounds box to the style list. The page is dismissed while the
// list is still being edited, and closing has to mark the audio item even so.
TEST_F(SoundsPageTest, AStyleChosenWhileTheListIsEditedStoresNothingAndClosingMarksItem3) {
  OpenSounds(640, 0);
  const Bytes before = Stored(kAudioItem);
  for (int i = 0; i < 3; ++i) Tap(kEventDownPress);
  Tap(kEventEnterPress);
  ASSERT_EQ(made_->edit_mode, 1);
  AudioMails();
  Tap(kEventDownPress);
  EXPECT_EQ(Stored(kAudioItem), before);
  EXPECT_TRUE(AudioMails().empty());
  Marked().clear();
  made_->Dismiss();
  EXPECT_EQ(Marked(), (std::vector<uint32_t>{kAudioItem}));
}

TEST_F(SoundsPageTest, GoldenFrame) {
  // One box on and one off, so the golden frame covers both states of a check box.
  SaveAudioSettings(AudioSettings{1, 0, 1, 640});
  Open<SoundsPage>(MakeSoundsPage(Arguments(kSoundsKey)));
  ExpectPage("sounds_page", 0x172e1b66a7251187ull);
}

// ---- Language ----

class Manager : public GroupManager {
 public:
  // Silences the manager that the test drives by hand.
  void Beep() override {}
};

class LanguagePageTest : public SettingsPagesTest {
 protected:
  // The language in force reaches the page through its arguments, not from the store.
  LanguagePage* OpenLanguage(uint32_t language) {
    return Open<LanguagePage>(MakeLanguagePage(Arguments(kLanguageKey, language)));
  }
  Strings Rows() {
    auto* list = static_cast<ListBox*>(made_->WidgetAt(LanguagePage::kList));
    Strings rows;
    for (int i = 0; i < list->GetCount(); ++i) rows.push_back(Text(list->items.At(i)->text));
    return rows;
  }
  // The mails 20 of the page's close, by their language.
  std::vector<uint32_t> LayoutSets(std::vector<RefPtr<Mail>>* kept = nullptr) {
    std::vector<RefPtr<Mail>> all;
    Mails(&all);
    std::vector<uint32_t> languages;
    for (const RefPtr<Mail>& mail : all) {
      // Just this message carries a language, so the id is checked before the cast. `kept` holds
      // on to the mails so that a test can dispatch them to a manager later.
      if (mail->message_id != kGroupManagerSetLayoutSet) continue;
      languages.push_back(static_cast<const SetLayoutSetMail&>(*mail).language);
      if (kept) kept->push_back(mail);
    }
    return languages;
  }
};

TEST_F(LanguagePageTest, TenLanguagesInTheirOwnTonguesWithoutCzech) {
  LanguagePage* page = OpenLanguage(2);
  // The literal is split after \xE7 because a hex escape takes in as many hex digits as follow,
  // and the "a" of "ais" is one. The "o" after \xF1 is not, so "Español" needs no split.
  EXPECT_EQ(Rows(), (Strings{"English", "Fran\xE7" "ais", "Deutsch", "Espa\xF1ol", "Italiano", "Dansk", "Svenska",
                             "\xD0\xF3\xF1\xF1\xEA\xE8\xE9", "Nederlands", "Suomi"}));
  EXPECT_EQ(page->SelectedRow(), 2);
  EXPECT_EQ(page->edit_mode, 1) << "the one list opens in edit mode";
  Tap(kEventExitPress);
  EXPECT_TRUE(LayoutSets().empty()) << "closed on the language in force";

  // A language's number is not its row: 2 stands at row 2, but 9 at row 8.
  page = OpenLanguage(9);
  EXPECT_EQ(page->SelectedRow(), 8) << "Dutch follows Russian";
}

TEST_F(LanguagePageTest, ChoosingFrenchRebuildsTheMenusInFrench) {
  // The product name, the store's groups, the menus, the alarms and the modes are shared by the
  // whole process, so they are reset before the manager is built.
  product_identity_testing::UseBaseName("sonar_emulator");
  DataStorage::ClearGroups();
  MenuServer::ClearRegistered();
  MenuServer::ClearStack();
  Alarms::ClearAll();
  GroupManager::SetTestMode(0);
  resizeMode = 0;
  Manager gm;
  gm.Dispatch(ProviderNotice(kProviderChanged, kComponentKeyServer, {1, 1}, {1, 0}));
  gm.Dispatch(ProviderNotice(kProviderChanged, kComponentMenuServer, {1, 1}, {1, 0}));
  // The bench captures the mails the manager would otherwise receive, so the test delivers them
  // itself: for each captured "0" it dispatches a layout reload.
  for (const std::string& mail : Mails()) {
    if (mail == "0") gm.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
  }

  LanguagePage* page = OpenLanguage(0);
  Tap(kEventDownPress);
  EXPECT_EQ(page->SelectedRow(), 1);
  // Mails() is not called between this tap and LayoutSets(), because it would take away the mail
  // the test is after.
  Tap(kEventEnterPress);  // chosen: the page closes
  std::vector<RefPtr<Mail>> sent;
  EXPECT_EQ(LayoutSets(&sent), (std::vector<uint32_t>{1}));
  ASSERT_EQ(sent.size(), 1u);

  // The page just sends its choice; the manager has to process this mail, and the reload it asks
  // for, before the new language shows in the store and the menus.
  gm.Dispatch(*sent[0]);
  for (const std::string& mail : Mails()) {
    if (mail == "0") gm.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
  }
  uint32_t stored = 0;
  GroupManagerProxy::GetLayoutSet(&stored);
  EXPECT_EQ(stored, 1u);
  // Drops the menus registered so far, so that the ones pushed next are built in the new language.
  MenuServer::ClearRegistered();
  MenuServer::PushMenu(1);
  Mails();
  gm.OpenPopup(kMenuPageKey);
  Mails();
  // Without a popup the index below would be -1, so the test has to stop here.
  ASSERT_GT(gm.PopupCount(), 0);
  const GroupManagerWindowSlot& top = gm.Popup(gm.PopupCount() - 1);
  ASSERT_TRUE(top.HasWindow());
  auto* menu = static_cast<MenuPage*>(top.handle->window.get());
  // Guards the two row accesses below.
  ASSERT_GE(menu->RowCount(), 2);
  EXPECT_EQ(Text(static_cast<MenuItemPage*>(menu->Row(0))->Name()), "Affichage...");
  EXPECT_EQ(Text(static_cast<MenuItemPage*>(menu->Row(1))->Name()), "Sons...");
}

TEST_F(LanguagePageTest, AStoredLanguageThatIsNotOfferedSelectsNothingAndClosingKeepsIt) {
  LanguagePage* page = OpenLanguage(kCzech);
  // -1 means no row is selected. Leaving in this state must send no language, or the stored one
  // would be replaced.
  EXPECT_EQ(page->SelectedRow(), -1);
  Tap(kEventExitPress);
  EXPECT_TRUE(LayoutSets().empty());
}

TEST_F(LanguagePageTest, GoldenFrames) {
  struct Case {
    uint32_t language;
    const char* name;
    uint64_t golden;
  };
  const Case cases[] = {{kEnglish, "language_page_english", 0xe50782e3ca5cf5e8ull}, {kRussian, "language_page_russian", 0xcc9451759bc747f5ull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLanguage(c.language);
    ExpectPage(c.name, c.golden);
  }
}

// ---- Storage Used and Copying ----

int32_t g_copied = 0;
// The page is given a plain function to ask for the progress, so the count is kept in a global;
// each test sets it before opening a page.
int32_t Copied() { return g_copied; }

TEST_F(SettingsPagesTest, StorageUsedShowsTheStoresEmptyShare) {
  auto* page = Open<StorageUsedPage>(MakeRef<StorageUsedPage>(Arguments(kStorageUsedKey)));
  EXPECT_EQ(page->Percent(), 0);
  // The page has no control to focus, so keys find no widget to act on.
  EXPECT_EQ(page->FocusedControl(), nullptr);
  ExpectPage("storage_used_page", 0xbe7f99696223c88dull);
}

TEST_F(SettingsPagesTest, CopyingShowsTheShareCopiedTruncated) {
  struct Case {
    int32_t copied;
    int32_t total;
    int32_t percent;
  };
  // 2 of 3 is 66.67 percent and shows 66, not 67. A total of zero or below gives 0 instead of a
  // division, and 7 of 5 is held at 100.
  const Case cases[] = {{1, 3, 33}, {2, 3, 66}, {0, 0, 0}, {5, 0, 0}, {5, -2, 0}, {7, 5, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.copied) + " of " + std::to_string(c.total));
    g_copied = c.copied;
    auto* page = Open<CopyingPage>(MakeRef<CopyingPage>(Arguments(kCopyingPageKey), String("LOG.TXT"), c.total, &Copied));
    EXPECT_EQ(page->Percent(), c.percent);
  }
}

TEST_F(SettingsPagesTest, CopyingFollowsItsEventAndCannotBeLeft) {
  g_copied = 0;
  auto* page = Open<CopyingPage>(MakeRef<CopyingPage>(Arguments(kCopyingPageKey), String("TRACK01.DAT"), 5, &Copied));
  EXPECT_EQ(page->Percent(), 0);
  EXPECT_EQ(page->FocusedControl(), nullptr);
  g_copied = 2;
  // Changing g_copied alone is not enough: the page asks for the count again when this event
  // arrives, and 2 of 5 gives 40.
  EventGenerator::Instance().RaiseEvent(CopyingPage::kProgressEvent);
  EXPECT_EQ(page->Percent(), 40);
  Mails();
  Tap(kEventExitPress);
  EXPECT_EQ(Mails(), (Strings{"13"})) << "a beep, no close";
  ExpectPage("copying_page", 0x4beabc6a4d657d9eull);
}

}  // namespace
