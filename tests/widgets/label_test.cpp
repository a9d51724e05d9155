// Labels: the three alignments and the disabled look.

#include <gtest/gtest.h>

#include "widgets/label.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// The label covers columns 10 to 110. For a text 41 wide the expected left edges are 10, 10 + 50 -
// 20 = 40 and 110 - 41 + 1 = 70, the last one ending exactly on column 110.
TEST(Label, Alignments) {
  struct Case {
    uint32_t alignment;
    int left;  // where the text's box starts
  };
  WidgetCanvas probe(8, 8);
  RefPtr<Label> sample = MakeWidget<Label>(probe, 0, 0, 101, 30);
  sample->SetCaption(String("Depth"));
  // The width is known as soon as the caption is set, without drawing, so a sample on a small
  // canvas can supply it for the cases.
  const int width = sample->text_width;
  const Case cases[] = {{kAlignLeft, 10}, {kAlignCentre, 10 + 50 - width / 2}, {kAlignRight, 10 + 100 - width + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    // A new canvas for each case keeps the drawn box free of the pixels of the alignment before.
    WidgetCanvas canvas(120, 30);
    RefPtr<Label> label = MakeWidget<Label>(canvas, 10, 0, 101, 30);
    label->SetCaption(String("Depth"));
    // The alignment is set after the caption, so it has to take effect when the label is drawn.
    label->alignment = c.alignment;
    DrawClipped(*label, 1);
    Rect drawn = canvas.DrawnBox();
    EXPECT_GE(drawn.x1, c.left);
    EXPECT_LE(drawn.x2, c.left + width - 1);
    EXPECT_LE(drawn.x1 - c.left, 2) << "the glyphs fill their box";
    EXPECT_LE(c.left + width - 1 - drawn.x2, 2);
  }
}

// The text's top is at the glyph body: rows above it belong to the top gap.
TEST(Label, TextStandsAtTheTopOfItsBox) {
  WidgetCanvas canvas(80, 30);
  RefPtr<Label> label = MakeWidget<Label>(canvas, 0, 4, 80, 26);
  label->SetCaption(String("Depth"));
  DrawClipped(*label, 1);
  EXPECT_EQ(canvas.DrawnBox().y1, 4);
}

// The two labels differ only in `enabled`, so any difference between their drawn boxes comes from
// the disabled look.
TEST(Label, DisabledTextIsShadowed) {
  WidgetCanvas enabled(80, 30);
  WidgetCanvas disabled(80, 30);
  for (WidgetCanvas* canvas : {&enabled, &disabled}) {
    RefPtr<Label> label = MakeWidget<Label>(*canvas, 0, 0, 80, 30);
    label->SetCaption(String("Depth"));
    label->enabled = canvas == &enabled;
    DrawClipped(*label, 1);
  }
  EXPECT_EQ(disabled.DrawnBox().x2, enabled.DrawnBox().x2 + 1) << "a shadow one pixel right";
  EXPECT_EQ(disabled.DrawnBox().y2, enabled.DrawnBox().y2 + 1) << "and one down";
}

}  // namespace
