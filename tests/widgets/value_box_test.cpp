// Value boxes: stepping with wrap-around and the held-key acceleration,
// compass ranges through 360/0, and the display placed beside the buttons.

#include <gtest/gtest.h>

#include <string>

#include "widgets/value_box.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Each row drives one fresh box through a single key press. The key method returns true when it
// did not use the key, and in these rows that goes together with an unchanged value.
struct KeyCase {
  const char* name;
  int32_t min, max, step;
  uint8_t wrap, angle_mode;
  int32_t start;
  char key;  // 'U' or 'D', pressed once (after a key-up)
  bool want_unused;
  int32_t want;
};

// In a plain range a step that overshoots stops at the limit even with wrap on: 8 + 3 = 11 gives
// 10, and only a box already at 10 wraps to 0. The compass differs: 58 + 5 = 63 lies past the end
// at 60, so the key is refused without wrap and jumps to 300 with it. Crossing north is no limit:
// 358 + 5 = 363 becomes 3, and 2 - 5 = -3 becomes 357.
const KeyCase kKeyCases[] = {
    {"up at the top wraps", 0, 10, 1, 1, 0, 10, 'U', false, 0},
    {"up at the top without wrap", 0, 10, 1, 0, 0, 10, 'U', true, 10},
    {"down at the bottom wraps", 0, 10, 1, 1, 0, 0, 'D', false, 10},
    {"down at the bottom without wrap", 0, 10, 1, 0, 0, 0, 'D', true, 0},
    {"a step past the top stops at it", 0, 10, 3, 1, 0, 8, 'U', false, 10},
    {"a step past the bottom stops at it", -6, 10, 3, 0, 0, -4, 'D', false, -6},
    {"a plain step", -6, 10, 3, 0, 0, 4, 'D', false, 1},
    // Compass 300..60 through 360/0.
    {"compass up through 360", 300, 60, 5, 0, 1, 358, 'U', false, 3},
    {"compass down through 0", 300, 60, 5, 0, 1, 2, 'D', false, 357},
    {"compass up to the end", 300, 60, 5, 0, 1, 55, 'U', false, 60},
    {"compass up past the end", 300, 60, 5, 0, 1, 58, 'U', true, 58},
    {"compass up at the end", 300, 60, 5, 0, 1, 60, 'U', true, 60},
    {"compass up past the end wraps", 300, 60, 5, 1, 1, 58, 'U', false, 300},
    {"compass up at the end wraps", 300, 60, 5, 1, 1, 60, 'U', false, 300},
    {"compass down past the start", 300, 60, 5, 0, 1, 302, 'D', true, 302},
    {"compass down past the start wraps", 300, 60, 5, 1, 1, 302, 'D', false, 60},
    {"compass up within", 300, 60, 5, 0, 1, 310, 'U', false, 315},
    {"compass down within", 300, 60, 5, 0, 1, 40, 'D', false, 35},
    // A reversed range without angle mode follows the plain rules.
    {"reversed, plain", 10, 0, 3, 0, 0, 5, 'U', true, 5},
};

TEST(ValueBox, KeysStepWrapAndRunThroughNorth) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    WidgetCanvas canvas(8, 8);
    RefPtr<ValueBox> box = MakeWidget<ValueBox>(canvas, 0, 0, 120, 40, uint8_t{0});
    box->SetRange(c.min, c.max, c.wrap);
    box->SetStep(c.step);
    box->SetAngleMode(c.angle_mode);
    box->SetValue(c.start);
    // The method is named for the arrow, not for the movement of the key: the argument 1 is a
    // press and 0 a release.
    const bool unused = c.key == 'U' ? box->OnKeyUp(1) : box->OnKeyDown(1);
    EXPECT_EQ(unused, c.want_unused);
    EXPECT_EQ(box->GetValue(), c.want);
  }
}

