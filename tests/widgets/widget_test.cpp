// The widget base classes: geometry, fonts, caption fitting, the base key
// slots, the focus looks, the help callout and the kind table.

#include <gtest/gtest.h>

#include <functional>

#include "graphics/font.h"
#include "widgets/check_box.h"
#include "widgets/keyed_control.h"
#include "widgets/label.h"
#include "widgets/push_button.h"
#include "widgets/radio_button.h"
#include "widgets/scroll_bar.h"
#include "widgets/tick_scale.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// A keyed control of no particular kind, counting its resizes.
class TestKeyed : public KeyedControl {
 public:
  using KeyedControl::KeyedControl;
  // The class has no kind of its own and borrows the value box's.
  WidgetKind GetKind() const override { return kKindValueBox; }
  void OnResize() override { ++resizes; }
  int resizes = 0;
};

String Text(const char* text) { return String(text); }

// The second corner is inclusive: x2 = 10 + 30 - 1 = 39 and y2 = 20 + 40 - 1 = 59. The font's
// descent serves as the gap above the text, which is why it is compared with top_gap.
TEST(Widget, ConstructorTakesTheBoxAndTheDefaultFontsMetrics) {
  WidgetCanvas canvas(8, 8);
  RefPtr<Label> label = MakeWidget<Label>(canvas, 10, 20, 30, 40);
  Rect rect;
  label->GetRect(&rect);
  EXPECT_EQ(rect.x1, 10);
  EXPECT_EQ(rect.y1, 20);
  EXPECT_EQ(rect.x2, 39);
  EXPECT_EQ(rect.y2, 59);
  EXPECT_EQ(label->width, 30);
  EXPECT_EQ(label->height, 40);
  EXPECT_EQ(label->font, 12);
  EXPECT_EQ(label->body_height, FontAt(12)->size_class);
  EXPECT_EQ(label->top_gap, FontAt(12)->descent);
  EXPECT_TRUE(label->caption.IsEmpty());
  EXPECT_EQ(label->enabled, 1);
  EXPECT_EQ(label->visible, 1);
  EXPECT_EQ(label->focusable, 0);
  EXPECT_EQ(label->keyed, 0);
  EXPECT_EQ(label->framed, 0);
}

TEST(Widget, ClassesSetTheirFlags) {
  WidgetCanvas canvas(8, 8);
  RefPtr<PushButton> button = MakeWidget<PushButton>(canvas, 0, 0, 50, 20);
  EXPECT_EQ(button->focusable, 1);
  EXPECT_EQ(button->framed, 1);
  EXPECT_EQ(button->keyed, 0);
  EXPECT_EQ(button->radio_group, -1);
  RefPtr<TestKeyed> keyed = MakeWidget<TestKeyed>(canvas, 0, 0, 50, 20);
  EXPECT_EQ(keyed->focusable, 1);
  EXPECT_EQ(keyed->keyed, 1);
  EXPECT_EQ(keyed->framed, 0);
  EXPECT_EQ(keyed->enter_toggles_edit, 1);
  EXPECT_EQ(keyed->focus_frame, 1);
  EXPECT_EQ(keyed->enter_to_window, 0);
}

TEST(Widget, SetRectKeepsTheSizeAndCallsOnResize) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TestKeyed> keyed = MakeWidget<TestKeyed>(canvas, 0, 0, 50, 20);
  // Both corners belong to the box, so the width is 104 - 5 + 1 = 100 and the height 36 - 7 + 1 =
  // 30.
  keyed->SetRect(Point{5, 7}, Point{104, 36});
  EXPECT_EQ(keyed->width, 100);
  EXPECT_EQ(keyed->height, 30);
  EXPECT_EQ(keyed->x2, 104);
  EXPECT_EQ(keyed->resizes, 1);
}

TEST(Widget, SetFontReadsMetricsAndMeasuresTheCaptionOnlyWhenTheFontChanges) {
  WidgetCanvas canvas(8, 8);
  RefPtr<Label> label = MakeWidget<Label>(canvas, 0, 0, 400, 40);
  label->SetCaption(Text("Cancel"));
  // The next step depends on this: it must name the font already in use. The label is 400 wide so
  // that fitting the caption does not pick a smaller one.
  ASSERT_EQ(label->font, 12);
  label->text_width = 999;  // a stale size shows whether the caption was measured again
  label->SetFont(12);
  EXPECT_EQ(label->text_width, 999);
  label->SetFont(14);
  const Font& f14 = *FontAt(14);
  EXPECT_EQ(label->body_height, f14.size_class);
  EXPECT_EQ(label->top_gap, f14.descent);
  EXPECT_EQ(label->text_width, f14.MeasureText(Text("Cancel")).width);
  EXPECT_EQ(label->text_height, f14.height - f14.descent);
}

