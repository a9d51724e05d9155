// "Overlay Data Shown" over a custom gauges pane on the window tests' screen:
// the list the pane publishes, the page's keys sent as GroupManager sends
// them, item 84 read back from the settings store, the pages it opens taken
// from the mails.

#include "pages/overlay_data_shown_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/text_helpers.h"
#include "graphics/display_api.h"
#include "graphics/sheet_fixture.h"
#include "graphics/text_api.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/data/overlay_lists.h"
#include "pages/data/data_information_page.h"
#include "pages/data/data_viewer_page.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "sonar/custom_gauges_pane.h"
#include "sonar/pane_fixture.h"
#include "text/overlay_page_texts.h"
#include "widgets/column_list.h"

namespace {

using P = OverlayDataShownPage;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

constexpr uint32_t kPageKey[2] = {1, 22};
constexpr uint32_t kSonarGroup = 2;
constexpr uint32_t kFullChartPage = 0;     // list 0
constexpr uint32_t kSplitChartPage = 2;    // list 2
constexpr uint32_t kCustomGaugesPage = 7;  // list 11 for the custom gauges pane
constexpr int32_t kPaneList = 11;
// The boxes made by Digital and Dial carry this device key, so a key with another device, such as
// {7, 7}, matches none of them.
constexpr DeviceKey kZero{0, 0};
constexpr const char* kBeep = "13";
constexpr const char* kRedraw = "14";
// The numbers in braces are those of kPageKey and have to change with it.
constexpr const char* kClose = "5 {1, 22}";

// The store's observer is a plain function without a context argument, so the record lives in a
// static that RecordChange and WasChanged share. It outlasts a test and is cleared in the
// fixture's constructor.
std::vector<std::pair<uint32_t, uint32_t>>& ChangedItems() {
  static std::vector<std::pair<uint32_t, uint32_t>> changed;
  return changed;
}
void RecordChange(uint32_t item, uint32_t field) { ChangedItems().push_back({item, field}); }
// True if the pair was reported at least once since the last clear; a test that wants only later
// changes clears the record first.
bool WasChanged(uint32_t item, uint32_t field) {
  const auto& changed = ChangedItems();
  return std::find(changed.begin(), changed.end(), std::make_pair(item, field)) != changed.end();
}

// Field `list_number` of item 84 as stored.
Bytes StoredList(int32_t list_number) {
  // The raw bytes let a test prove that nothing was written by comparing before and after. A field
  // without stored data gives an empty vector.
  SettingsStream stream;
  DataStorage::ReadField(&kOverlayLayoutItem, list_number, &stream);
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}
// Unlike StoredList this goes through the loader, which gives a default list where nothing is
// stored: list 2 has its depth boxes although the fixture deleted the item.
OverlayBoxArray LoadedList(int32_t list_number) {
  OverlayBoxArray list;
  LoadOverlayLayout(&list, list_number);
  return list;
}

// The size runs from 0, Off, through 2, Medium, to 4, Enormous. Item 10 is depth and item 9
// voltage.
OverlayBox Digital(uint32_t item, uint32_t size) {
  return OverlayBox(DataSourceKey{kZero, item, 0}, size, kDigitalDisplay, 0, 1, 0, 0);
}
OverlayBox Dial(uint32_t item, uint32_t size) {
  return OverlayBox(DataSourceKey{kZero, item, 0}, size, kDialDisplay, 0, 1, 0, 0);
}

// A test stores boxes and opens the pane with Pane, which publishes its list, then opens the page
// with OpenPage, which works on that same list. Boxes and Box therefore show the page's edits at
// once, while StoredList and LoadedList show what has been saved.
class OverlayDataShownPageTest : public pane_test::PaneFixture {
 protected:
  // The stored overlay lists outlive a test: they start unwritten.
  OverlayDataShownPageTest() {
    DataStorage::DeleteItem(&kOverlayLayoutItem);
    // The record is emptied and the observer set after the deletion, so the deletion itself is not
    // among the changes a test sees.
    ChangedItems().clear();
    DataStorage::SetChangeObserver(&RecordChange);
  }
  // The page goes before the pane whose list it edits. The published list is then reset because
  // some tests publish a local array that no longer exists by now, and the product name is put
  // back for the tests that follow.
  ~OverlayDataShownPageTest() override {
    DataStorage::SetChangeObserver(nullptr);
    page_ = nullptr;
    made_ = RefPtr<Window>();
    pane_ = RefPtr<Window>();
    SetCurrentOverlayList(nullptr);
    product_identity_testing::UseBaseName("sonar_emulator");
  }

