// Option selectors: stepping round the options, the selection kept within
// them, editing and cancelling, and what a disabled option and editing look
// like.

#include <gtest/gtest.h>

#include <set>

#include "graphics/text_api.h"
#include "widgets/option_selector.h"
#include "widgets/standard_colours.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Makes a selector with enabled options. `names` holds four texts, so `count` may be at most 4;
// tests that need other texts or disabled options start from 0 and add their own.
RefPtr<OptionSelector> SelectorOf(WidgetCanvas& canvas, int count, uint8_t caption_shown = 0) {
  RefPtr<OptionSelector> selector = MakeWidget<OptionSelector>(canvas, 4, 4, 160, 30, caption_shown);
  const char* names[] = {"Slow", "Medium", "Fast", "Very fast"};
  for (int i = 0; i < count; ++i) selector->AddOption(String(names[i]), 1);
  return selector;
}

// The key handlers return false for a key that was used. Since the selection goes round, Left and
// Right have no end at which they would go unused, unlike the keys of a list box.
TEST(OptionSelector, LeftAndRightWrapRound) {
  WidgetCanvas canvas(8, 8);
  RefPtr<OptionSelector> selector = SelectorOf(canvas, 3);
  EXPECT_EQ(selector->selection, 0) << "the first option is selected";
  selector->SetSelection(2);
  EXPECT_FALSE(selector->OnKeyRight(1));
  EXPECT_EQ(selector->selection, 0) << "Right on the third shows the first";
  EXPECT_FALSE(selector->OnKeyRight(0)) << "a release is used and moves nothing";
  EXPECT_EQ(selector->selection, 0);
  EXPECT_FALSE(selector->OnKeyLeft(1));
  EXPECT_EQ(selector->selection, 2) << "Left on the first shows the third";
  EXPECT_FALSE(selector->OnKeyLeft(1));
  EXPECT_EQ(selector->selection, 1);
  EXPECT_TRUE(selector->OnKeyUp(1)) << "Up and Down are not used";
  EXPECT_TRUE(selector->OnKeyDown(1));
}

// With no options there is no count to wrap at, so the keys have to leave the selection at 0. They
// still count as used.
TEST(OptionSelector, WithoutOptionsNothingMoves) {
  WidgetCanvas canvas(170, 40);
  RefPtr<OptionSelector> selector = SelectorOf(canvas, 0);
  EXPECT_FALSE(selector->OnKeyRight(1));
  EXPECT_FALSE(selector->OnKeyLeft(1));
  selector->SetSelection(9);
  EXPECT_EQ(selector->selection, 0);
  DrawClipped(*selector, 1);  // the field and its buttons, no text
}

TEST(OptionSelector, TheSelectionStaysWithinTheOptions) {
  WidgetCanvas canvas(8, 8);
  RefPtr<OptionSelector> selector = SelectorOf(canvas, 3);
  selector->SetSelection(9);
  EXPECT_EQ(selector->selection, 2);
  selector->SetSelection(-4);
  EXPECT_EQ(selector->selection, 0);
  // After clearing, index 0 has no option behind it, and even SetSelection(1) stays at 0. The next
  // option added is therefore the selected one without a further call.
  selector->Clear();
  EXPECT_EQ(selector->GetCount(), 0);
  selector->SetSelection(1);
  EXPECT_EQ(selector->selection, 0);
  selector->AddOption(String("Again"), 1);
  EXPECT_EQ(selector->selection, 0);
}

// The shown option is fitted between the buttons: on one line in a smaller
// font where that fits, else in the smallest font the wrapping reached
// (and cut at the field's edge).
TEST(OptionSelector, TheShownOptionIsFitted) {
  WidgetCanvas canvas(8, 8);
  RefPtr<OptionSelector> selector = SelectorOf(canvas, 0);
  const char* texts[] = {"Short", "Medium fast", "A very much longer option text than fits"};
  for (const char* text : texts) selector->AddOption(String(text), 1);
  int32_t fonts[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(texts[i]);
    // Selecting an option also fits it: font and size are read straight afterwards, with no
    // drawing in between.
    selector->SetSelection(i);
    fonts[i] = selector->option_font;
    TextSize size;
    // The stored size has to be that of the chosen font, because the text and its highlight are
    // placed by it. Measuring again in that font shows the two have not drifted apart.
    MeasureText(&selector->option_font, String(texts[i]), &size);
    EXPECT_EQ(selector->option_size.width, size.width);
    // The space between the buttons is 160 - 27 = 133 pixels. The first two texts fit into it; the
    // third stays wider even in its small font, so it is the one that gets cut.
    EXPECT_EQ(selector->option_size.width <= 160 - 27, i < 2);
  }
  EXPECT_EQ(fonts[0], 12);
  EXPECT_LT(fonts[1], 12);
  EXPECT_LT(fonts[2], fonts[1]);
}

TEST(OptionSelector, CancellingAnEditRestoresTheSelection) {
  WidgetCanvas canvas(8, 8);
  RefPtr<OptionSelector> selector = SelectorOf(canvas, 4);
  selector->SetSelection(1);
  EXPECT_EQ(selector->SetEditing(1), 1);
  // From option 1 the two presses lead to 3, and the cancel goes back to the option selected when
  // editing began, not just one step.
  selector->OnKeyRight(1);
  selector->OnKeyRight(1);
  selector->CancelEdit();
  EXPECT_EQ(selector->editing, 0);
  EXPECT_EQ(selector->selection, 1);
  selector->SetEditing(1);
  // From option 1, Left leads to 0. Leaving edit mode through SetEditing(0) does not bring back
  // the earlier option as CancelEdit does.
  selector->OnKeyLeft(1);
  selector->SetEditing(0);
  EXPECT_EQ(selector->selection, 0) << "leaving edit mode keeps the option";
}