// A caption that was never set leaves the sizes at 0. Setting an empty one does measure it and
// gives a negative width, as AnEmptyCaptionKeepsItsNegativeWidth shows.
TEST(Widget, SetFontWithoutCaptionMeasuresNothing) {
  WidgetCanvas canvas(8, 8);
  RefPtr<Label> label = MakeWidget<Label>(canvas, 0, 0, 400, 40);
  label->SetFont(14);
  EXPECT_EQ(label->text_width, 0);
  EXPECT_EQ(label->text_height, 0);
}

// How each widget narrows the box its caption is fitted into. "Cancel" is
// 79 pixels wide in font 12 and 62 in font 11; fitted one pixel too narrow,
// it goes down a size.
struct CaptionCase {
  const char* what;
  // Builds the widget without its caption, because it is SetCaption that does the fitting under
  // test.
  std::function<RefPtr<Widget>(WidgetCanvas&)> make;
  const char* text;
  int32_t font;
  int16_t text_width;
  // Whether fitting put a line break into the caption.
  bool wrapped;
};

// A side_percent of 0 means no side label; otherwise it is the label's share of the width in
// percent. The fields are set here, before the caller sets the caption, since the fitting depends
// on them.
RefPtr<Widget> Keyed(WidgetCanvas& canvas, int width, int height, int side_percent, bool above) {
  RefPtr<TestKeyed> keyed = MakeWidget<TestKeyed>(canvas, 0, 0, width, height);
  keyed->side_label = side_percent != 0;
  keyed->side_label_width = side_percent;
  keyed->caption_above = above;
  return keyed;
}

TEST(Widget, CaptionFitting) {
  // Each pair brackets the exact limit. A button leaves 84 - 5 = 79 pixels, just enough for font
  // 12, while 83 - 5 = 78 forces font 11. The side label gets 200 * 40 / 100 - 1 = 79 or 200 * 39
  // / 100 - 1 = 77. In the last pair, half of the 63 rows cannot hold the 44 that two lines of
  // font 12 need, so the caption drops to font 10.
  const CaptionCase cases[] = {
      {"button: width - 5", [](WidgetCanvas& c) { return MakeWidget<PushButton>(c, 0, 0, 84, 30); }, "Cancel", 12,
       79, false},
      {"button one narrower", [](WidgetCanvas& c) { return MakeWidget<PushButton>(c, 0, 0, 83, 30); }, "Cancel",
       11, 62, false},
      {"label: width - 1", [](WidgetCanvas& c) { return MakeWidget<Label>(c, 0, 0, 80, 30); }, "Cancel", 12, 79,
       false},
      {"label one narrower", [](WidgetCanvas& c) { return MakeWidget<Label>(c, 0, 0, 79, 30); }, "Cancel", 11, 62,
       false},
      {"side label 40% of 200: 79", [](WidgetCanvas& c) { return Keyed(c, 200, 30, 40, false); }, "Cancel", 12, 79,
       false},
      {"side label 39% of 200: 77", [](WidgetCanvas& c) { return Keyed(c, 200, 30, 39, false); }, "Cancel", 11, 62,
       false},
      // Two lines of font 12 (44 rows) fit 60 + 4 - 1 rows, not half of them.
      {"keyed, two lines", [](WidgetCanvas& c) { return Keyed(c, 76, 60, 0, false); }, "Depth alarm", 12, 74, true},
      {"caption above halves the height", [](WidgetCanvas& c) { return Keyed(c, 76, 60, 0, true); },
       "Depth alarm", 10, 46, true},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetCanvas canvas(8, 8);
    RefPtr<Widget> widget = c.make(canvas);
    widget->SetCaption(Text(c.text));
    // Taken from the expected number and not from the widget, so that metrics left over from font
    // 12 fail the checks below.
    const Font& font = *FontAt(c.font);
    EXPECT_EQ(widget->font, c.font);
    EXPECT_EQ(widget->text_width, c.text_width);
    // Find gives a negative index when the caption holds no line break.
    EXPECT_EQ(widget->caption.Find(FontChar{0, '\n'}) >= 0, c.wrapped);
    // The smaller font's metrics are read, and the height is less its top gap.
    EXPECT_EQ(widget->top_gap, font.descent);
    EXPECT_EQ(widget->body_height, font.size_class);
    // Measures the caption as the widget now holds it, so a wrapped one counts both lines.
    EXPECT_EQ(widget->text_height, font.MeasureText(widget->caption).height - font.descent);
  }
}