  // The page under test works out its list number from this stored state: page 0 gives list 0,
  // page 2 list 2, and page 7 with the custom gauges window active list 11.
  static void ShowPage(uint32_t group, uint32_t page) {
    const String name("page");
    DataStorage::SetPage(&group, &page, &name, 0);
    DataStorage::SetCurrentGroup(&group);
    DataStorage::SetGroupCurrentPage(&group, &page);
  }

  // The custom gauges pane of the sonar group's page 7 over the whole
  // screen with these boxes stored (list 11), made active so that it
  // publishes its list, and drawn once (which lays the boxes out).
  void Pane(const std::vector<OverlayBox>& boxes) {
    ShowPage(kSonarGroup, kCustomGaugesPage);
    const uint32_t group = kSonarGroup;
    const uint32_t page = kCustomGaugesPage;
    const uint32_t key[2] = {0, kCustomGaugesPaneId};
    const uint16_t position[2] = {0, 0};
    const uint16_t size[2] = {480, 480};
    const uint32_t options[4] = {0, 0, 0, 0};
    uint16_t index = 0;
    uint16_t count = 0;
    DataStorage::GetWindowCount(&group, &page, &count);
    // The stored page keeps its window, and Pane may run more than once, so a window is added only
    // to an empty page. Otherwise index stays 0, the window added earlier.
    if (count == 0) DataStorage::AddWindow(&group, &page, key, position, size, options, &index);
    DataStorage::SetActiveWindow(&group, &page, index);
    OverlayBoxArray list;
    for (const OverlayBox& box : boxes) list.Append(box);
    // The boxes have to be stored before the pane opens, as it takes its list from the store.
    SaveOverlayLayout(kPaneList, &list);
    pane_ = Open(&MakeCustomGaugesPane, kCustomGaugesPaneId, 0, 0, 480, 480);
    pane_->HandleEvent(kEventAnnounceActive, 0, 0);
    pane_->Draw();
    // This points into the pane's own list and is valid no longer than the pane. A second call to
    // Pane replaces it, after which the page has to be opened again.
    boxes_ = CurrentOverlayList();
    ASSERT_NE(boxes_, nullptr);
  }
  OverlayBoxArray& Boxes() { return *boxes_; }
  OverlayBox& Box(int32_t i) { return boxes_->ElementAt(i); }

