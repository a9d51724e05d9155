// Widgets made from descriptor tables: placement, the navigation rows, the
// title record, the skipped kinds and ids, the per-kind style byte, and the
// texts in the window's language.

#include <gtest/gtest.h>

#include "foundation/text_helpers.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/label.h"
#include "widgets/list_box.h"
#include "widgets/radio_button.h"

namespace {

using ui_test::TestWindow;
using ui_test::WindowBench;

// A window picks its text by language index: the default language 0 reads the first entry, and
// kGerman reads the third. The null entry between them belongs to a language in which no test here
// opens a window.
const LocalizedText kTitle = {{"Depth", nullptr, "Tiefe"}};
const LocalizedText kCaption = {{"Alarm", nullptr, "Warnung"}};
const LocalizedText kHelp = {{"Sounds when shallow", nullptr, "Ton bei wenig Wasser"}};

// A record: kind, id, neighbours up/down/left/right, style, x, y, w, h.
WidgetDescriptor Record(int8_t kind, int8_t id, std::initializer_list<int8_t> links, uint8_t style, uint16_t x,
                        uint16_t y, uint16_t w = 100, uint16_t h = 24, const LocalizedText* text = &kCaption,
                        const LocalizedText* help = nullptr, int8_t side_label = 0) {
  // The four links are read by index, so each caller must give exactly four. -1 stands for no
  // neighbour.
  const int8_t* l = links.begin();
  // The 12 is the record's font, which the last test reads back from a drop down.
  return WidgetDescriptor{kind, id, l[0], l[1], l[2], l[3], style, 12, side_label, x, y, w, h, text, help};
}

class BuilderTest : public ::testing::Test {
 protected:
  // Places a 300 x 300 window away from the origin by default, so that a widget placed relative to
  // the screen instead of the window shows up as a wrong coordinate.
  RefPtr<TestWindow> Build(const std::vector<WidgetDescriptor>& table, int x = 100, int y = 50, uint32_t language = 0) {
    // UseTable keeps only a pointer, so the records are copied into the fixture, where they
    // outlive this call. A second Build replaces them, by which time the earlier window has
    // already built its widgets.
    table_ = table;
    RefPtr<TestWindow> window =
        MakeRef<TestWindow>(ui_test::Key{1, 5}, x, y, 300, 300, 0, &bench_.mutex, bench_.port, &SonarLayout::Active(),
                            language);
    window->UseTable(table_.data(), static_cast<int16_t>(table_.size()));
    // The slots stay empty until this event, because the window builds from its table when it is
    // opened.
    window->HandleEvent(kEventOpen, 0, 0);
    return window;
  }

  // The cast is unchecked: W must be the class that the record's kind makes, or a base of it.
  template <class W>
  static W& At(TestWindow& window, int id) {
    EXPECT_TRUE(window.slots[id]) << "slot " << id;
    return static_cast<W&>(*window.slots[id]);
  }