// With no characters only the subtracted spacing is left, and the width is not raised to 0. The
// first caption makes sure that an old width is replaced.
TEST(Widget, AnEmptyCaptionKeepsItsNegativeWidth) {
  WidgetCanvas canvas(8, 8);
  RefPtr<Label> label = MakeWidget<Label>(canvas, 0, 0, 80, 30);
  label->SetCaption(Text("Cancel"));
  label->SetCaption(String());
  EXPECT_TRUE(label->caption.IsEmpty());
  EXPECT_EQ(label->text_width, -FontAt(12)->spacing);
}

// Disabling adds the bit 0x20 and keeps the rest: 0x800 | 0x20 = 0x820.
TEST(Widget, TextFlagsMarkADisabledWidget) {
  WidgetCanvas canvas(8, 8);
  RefPtr<Label> label = MakeWidget<Label>(canvas, 0, 0, 80, 30);
  EXPECT_EQ(label->TextFlags(), 0x800u);
  label->enabled = 0;
  EXPECT_EQ(label->TextFlags(), 0x820u);
}

// TestKeyed overrides none of these slots, so calls through the member pointers reach the base
// versions. True means not used: a derived class has to override a slot to act on a press, as the
// value box does.
TEST(KeyedControl, BaseKeySlotsUseOnlyKeyUps) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TestKeyed> keyed = MakeWidget<TestKeyed>(canvas, 0, 0, 50, 20);
  KeyedControl& base = *keyed;
  for (auto slot : {&KeyedControl::OnKeyUp, &KeyedControl::OnKeyDown, &KeyedControl::OnKeyLeft,
                    &KeyedControl::OnKeyRight}) {
    EXPECT_TRUE((base.*slot)(1)) << "a key-down is not used";
    EXPECT_FALSE((base.*slot)(0)) << "a key-up is used";
  }
  EXPECT_FALSE(base.WantsEnter());
}

// Look(0) differs from Look(1) in its box style, 3 against 2, and in the added text flag 0x10.
// While editing is on, Look(1) gives the same pair as Look(0).
TEST(KeyedControl, EditingAndTheFocusLook) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TestKeyed> keyed = MakeWidget<TestKeyed>(canvas, 0, 0, 50, 20);
  EXPECT_EQ(keyed->Look(1).box_style, 2);
  EXPECT_EQ(keyed->Look(1).text_flags, 0x04u);
  EXPECT_EQ(keyed->Look(0).box_style, 3);
  EXPECT_EQ(keyed->Look(0).text_flags, 0x14u);
  EXPECT_EQ(keyed->SetEditing(1), 1);
  EXPECT_EQ(keyed->editing, 1);
  EXPECT_EQ(keyed->Look(1).box_style, 3) << "editing shows the weak look";
  EXPECT_EQ(keyed->Look(1).text_flags, 0x14u);
  keyed->CancelEdit();
  EXPECT_EQ(keyed->editing, 0);
}