  void OpenPage(uint32_t language = 0) {
    const PageArguments arguments{kPageKey,     0,        0, &owner_, &bench_.mutex, bench_.port, &SonarLayout::Active(),
                                  language,     nullptr};
    // The list to edit must be published by now. Opening again replaces the page of an earlier
    // call.
    made_ = MakeOverlayDataShownPage(arguments);
    page_ = static_cast<OverlayDataShownPage*>(made_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    // The mails of opening are thrown away, so a count of redraws or beeps starts from zero.
    bench_.mails.Take();
  }

  // Press and release; the mails they sent.
  Strings Key(uint32_t press) {
    page_->HandleEvent(press, 0, 0);
    // A key's release event is its press event plus one; Key and Release both depend on that
    // numbering.
    page_->HandleEvent(press + 1, 0, 0);
    return bench_.mails.Take();
  }
  Strings Press(uint32_t press) {
    // Several calls without a Release act as a held key, which is how the move tests raise the
    // step.
    page_->HandleEvent(press, 0, 0);
    return bench_.mails.Take();
  }
  Strings Release(uint32_t press) {
    page_->HandleEvent(press + 1, 0, 0);
    return bench_.mails.Take();
  }
  // Whole mails are compared, so "13" does not match a longer mail that merely starts with it.
  static int Count(const Strings& mails, const std::string& mail) {
    return static_cast<int>(std::count(mails.begin(), mails.end(), mail));
  }

  ColumnList& List() { return *static_cast<ColumnList*>(page_->WidgetAt(P::kList)); }
  // The rows as "name | size".
  Strings Rows() {
    Strings rows;
    ColumnList& list = List();
    for (int32_t i = 0; i < list.RowCount(); ++i) {
      const ListItem* name = list.columns.At(0)->texts.At(i);
      const ListItem* size = list.columns.At(1)->texts.At(i);
      // A missing cell becomes "-", while a cell with empty text leaves nothing after the bar;
      // this is how the add row, which has no size, ends in "| ".
      rows.push_back((name ? Markup(name->text) : "-") + " | " + (size ? Markup(size->text) : "-"));
    }
    return rows;
  }

  // The pane, then the page over it, as GroupManager draws them.
  void DrawScreen(uint8_t blink) {
    // The phase is set before both draws because the outline of a moving box depends on it.
    SetBlink(blink);
    pane_->Draw();
    page_->Draw();
  }

  RefPtr<Window> pane_;
  // Not owned: it belongs to the pane and has to be cleared by a test that drops the pane.
  OverlayBoxArray* boxes_ = nullptr;
  RefPtr<Window> made_;
  OverlayDataShownPage* page_ = nullptr;
};

TEST_F(OverlayDataShownPageTest, TheRowsNameEachBoxWithItsSizeThenTheAddRow) {
  product_identity_testing::UseBaseName("SF420");
  ShowPage(kSonarGroup, kSplitChartPage);
  OverlayBoxArray split = LoadedList(2);
  // The page edits the array it finds published, so this local one has to stay in scope while the
  // page is used.
  SetCurrentOverlayList(&split);
  OpenPage();
  EXPECT_EQ(page_->ListNumber(), 2);
  Strings expected{"Depth: 50kHz | Large", "Depth: 200kHz | Large"};
  // A default list may or may not have a third box, so its expected name is taken from the item
  // table instead of being written out.
  if (split.Count() == 3) {
    expected.push_back(Markup(DataItemName(split.ElementAt(2).key.data_id, 0, 0)) + " | Small");
  }
  expected.push_back("(Press ENT to add...) | ");
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(page_->Selected(), 0);
  EXPECT_EQ(List().selected, 0);

  // The second half has its own product name, list and page; the depth row then carries no
  // frequency.
  product_identity_testing::UseBaseName("SF400");
  ShowPage(kSonarGroup, kFullChartPage);
  OverlayBoxArray full = LoadedList(0);
  SetCurrentOverlayList(&full);
  OpenPage();
  EXPECT_EQ(page_->ListNumber(), 0);
  EXPECT_EQ(Rows().front(), "Depth | Large") << "one frequency: no suffix";
}

TEST_F(OverlayDataShownPageTest, UpAndDownMoveTheSelectionOnReleaseWithinTheRows) {
  // Two boxes and the add row make rows 0 to 2, so the third Down and the third Up are the ones
  // refused with a beep.
  Pane({Digital(10, 4), Digital(13, 0)});
  OpenPage();
  EXPECT_EQ(Press(kEventDownPress), Strings{}) << "nothing on the press";
  EXPECT_EQ(page_->Selected(), 0);
  Release(kEventDownPress);
  Key(kEventDownPress);
  EXPECT_EQ(page_->Selected(), 2) << "the add row";
  EXPECT_EQ(List().selected, 2);
  EXPECT_EQ(Count(Key(kEventDownPress), kBeep), 1) << "past the last row";
  EXPECT_EQ(page_->Selected(), 2);
  Key(kEventUpPress);
  Key(kEventUpPress);
  EXPECT_EQ(Count(Key(kEventUpPress), kBeep), 1) << "above the first row";
  EXPECT_EQ(page_->Selected(), 0);
}

TEST_F(OverlayDataShownPageTest, LeftAndRightChangeTheSizeWithinOffAndEnormous) {
  // The sizes 4, 0 and 1 give one box at each limit and one that can still grow.
  Pane({Digital(10, 4), Digital(13, 0), Digital(9, 1)});
  OpenPage();
  const Bytes before = StoredList(kPaneList);
  EXPECT_EQ(Count(Key(kEventRightPress), kBeep), 1) << "past Enormous";
  Key(kEventDownPress);
  EXPECT_EQ(Count(Key(kEventLeftPress), kBeep), 1) << "below Off";
  // A refused change must not write to the store either, so the bytes are compared as well as the
  // boxes.
  EXPECT_EQ(StoredList(kPaneList), before);
  EXPECT_EQ(Box(0).size_class, 4u);
  EXPECT_EQ(Box(1).size_class, 0u);

  Key(kEventDownPress);
  EXPECT_EQ(Press(kEventRightPress), Strings{}) << "nothing on the press";
  const Strings mails = Release(kEventRightPress);
  EXPECT_EQ(Count(mails, kRedraw), 1) << "one redraw";
  EXPECT_EQ(Count(mails, kBeep), 0);
  EXPECT_EQ(Box(2).size_class, 2u);
  EXPECT_EQ(Rows()[2], "Voltage | Medium");
  EXPECT_EQ(LoadedList(kPaneList).ElementAt(2).size_class, 2u) << "stored at once";
  EXPECT_EQ(page_->Selected(), 2);

  Key(kEventDownPress);
  // A new snapshot is needed here, since growing the third box has just changed the stored list.
  const Bytes grown = StoredList(kPaneList);
  EXPECT_EQ(Count(Key(kEventRightPress), kBeep), 1) << "the add row has no size";
  EXPECT_EQ(Count(Key(kEventLeftPress), kBeep), 1);
  EXPECT_EQ(Boxes().Count(), 3);
  EXPECT_EQ(StoredList(kPaneList), grown);
}

TEST_F(OverlayDataShownPageTest, AGaugeBoxGetsAGaugeOfItsNewSize) {
  Pane({Dial(10, 2)});
  OpenPage();
  // Kept for comparing addresses and not read through after the key, as the old gauge may be gone
  // by then.
  const Widget* old_gauge = Box(0).gauge.get();
  // Right takes the size from 2 to 3. A gauge is built for one size, so the box needs a new one,
  // as wide and high as size 3 asks for.
  Key(kEventRightPress);
  ASSERT_TRUE(Box(0).gauge);
  EXPECT_NE(Box(0).gauge.get(), old_gauge);
  EXPECT_EQ(Box(0).gauge->width, OverlayFontsFor(3).gauge_size);
  EXPECT_EQ(Box(0).gauge->height, OverlayFontsFor(3).gauge_size);
}

// Held UP on a top-left digital box 4 pixels below the pane's top: the
// repeated presses raise the step.
TEST_F(OverlayDataShownPageTest, AMovedBoxStopsAtThePanesEdge) {
  Pane({Digital(10, 2)});
  OpenPage();
  OverlayBox& box = Box(0);
  const int16_t top = Boxes().pane.y1;
  // With neither anchor set, x and y count from the left and the top, which the expected values
  // below rely on.
  ASSERT_EQ(box.right_anchored, 0);
  ASSERT_EQ(box.bottom_anchored, 0);
  box.y = static_cast<int16_t>(top + 4);
  const int16_t x = box.x;
  P::StartMove(*page_);
  EXPECT_EQ(page_->MoveMode(), 1);
  EXPECT_EQ(page_->Moving(), 1);
  EXPECT_EQ(box.needs_layout, 1u);
  EXPECT_EQ(List().move_markers, 1);

  // Each repeated press adds one to the step: 4 goes to 3, then to 1, and step 3 would end at -2.
  // Such a move is refused whole and not cut to the edge, so a release is needed to reach 0 with
  // step 1. The table expects a beep for a refused step of 1 and none for refused larger steps.
  struct Step {
    const char* what;
    bool release_first;
    int16_t step;
    int y;
    int beeps;
  } const steps[] = {
      {"step 1", false, 1, top + 3, 0},
      {"step 2", false, 2, top + 1, 0},
      {"step 3 would leave the pane", false, 3, top + 1, 0},
      {"step 4", false, 4, top + 1, 0},
      {"again from 1: onto the edge", true, 1, top, 0},
      {"against the edge", true, 1, top, 1},
      {"held against the edge", false, 2, top, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.release_first) { EXPECT_EQ(Count(Release(kEventUpPress), kBeep), 0); }
    const Strings mails = Press(kEventUpPress);
    EXPECT_EQ(page_->MoveStep(), s.step);
    EXPECT_EQ(box.y, s.y);
    EXPECT_EQ(box.x, x);
    EXPECT_EQ(Count(mails, kBeep), s.beeps);
    EXPECT_EQ(box.free_position, 1) << "free after the first move";
  }
  // Twenty presses without a release are enough to reach the largest step, where it stays; the
  // release then sets it to 0.
  for (int i = 0; i < 20; ++i) Press(kEventDownPress);
  EXPECT_EQ(page_->MoveStep(), P::kLargestMoveStep);
  Release(kEventDownPress);
  EXPECT_EQ(page_->MoveStep(), 0);
  EXPECT_EQ(page_->Selected(), 0) << "the arrows move the box, not the selection";
}

TEST_F(OverlayDataShownPageTest, AGaugeStopsWithItsCentreOnTheEdge) {
  Pane({Dial(10, 1)});
  OpenPage();
  OverlayBox& box = Box(0);
  ASSERT_GT(box.height, 0);
  const int16_t left = Boxes().pane.x1;
  // The box is marked as freely placed, so that the position given next is kept instead of the
  // automatic one.
  box.free_position = 1;
  // This puts the centre 7 pixels inside the left edge. Half the width is subtracted here and
  // added again in the check, so an odd width rounds the same way in both.
  box.x = static_cast<int16_t>(left + 7 - box.width / 2);
  box.y = 200;
  P::StartMove(*page_);
  // Key releases after each press, so each step is 1: seven moves bring the centre onto the edge
  // and the other thirteen are refused.
  for (int i = 0; i < 20; ++i) Key(kEventLeftPress);
  EXPECT_EQ(box.x + box.width / 2, left);
  EXPECT_EQ(box.y, 200);
}

TEST_F(OverlayDataShownPageTest, EnterAndExitEndTheMoveAndStoreTheList) {
  Pane({Digital(10, 2)});
  OpenPage();
  P::StartMove(*page_);
  Key(kEventDownPress);
  Key(kEventRightPress);
  // The position is noted before Enter, because it is the place the user saw that has to be
  // stored.
  const int16_t moved_x = Box(0).x;
  const int16_t moved_y = Box(0).y;
  const Strings mails = Key(kEventEnterPress);
  EXPECT_EQ(Count(mails, kRedraw), 1);
  EXPECT_EQ(page_->MoveMode(), 0);
  EXPECT_EQ(page_->Moving(), 0);
  EXPECT_EQ(Box(0).needs_layout, 0u);
  EXPECT_EQ(List().move_markers, 0);
  const OverlayBoxArray stored = LoadedList(kPaneList);
  EXPECT_EQ(stored.ElementAt(0).x, moved_x);
  EXPECT_EQ(stored.ElementAt(0).y, moved_y);
  EXPECT_EQ(stored.ElementAt(0).free_position, 1);

  P::StartMove(*page_);
  // During a move Exit ends the move and leaves the page open; it takes a second Exit to close it.
  const Strings exit = Key(kEventExitPress);
  EXPECT_EQ(page_->MoveMode(), 0);
  EXPECT_EQ(page_->Moving(), 0);
  EXPECT_EQ(Box(0).needs_layout, 0u);
  EXPECT_EQ(Count(exit, kClose), 0) << "the page stays open";
  EXPECT_EQ(Count(exit, kRedraw), 1);
  EXPECT_EQ(Count(Key(kEventExitPress), kClose), 1) << "then EXIT closes it";
}

TEST_F(OverlayDataShownPageTest, TheMovingBoxIsOutlinedInTheBlinksOnPhaseOnly) {
  Pane({Digital(10, 2)});
  OpenPage();
  P::StartMove(*page_);
  Key(kEventDownPress);  // away from the title bar
  OverlayBox& box = Box(0);
  ASSERT_GT(box.width, 0);
  // The outline runs 2 pixels outside the box on each side.
  const int left = box.x - 2;
  const int top = box.y - 2;
  const int bottom = box.y + box.height + 2;
  // The shade is looked up in the colour scheme, so the test holds for whichever scheme is active.
  const int32_t logical = 10;
  uint8_t outline = 0;
  GetSchemeColour(&logical, &outline);
  DrawScreen(1);
  // Greys collects the shades found along the line, so a set with just this one means that the
  // edge has no gap. The corner rows are left out.
  EXPECT_EQ(Greys(left, top + 1, left, bottom - 1), std::set<uint8_t>{outline}) << "the left edge";
  EXPECT_EQ(Pixel(left + 3, top), outline) << "the top edge";
  DrawScreen(0);
  EXPECT_EQ(Greys(left, top + 1, left, bottom - 1).count(outline), 0u);
}

TEST_F(OverlayDataShownPageTest, RemovingABoxKeepsTheSelectionOnItsRow) {
  Pane({Digital(10, 2)});
  OpenPage();
  P::RemoveBox(*page_, Box(0).key);
  EXPECT_EQ(Boxes().Count(), 0);
  // The selected box itself is removed here, and row 0 is now the add row.
  EXPECT_EQ(page_->Selected(), 0);
  EXPECT_EQ(Rows(), Strings{"(Press ENT to add...) | "});
  EXPECT_EQ(LoadedList(kPaneList).Count(), 0);

  Pane({Digital(10, 2), Digital(13, 2), Digital(9, 2)});
  OpenPage();
  Key(kEventDownPress);
  Key(kEventDownPress);
  ASSERT_EQ(page_->Selected(), 2);
  // This box serves only for its key, which differs from the first box's in the device alone.
  const OverlayBox missing(DataSourceKey{DeviceKey{7, 7}, 10, 0}, 2, kDigitalDisplay, 0, 1, 0, 0);
  P::RemoveBox(*page_, missing.key);
  EXPECT_EQ(Boxes().Count(), 3) << "another device's depth is no box of the list";
  P::RemoveBox(*page_, Box(0).key);
  // The box above the selection is gone, so the selected index drops from 2 to 1 and stays on the
  // voltage box.
  EXPECT_EQ(page_->Selected(), 1);
  EXPECT_EQ(List().selected, 1);
  EXPECT_EQ(Rows()[1], "Voltage | Medium");
  EXPECT_EQ(LoadedList(kPaneList).Count(), 2);
}

TEST_F(OverlayDataShownPageTest, AddingABoxAppendsAndStoresIt) {
  Pane({Digital(10, 2)});
  OpenPage();
  P::AddBox(*page_, Digital(13, 3));
  ASSERT_EQ(Boxes().Count(), 2);
  EXPECT_EQ(Box(1).key.data_id, 13u);
  EXPECT_EQ(LoadedList(kPaneList).Count(), 2);
  // Two boxes and the add row.
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(OverlayDataShownPageTest, ExitStoresTheListMarksItsItemsAndCloses) {
  Pane({Digital(10, 2)});
  OpenPage();
  ASSERT_EQ(page_->ListNumber(), kPaneList) << "by the page and the active window's pane";
  const Strings mails = Key(kEventExitPress);
  EXPECT_EQ(Count(mails, kClose), 1);
  EXPECT_EQ(Count(mails, kRedraw), 1);
  // The fields of item 84 are numbered by list, so this is the change of the pane's own list.
  EXPECT_TRUE(WasChanged(84, kPaneList));
  EXPECT_TRUE(WasChanged(1, 0));
}

// A service transfer replaces the panes while the popups stay.
TEST_F(OverlayDataShownPageTest, APaneThatGoesLeavesOnlyTheAddRowAndKeysBeep) {
  Pane({Digital(10, 2)});
  OpenPage();
  const Bytes before = StoredList(kPaneList);
  pane_ = RefPtr<Window>();
  // Cleared together with the pane, since it would point into a destroyed list.
  boxes_ = nullptr;
  // The pane has to withdraw its list when it goes; the page asks for the published list and so
  // finds none.
  ASSERT_EQ(CurrentOverlayList(), nullptr);
  for (uint32_t key : {kEventRightPress, kEventLeftPress, kEventEnterPress}) {
    EXPECT_EQ(Count(Key(key), kBeep), 1) << key;
  }
  // The four operations can still be called by a page opened earlier, and without a list each has
  // to leave everything as it is.
  P::AddBox(*page_, Digital(13, 2));
  P::RemoveBox(*page_, Digital(10, 2).key);
  P::ReplaceBox(*page_, Digital(13, 2));
  P::StartMove(*page_);
  EXPECT_EQ(page_->MoveMode(), 0);
  // Activating the page rebuilds its rows, after which the removed pane's boxes no longer show.
  page_->OnActivate();
  EXPECT_EQ(Rows(), Strings{"(Press ENT to add...) | "});
  // Pane has already stored list 11, so the record is emptied to see what Exit alone does.
  ChangedItems().clear();
  EXPECT_EQ(Count(Key(kEventExitPress), kClose), 1);
  EXPECT_FALSE(WasChanged(84, kPaneList));
  EXPECT_EQ(StoredList(kPaneList), before);
}

TEST_F(OverlayDataShownPageTest, WithoutAPublishedListOnlyTheAddRowShowsAndNothingIsStored) {
  ShowPage(kSonarGroup, kFullChartPage);
  SetCurrentOverlayList(nullptr);
  OpenPage();
  EXPECT_EQ(Rows(), Strings{"(Press ENT to add...) | "});
  EXPECT_EQ(Count(Key(kEventEnterPress), kBeep), 1) << "no Data Viewer for no list";
  EXPECT_EQ(Count(Key(kEventRightPress), kBeep), 1);
  EXPECT_EQ(Count(Key(kEventExitPress), kClose), 1);
  EXPECT_FALSE(WasChanged(84, 0));
  // The fixture deleted item 84, so an empty field proves that Exit did not write a list of its
  // own.
  EXPECT_TRUE(StoredList(0).empty());
}

TEST_F(OverlayDataShownPageTest, EnterOpensDataInformationForABoxAndTheDataViewerOnTheAddRow) {
  Pane({Digital(10, 2)});
  OpenPage();
  std::vector<RefPtr<Window>> pushed;
  // The two events are sent by hand because Key would take the mails and lose the pushed window
  // with them.
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0]->id, DataInformationPage::kPageKey[1]);
  auto* information = static_cast<DataInformationPage*>(pushed[0].get());
  EXPECT_TRUE(information->FromOverlay());
  EXPECT_EQ(information->WorkingBox().key.data_id, 10u);