  WindowBench bench_;
  std::vector<WidgetDescriptor> table_;
};

TEST_F(BuilderTest, RecordsPlaceWidgetsByIdRelativeToTheWindow) {
  // The ids come in the order 3, 0, 2, 1, so a builder that filled the slots by record position
  // would fail. The window is at (100, 50).
  RefPtr<TestWindow> window = Build({
      Record(kKindCheckBox, 3, {-1, 0x05, -1, 2}, 0, 10, 20),
      Record(kKindLabel, 0, {-1, -1, -1, -1}, 2, 0, 0),
      Record(kKindCheckBox, 2, {static_cast<int8_t>(0xFF), 3, 1, 0}, 0, 10, 60),
      Record(kKindLabel, 1, {-1, -1, -1, -1}, 0, 0, 100),
  });
  EXPECT_EQ(window->focus, 0);
  EXPECT_EQ(window->focusable, 1);
  Widget& box = At<Widget>(*window, 3);
  EXPECT_EQ(box.GetKind(), kKindCheckBox);
  // 100 + 10 = 110 and 50 + 20 = 70. The far edges are inclusive: 110 + 100 - 1 = 209 and 70 + 24
  // - 1 = 93.
  EXPECT_EQ(box.x1, 110);
  EXPECT_EQ(box.y1, 70);
  EXPECT_EQ(box.x2, 209);
  EXPECT_EQ(box.y2, 93);
  const NavigationRow& row = window->rows[3];
  EXPECT_EQ(row[kFocusUp], -1);
  // Neighbour 5 is stored as it stands although the table has only four records. Building does not
  // check links against the widget count.
  EXPECT_EQ(row[kFocusDown], 5);
  EXPECT_EQ(row[kFocusRight], 2);
  // The byte 0xFF is -1 as an int8_t, and the row must hold that negative value, not 255.
  EXPECT_EQ(window->rows[2][kFocusUp], -1) << "0xFF is no neighbour";
  EXPECT_EQ(At<Label>(*window, 0).alignment, 2u);
}

TEST_F(BuilderTest, ATitleRecordMakesNoWidget) {
  // With five records, id 4 would be a valid slot. It stays empty because of the record's kind,
  // not because the id is out of range.
  RefPtr<TestWindow> window = Build({
      Record(kKindWindowTitle, 4, {-1, -1, -1, -1}, 1, 0, 0, 0, 0, &kTitle),
      Record(kKindCheckBox, 0, {-1, -1, -1, -1}, 0, 30, 10),
      Record(kKindCheckBox, 1, {-1, -1, -1, -1}, 0, 30, 40),
      Record(kKindCheckBox, 2, {-1, -1, -1, -1}, 0, 30, 70),
      Record(kKindCheckBox, 3, {-1, -1, -1, -1}, 0, 30, 100),
  });
  EXPECT_EQ(Markup(window->title), "Depth");
  // The style byte of a title record chooses the direction: 1 gives a vertical title, 0 an upright
  // one.
  EXPECT_EQ(window->vertical_title, 1);
  EXPECT_FALSE(window->slots[4]) << "the title record's id is not used";
  int made = 0;
  for (const RefPtr<Widget>& slot : window->slots) made += slot ? 1 : 0;
  EXPECT_EQ(made, 4);

  RefPtr<TestWindow> upright = Build({Record(kKindWindowTitle, 0, {-1, -1, -1, -1}, 0, 0, 0, 0, 0, &kTitle)});
  EXPECT_EQ(upright->vertical_title, 0);
}

TEST_F(BuilderTest, SkippedKindsAndIdsLeaveSlotsAndRowsAlone) {
  // The first five records are skipped for their kind, the last three for their id. Eight records
  // allow ids 0 to 7, so 40, -3 and 8 all fall outside.
  table_ = {
      Record(kKindPositionEntry, 0, {1, 1, 1, 1}, 0, 0, 0),
      Record(kKindGaugeElement, 1, {1, 1, 1, 1}, 0, 0, 0),
      Record(-1, 2, {1, 1, 1, 1}, 0, 0, 0),
      Record(kKindTickScale, 3, {1, 1, 1, 1}, 0, 0, 0),
      Record(40, 4, {1, 1, 1, 1}, 0, 0, 0),
      Record(kKindCheckBox, 40, {1, 1, 1, 1}, 0, 0, 0),
      Record(kKindCheckBox, -3, {1, 1, 1, 1}, 0, 0, 0),
      Record(kKindCheckBox, 8, {1, 1, 1, 1}, 0, 0, 0),  // one past the last record
  };
  // Made by hand instead of through Build, because the slots and rows must be filled before the
  // window opens.
  RefPtr<TestWindow> window =
      MakeRef<TestWindow>(ui_test::Key{1, 5}, 0, 0, 300, 300, 0, &bench_.mutex, bench_.port);
  RefPtr<Widget> kept[TestWindow::kCapacity];
  for (int i = 0; i < TestWindow::kCapacity; ++i) {
    kept[i] = MakeRef<Label>(Point{0, 0}, PackSize(10, 10), *bench_.port);
    window->slots[i] = kept[i];
    // The records link to 1 in each direction, so a 7 that survives shows that the row was not
    // written.
    for (int d = 0; d < 4; ++d) window->rows[i][d] = 7;
  }
  window->UseTable(table_.data(), static_cast<int16_t>(table_.size()));
  window->HandleEvent(kEventOpen, 0, 0);
  for (int i = 0; i < TestWindow::kCapacity; ++i) {
    // This compares the pointers, so even an equal label put in place of the old one would fail.
    EXPECT_EQ(window->slots[i], kept[i]) << "slot " << i;
    EXPECT_EQ(window->rows[i][kFocusUp], 7) << "row " << i;
  }
}

// The same byte means something else for each kind: the caption row for a list box, the group for
// a radio button, the alignment for a label.
TEST_F(BuilderTest, TheStyleByteByKind) {
  RefPtr<TestWindow> window = Build({
      Record(kKindListBox, 0, {-1, -1, -1, -1}, 0, 0, 0, 120, 80),
      Record(kKindListBox, 1, {-1, -1, -1, -1}, 1, 0, 100, 120, 80),
      Record(kKindRadioButton, 2, {-1, -1, -1, -1}, 2, 150, 0),
      Record(kKindRadioButton, 3, {-1, -1, -1, -1}, 0xFF, 150, 30),
      Record(kKindLabel, 4, {-1, -1, -1, -1}, 1, 150, 60),
  });
  // The sense is inverted for list boxes: style 0 gives a caption row and style 1 takes it away.
  EXPECT_EQ(At<ListBox>(*window, 0).caption_row, 1);
  EXPECT_EQ(At<ListBox>(*window, 0).frame_style, 8);
  EXPECT_EQ(At<ListBox>(*window, 1).caption_row, 0);
  EXPECT_EQ(At<RadioButton>(*window, 2).radio_group, 2);
  // The byte is read as signed, so 0xFF becomes group -1 and not 255.
  EXPECT_EQ(At<RadioButton>(*window, 3).radio_group, -1);
  EXPECT_EQ(At<Label>(*window, 4).alignment, 1u);
}

TEST_F(BuilderTest, SideLabelFontCaptionAndHelpInTheWindowsLanguage) {
  std::vector<WidgetDescriptor> table = {
      Record(kKindDropDown, 0, {-1, -1, -1, -1}, 0, 0, 0, 200, 24, &kCaption, &kHelp, 40),
      Record(kKindCheckBox, 1, {-1, -1, -1, -1}, 0, 0, 40, 200, 24, nullptr, &kHelp),
      Record(kKindLabel, 2, {-1, -1, -1, -1}, 0, 0, 80, 200, 24, &kCaption, &kHelp),
  };
  RefPtr<TestWindow> german = Build(table, 0, 0, kGerman);
  auto& drop_down = At<DropDown>(*german, 0);
  // A side label width of 40 in the record also switches the side label on, so one number sets
  // both fields.
  EXPECT_EQ(drop_down.side_label, 1);
  EXPECT_EQ(drop_down.side_label_width, 40);
  EXPECT_EQ(Markup(drop_down.caption), "Warnung");
  EXPECT_EQ(Markup(drop_down.help_text), "Ton bei wenig Wasser");
  EXPECT_EQ(At<CheckBox>(*german, 1).caption.Length(), 0) << "no text, an empty caption";
  EXPECT_EQ(Markup(At<Label>(*german, 2).caption), "Warnung") << "a label takes no help";

  // The same table is opened in another language, so only the language passed to the window can
  // change the caption.
  RefPtr<TestWindow> english = Build(table, 0, 0, kEnglish);
  EXPECT_EQ(Markup(At<DropDown>(*english, 0).caption), "Alarm");
  EXPECT_EQ(At<DropDown>(*english, 0).font, 12);
}

}  // namespace