// Eighteen presses without a release stand for a held key. They add 103 in all, far below the
// limit of 1000, so no change is cut short by the range.
TEST(ValueBox, AHeldKeySpeedsUp) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ValueBox> box = MakeWidget<ValueBox>(canvas, 0, 0, 120, 40, uint8_t{0});
  box->SetRange(0, 1000, 0);
  box->SetValue(0);
  std::string changes;
  for (int i = 0; i < 18; ++i) {
    const int32_t before = box->GetValue();
    box->OnKeyUp(1);
    changes += std::to_string(box->GetValue() - before) + " ";
  }
  EXPECT_EQ(changes, "1 1 1 1 1 2 3 4 5 6 7 8 9 10 11 11 11 11 ");
  EXPECT_EQ(box->up_held, 1);
  // The release returns false, meaning used, and clears both the held flag and the acceleration.
  // Without it the next press would go on at 11.
  EXPECT_FALSE(box->OnKeyUp(0));
  EXPECT_EQ(box->up_held, 0);
  EXPECT_EQ(box->accel, 0);
  const int32_t before = box->GetValue();
  box->OnKeyUp(1);
  EXPECT_EQ(box->GetValue() - before, 1) << "a key-up starts again at the step";
  // Down counts its own repeats.
  for (int i = 0; i < 6; ++i) box->OnKeyDown(1);
  // The first of the six presses is not a repeat, so the count stands at 5.
  EXPECT_EQ(box->down_held, 1);
  EXPECT_EQ(box->down_repeats, 5);
  EXPECT_FALSE(box->OnKeyDown(0));
  EXPECT_EQ(box->down_repeats, 0);
}

TEST(ValueBox, SidewaysKeysAreUsedAndChangeNothing) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ValueBox> box = MakeWidget<ValueBox>(canvas, 0, 0, 120, 40, uint8_t{0});
  box->SetValue(4);
  EXPECT_FALSE(box->OnKeyLeft(1));
  EXPECT_FALSE(box->OnKeyRight(1));
  EXPECT_EQ(box->GetValue(), 4);
}

// Two steps of 3 take 20 to 26, and cancelling goes back to the value held when editing began.
// Leaving through SetEditing(0) instead keeps the change, 20 - 3 = 17.
TEST(ValueBox, CancelEditRestoresTheValue) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ValueBox> box = MakeWidget<ValueBox>(canvas, 0, 0, 120, 40, uint8_t{0});
  box->SetRange(0, 100, 0);
  box->SetStep(3);
  box->SetValue(20);
  EXPECT_EQ(box->SetEditing(1), 1);
  box->OnKeyUp(1);
  box->OnKeyUp(1);
  EXPECT_EQ(box->GetValue(), 26);
  box->CancelEdit();
  EXPECT_EQ(box->editing, 0);
  EXPECT_EQ(box->GetValue(), 20);
  box->SetEditing(1);
  box->OnKeyDown(1);
  box->SetEditing(0);
  EXPECT_EQ(box->GetValue(), 17);
}

TEST(ValueBox, TheDisplayStandsRightOfTheButtons) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ValueBox> plain = MakeWidget<ValueBox>(canvas, 10, 20, 120, 40, uint8_t{0});
  ASSERT_TRUE(plain->display);
  EXPECT_EQ(plain->display->GetKind(), kKindNumberEdit);
  EXPECT_EQ(plain->display->x1, 10 + 21);
  EXPECT_EQ(plain->display->y1, 20);
  // Right edges are inclusive: the box ends at 10 + 120 - 1 = 129 and its display at 128.
  EXPECT_EQ(plain->display->x2, plain->x2 - 1);
  EXPECT_EQ(plain->display->y2, plain->y2);
  // A caption row as high as a line of font 12.
  RefPtr<ValueBox> captioned = MakeWidget<ValueBox>(canvas, 10, 20, 120, 60, uint8_t{1});
  EXPECT_EQ(captioned->display->y1, 20 + 23);
  EXPECT_EQ(captioned->display->y2, captioned->y2);
  // The box never writes its display.
  captioned->SetValue(42);
  captioned->OnKeyUp(1);
  // The value has been set and stepped by now, so text copied by either path would show here.
  EXPECT_TRUE(captioned->display->edit_text.IsEmpty());
}

}  // namespace