  Key(kEventDownPress);
  // Emptied so that the size below counts the window of this key press alone.
  pushed.clear();
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0]->id, DataViewerPage::kPageKey[1]);
  auto* viewer = static_cast<DataViewerPage*>(pushed[0].get());
  EXPECT_TRUE(viewer->FromOverlay());
  EXPECT_EQ(viewer->CopiedList().Count(), 1);
  // The viewer works on its own copy, so the pane's boxes may change while it is open.
  EXPECT_NE(&viewer->CopiedList().ElementAt(0), &Box(0)) << "a copy of the list";
}

// The operations as the opened pages call them: through the editor, under
// the page mutex.
TEST_F(OverlayDataShownPageTest, TheOpenedPagesEditTheListThroughTheEditor) {
  Pane({Digital(10, 2)});
  OpenPage();
  std::vector<RefPtr<Window>> pushed;
  // Down selects the add row, so Enter pushes the page from which a box would be added.
  Key(kEventDownPress);
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  // The editor is given the page and its operations; the state also holds the box to work on.
  const OverlayEditState state(OverlayEditor(made_, OverlayDataShownPage::Operations()), Boxes(), Digital(13, 2));
  state.editor.AddBox(state.box);
  EXPECT_EQ(Boxes().Count(), 2);
  EXPECT_EQ(page_->Selected(), 1) << "on the new box";
  // The replacement names no target: it goes to the selected box, which AddBox has just made the
  // new one at index 1. StartMove works on the same selection.
  state.editor.ReplaceBox(Digital(13, 4));
  EXPECT_EQ(Box(1).size_class, 4u);
  state.editor.StartMove();
  EXPECT_EQ(page_->MoveMode(), 1);
  EXPECT_EQ(Box(1).needs_layout, 1u);
  // The move is ended before a box is removed, so the removal is tested outside move mode.
  Key(kEventEnterPress);
  state.editor.RemoveBox(Box(0).key);
  EXPECT_EQ(Boxes().Count(), 1);
  // The remaining box is the added one; its size 4 shows that both the replacement and the removal
  // reached the store.
  EXPECT_EQ(LoadedList(kPaneList).ElementAt(0).size_class, 4u);
}