// The greys of the option text's area, between the buttons.
std::set<uint8_t> TextGreys(WidgetCanvas& canvas, const OptionSelector& selector) {
  std::set<uint8_t> greys;
  const Bitmap4& target = canvas.port.context()->target();
  for (int y = selector.y1 + 4; y <= selector.y2 - 4; ++y) {
    for (int x = selector.x1 + 16; x <= selector.x1 + 16 + selector.option_size.width; ++x) {
      greys.insert(target.PixelAt(x, y));
    }
  }
  return greys;
}

TEST(OptionSelector, ADisabledOptionDrawsShadowed) {
  WidgetCanvas canvas(170, 40);
  GraphicsPort flat = canvas.port;
  UseFlatShadowColours(flat);
  // The expected grey is read from the colour slot after the flat shadow colours are set, so the
  // test holds no fixed number for it.
  const uint8_t shadowed = flat.context()->colour(kSlotShadowText);
  // The standard colours are set before `standard_shadow` is read, so that value is the state
  // drawing starts from and can be compared afterwards.
  SetStandardColours(canvas.port);
  const uint8_t standard_shadow = canvas.context().colour(kSlotShadowText);
  const uint8_t text = canvas.context().colour(kSlotText);
  // If the two greys were equal, finding one and missing the other could not tell the disabled
  // look from the normal one.
  ASSERT_NE(shadowed, text);

  RefPtr<OptionSelector> selector = SelectorOf(canvas, 0);
  // Both options have the same text and differ only in the enabled flag, so a change of greys
  // cannot come from other glyphs.
  selector->AddOption(String("Off"), 0);
  selector->AddOption(String("Off"), 1);
  DrawClipped(*selector, 1);
  std::set<uint8_t> greys = TextGreys(canvas, *selector);
  EXPECT_TRUE(greys.count(shadowed));
  EXPECT_FALSE(greys.count(text));
  // Drawing the disabled text changes the shadow slot for a while; left changed, it would alter
  // the look of whatever is drawn next through the same context.
  EXPECT_EQ(canvas.context().colour(kSlotShadowText), standard_shadow) << "the shadow colours are restored";

  // The second option is drawn over the first on the same canvas, so the missing shadow grey also
  // shows that the field was filled again before the text.
  selector->OnKeyRight(1);
  DrawClipped(*selector, 1);
  greys = TextGreys(canvas, *selector);
  EXPECT_TRUE(greys.count(text));
  EXPECT_FALSE(greys.count(shadowed));
}

// While edited, the whole text is highlighted over the field's inner
// height: in slot 11 while the window is active, else in slot 13.
TEST(OptionSelector, EditingHighlightsTheWholeText) {
  WidgetCanvas canvas(170, 40);
  const uint8_t strong = canvas.context().colour(kSlotBoxFill11);
  const uint8_t weak = canvas.context().colour(kSlotBoxFill13);
  ASSERT_NE(strong, weak);
  RefPtr<OptionSelector> selector = SelectorOf(canvas, 2);
  // Focus alone must not bring the highlight: the first drawing is made with focus but without
  // editing and has to leave the strong colour out.
  selector->focused = 1;
  const int x = selector->x1 + 16;
  // The rows checked are the first and last inside the 2-pixel frame, 6 and 31 for this selector.
  // They lie at the edges of the field's inner height, so a highlight only as high as the text
  // would not reach them.
  const int top = selector->y1 + 2;
  const int bottom = selector->y2 - 2;
  const Bitmap4& target = canvas.port.context()->target();
  DrawClipped(*selector, 1);
  EXPECT_NE(target.PixelAt(x, top), strong);
  selector->SetEditing(1);
  DrawClipped(*selector, 1);
  EXPECT_EQ(target.PixelAt(x, top), strong);
  EXPECT_EQ(target.PixelAt(x, bottom), strong);
  // The last highlighted column is the text's start plus its width less one; the column after it
  // has to keep another colour.
  EXPECT_EQ(target.PixelAt(x + selector->option_size.width - 1, top), strong);
  EXPECT_NE(target.PixelAt(x + selector->option_size.width, top), strong) << "the highlight ends with the text";
  // Only the argument for the active window changes here. The weak colour has to replace the
  // strong one still on the canvas from the drawing before.
  DrawClipped(*selector, 0);
  EXPECT_EQ(target.PixelAt(x, top), weak);
}

// With its caption the field starts below it.
TEST(OptionSelector, TheCaptionSitsAboveTheField) {
  WidgetCanvas canvas(170, 60);
  // The last argument turns the caption on, and the height of 50 instead of 30 leaves room for it
  // above the field.
  RefPtr<OptionSelector> selector = MakeWidget<OptionSelector>(canvas, 4, 4, 160, 50, uint8_t{1});
  selector->SetCaption(String("Speed"));
  selector->AddOption(String("Fast"), 1);
  DrawClipped(*selector, 1);
  const Bitmap4& target = canvas.port.context()->target();
  // The field starts 4 pixels below the caption's height: with a text 19 high it would begin at
  // row 4 + 19 + 4 = 27. The comparison with the row above catches a frame drawn one row too high.
  const int field_top = selector->y1 + selector->text_height + 4;
  // The sunken frame's top edge lies on the field's first row, not above it.
  EXPECT_NE(target.PixelAt(selector->x1 + 40, field_top), target.PixelAt(selector->x1 + 40, field_top - 1));
}

}  // namespace