// The help callout stands right of its anchor: the widget's right edge, or
// for check boxes and radio buttons the end of their caption.
TEST(Control, HelpCalloutAnchors) {
  struct Case {
    const char* what;
    std::function<RefPtr<Control>(WidgetCanvas&)> make;
    // True where the callout is placed by the caption's width, false where it is placed by the
    // widget's edge.
    bool at_caption_end;
  };
  const Case cases[] = {
      {"push button", [](WidgetCanvas& c) { return MakeWidget<PushButton>(c, 20, 100, 150, 30); }, false},
      {"check box", [](WidgetCanvas& c) { return MakeWidget<CheckBox>(c, 20, 100, 150, 30); }, true},
      {"radio button", [](WidgetCanvas& c) { return MakeWidget<RadioButton>(c, 20, 100, 150, 30); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The callout lies outside the widget, so the canvas must be much larger than the 8 x 8 used
    // elsewhere. The control itself is not drawn, which leaves the callout as the only thing
    // DrawnBox can find.
    WidgetCanvas canvas(480, 200);
    RefPtr<Control> control = c.make(canvas);
    control->SetCaption(Text("Sonar"));
    control->SetHelpText(Text("Turns the sonar on"));
    control->ShowHelp();
    Rect drawn = canvas.DrawnBox();
    // The push button ends at x2 = 20 + 150 - 1 = 169, so its callout starts at 170. For the other
    // two the caption starts some way in from x1, and the 19 covers that offset.
    const int right = c.at_caption_end ? control->x1 + control->text_width + 19 : control->x2;
    EXPECT_EQ(drawn.x1, right + 1);
    EXPECT_LT(drawn.y2, control->y1) << "above the widget";
    EXPECT_EQ(drawn.y2 - drawn.y1 + 1, FontAt(12)->height + 6) << "one line of font 12";
  }
}

// A kind's number must find the row that carries the same number, and what the row's make function
// builds must report that kind again. A row out of order fails one of the two checks.
TEST(WidgetKinds, EachClassHasItsRowAndTheBuilderKindsMakeIt) {
  WidgetCanvas canvas(8, 8);
  for (int32_t kind = 0; kind < kWidgetKinds; ++kind) {
    SCOPED_TRACE(kind);
    const WidgetKindInfo* info = FindWidgetKind(kind);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, static_cast<WidgetKind>(kind));
    // A kind without a make function has nothing to build, so only its row is checked here.
    if (!info->make) continue;
    EXPECT_TRUE(info->made_by_builder);
    RefPtr<Widget> widget = info->make(Point{3, 4}, PackSize(60, 30), canvas.port, 0);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->GetKind(), static_cast<WidgetKind>(kind));
    EXPECT_EQ(widget->x1, 3);
    EXPECT_EQ(widget->height, 30);
  }
  // These kinds have rows but cannot be made through the table.
  for (int32_t kind : {kKindPositionEntry, kKindWindowTitle, kKindGaugeElement, kKindTickScale}) {
    EXPECT_FALSE(FindWidgetKind(kind)->made_by_builder) << kind;
    EXPECT_EQ(FindWidgetKind(kind)->make, nullptr) << kind;
  }
  // Numbers just outside both ends give null, since kWidgetKinds is one past the last kind.
  EXPECT_EQ(FindWidgetKind(-1), nullptr);
  EXPECT_EQ(FindWidgetKind(kWidgetKinds), nullptr);
}

// The same byte is read differently by each kind: an alignment for a label, a group for a radio
// button, a direction for a scroll bar.
TEST(WidgetKinds, TheStyleByteMeansWhatTheKindSays) {
  WidgetCanvas canvas(8, 8);
  auto make = [&](WidgetKind kind, uint8_t style) {
    return FindWidgetKind(kind)->make(Point{0, 0}, PackSize(60, 60), canvas.port, style);
  };
  // The reference returned by make is a temporary that lasts until the end of the full expression,
  // so the field is read within it. The cast is unchecked and relies on the kind matching the
  // class.
  EXPECT_EQ(static_cast<Label*>(make(kKindLabel, 2).get())->alignment, kAlignRight);
  EXPECT_EQ(static_cast<RadioButton*>(make(kKindRadioButton, 2).get())->radio_group, 2);
  // The byte is taken as signed, so 0xFF becomes -1, the value a push button has by default.
  EXPECT_EQ(static_cast<RadioButton*>(make(kKindRadioButton, 0xFF).get())->radio_group, -1);
  EXPECT_EQ(static_cast<ScrollBar*>(make(kKindScrollBar, 0).get())->vertical, 0);
  // Any non-zero style counts as vertical; 7 is stored as 1.
  EXPECT_EQ(static_cast<ScrollBar*>(make(kKindScrollBar, 7).get())->vertical, 1);
}

}  // namespace

namespace {

// Each widget is drawn twice, hidden and then shown. The second drawing proves that this widget
// does mark the canvas, so the first result means something.
TEST(Widget, AnInvisibleWidgetDrawsNothing) {
  for (int32_t kind = 0; kind < kWidgetKinds; ++kind) {
    const WidgetKindInfo* info = FindWidgetKind(kind);
    if (!info->make) continue;
    SCOPED_TRACE(info->class_name);
    WidgetCanvas canvas(100, 80);
    RefPtr<Widget> widget = info->make(Point{0, 0}, PackSize(100, 80), canvas.port, 1);
    widget->SetCaption(String("Sonar"));
    // The focusable flag guards the cast, since only a Control has the focused field. Focus is set
    // so that a focus look drawn in spite of visible being 0 would be caught too.
    if (widget->focusable) static_cast<Control*>(widget.get())->focused = 1;
    widget->visible = 0;
    DrawClipped(*widget, 1);
    EXPECT_TRUE(canvas.Untouched());
    widget->visible = 1;
    DrawClipped(*widget, 1);
    EXPECT_FALSE(canvas.Untouched());
  }
  // The tick scale has no make function, so the loop passes it over and it is built directly here.
  WidgetCanvas canvas(30, 30);
  RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 30, 30);
  scale->visible = 0;
  DrawClipped(*scale, 1);
  EXPECT_TRUE(canvas.Untouched());
}

}  // namespace