// The add row's translations stand in the name column whole (the English
// text is the unit's own and loses its last dots).
TEST(OverlayDataShownTexts, TheTranslatedAddRowsFitTheNameColumn) {
  const int32_t font = 12;
  // The loop starts at 1 because language 0 is English, whose text is too long for the column.
  for (int language = 1; language < LocalizedText::kLanguages; ++language) {
    TextSize size{};
    MeasureText(&font, kPressEntToAddText.Text(language), &size);
    EXPECT_LT(size.width, 236) << language;
  }
}

// A separate name for the golden-frame tests, so they can be run or left out by a filter.
class OverlayDataShownFrames : public OverlayDataShownPageTest {};

TEST_F(OverlayDataShownFrames, ThePageOverItsPaneInEnglishAndRussian) {
  struct Case {
    uint32_t language;
    const char* name;
    uint64_t golden;
  } const cases[] = {{0, "overlay_data_shown", 0xfad7e2494a8d18f5}, {7, "overlay_data_shown_russian", 0x14cbe2b56669ad3f}};
  for (const Case& c : cases) {
    // The pane is made anew for each language, so both frames start from the same boxes and
    // layout.
    Pane({Digital(10, 3), Digital(13, 2), Dial(9, 2)});
    OpenPage(c.language);
    // Down puts the selection on the second row, so the frame also shows a selected row that is
    // not the first.
    Key(kEventDownPress);
    DrawScreen(1);
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), c.name, c.golden);
  }
}

TEST_F(OverlayDataShownFrames, MovingABoxShowsOnlyItsOutline) {
  Pane({Digital(10, 3), Digital(13, 2)});
  OpenPage();
  P::StartMove(*page_);
  Key(kEventDownPress);
  // Phase 1 is the one in which the outline is visible; with 0 the frame would not show it.
  DrawScreen(1);
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), "overlay_data_shown_moving", 0xfba76c1636d2487d);
}

}  // namespace
