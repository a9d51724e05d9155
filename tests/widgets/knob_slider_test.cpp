// Knob sliders: the geometry from the rectangle, the held-key acceleration,
// the value kept within the range, editing, and ranges without room (max at
// or below min).

#include <gtest/gtest.h>

#include <vector>

#include "widgets/knob_slider.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Height 100 and height 101 both put the bottom of the track at row 107, because the odd height
// leaves one more row below it. The other divisions round down as well: for height 100 the track
// is 94 long and the band edges are 10 + 94 / 3 = 41 and 10 + 188 / 3 = 72.
TEST(KnobSlider, GeometryFollowsTheRectangle) {
  // The canvas is smaller than the slider, which does not matter here: only the fields are read
  // and nothing is drawn.
  WidgetCanvas canvas(8, 8);
  struct Case {
    int height;
    int16_t track_bottom;
  };
  for (const Case c : {Case{100, 10 + 100 - 1 - 2}, Case{101, 10 + 101 - 1 - 3}}) {
    SCOPED_TRACE(c.height);
    RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 20, 10, 50, c.height);
    EXPECT_EQ(slider->track_bottom, c.track_bottom);
    EXPECT_EQ(slider->track_length, c.height - 6);
    EXPECT_EQ(slider->track_top, c.track_bottom - (c.height - 6));
    EXPECT_EQ(slider->track_x, 20 + 22);
    EXPECT_EQ(slider->knob_x, 20 + 9);
    EXPECT_EQ(slider->upper_band_edge, 10 + (c.height - 6) / 3);
    EXPECT_EQ(slider->lower_band_edge, 10 + 2 * (c.height - 6) / 3);
    // No value has been set yet, so this is the starting value, and the knob position below
    // depends on it. For height 100 the knob's top is 107 - 5 * 87 / 10 - 7 = 57, where 87 is the
    // track length less the knob's 7 rows.
    EXPECT_EQ(slider->value, 5);
    // 5 of 0..10: half the travel of the knob's top.
    EXPECT_EQ(slider->knob_top, c.track_bottom - 5 * (c.height - 6 - 7) / 10 - 7);
  }
}

// One key press and what must follow it. The key handlers return true when the key was not used,
// so `not_used` is compared with the return value directly.
struct Press {
  bool up;
  bool release_first;
  int16_t value;
  bool not_used;
};

// Plays the presses in order on one slider, so each expected value builds on the one before.
// Without `release_first` the key counts as held since the press before, which is what lets the
// delta grow.
void PressKeys(KnobSlider& slider, const std::vector<Press>& presses) {
  int n = 0;
  for (const Press& p : presses) {
    SCOPED_TRACE(testing::Message() << (p.up ? "Up" : "Down") << " press " << ++n);
    if (p.release_first) {
      // The release goes to the same key as the press that follows, and it counts as used even
      // when that press then finds the slider at its end.
      EXPECT_FALSE(p.up ? slider.OnKeyUp(0) : slider.OnKeyDown(0)) << "a release is used";
    }
    EXPECT_EQ(p.up ? slider.OnKeyUp(1) : slider.OnKeyDown(1), p.not_used);
    EXPECT_EQ(slider.value, p.value);
  }
}

// Four presses move one step each, then the delta grows; it is limited at
// the ends, where the key is then not used.
TEST(KnobSlider, HeldKeysAccelerate) {
  WidgetCanvas canvas(8, 8);
  RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 0, 0, 50, 100);
  // From 5 the first four presses reach 9. The fifth stops at the maximum of 10 and is still used
  // because the value moved; the sixth moves nothing.
  PressKeys(*slider, {{true, false, 6, false},
                {true, false, 7, false},
                {true, false, 8, false},
                {true, false, 9, false},
                {true, false, 10, false},
                {true, false, 10, true}});
  slider->SetRange(0, 100);
  slider->SetValue(90);
  // The steps down are 1, 1, 1, 1, 2, 3, 4, 5, 5, so the delta stops growing at five. The release
  // before the last press brings it back to one: 67 to 66 instead of 62.
  PressKeys(*slider, {{false, false, 89, false},
                {false, false, 88, false},
                {false, false, 87, false},
                {false, false, 86, false},
                {false, false, 84, false},
                {false, false, 81, false},
                {false, false, 77, false},
                {false, false, 72, false},
                {false, false, 67, false},
                {false, true, 66, false}});
}

TEST(KnobSlider, StepsOfTwentyFive) {
  WidgetCanvas canvas(8, 8);
  RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 0, 0, 50, 100);
  slider->SetRange(0, 100);
  slider->SetStep(25);
  slider->SetValue(0);
  // Each press follows a release, so no acceleration mixes with the step of 25. The fifth press
  // finds the value at 100 and is not used.
  PressKeys(*slider, {{true, true, 25, false},
                {true, true, 50, false},
                {true, true, 75, false},
                {true, true, 100, false},
                {true, true, 100, true},
                {false, true, 75, false}});
}

TEST(KnobSlider, TheValueStaysWithinTheRangeAndTheKnobOnTheTrack) {
  WidgetCanvas canvas(8, 8);
  RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 0, 0, 50, 100);
  slider->SetRange(0, 100);
  slider->SetValue(200);
  EXPECT_EQ(slider->GetValue(), 100);
  // At the maximum the knob's top meets the track's top: 97 - 87 - 7 = 3. At the minimum the
  // knob's 7 rows end at the track's bottom.
  EXPECT_EQ(slider->knob_top, slider->track_top);
  slider->SetValue(-7);
  EXPECT_EQ(slider->GetValue(), 0);
  EXPECT_EQ(slider->knob_top, slider->track_bottom - 7);
  slider->SetRange(-50, 50);
  EXPECT_EQ(slider->GetValue(), 0) << "a new range does not clamp";
  slider->SetValue(-20);
  EXPECT_EQ(slider->GetValue(), -20) << "negative values read back as they are";
  // Writing the field goes round the clamp in SetValue, so UpdateKnob has to limit the position
  // itself. Unlimited, 350 of 100 units would be 304 pixels of travel on a way of 87.
  slider->value = 300;  // outside the range, as SetRange may leave it
  slider->UpdateKnob();
  EXPECT_EQ(slider->knob_top, slider->track_top);
}

TEST(KnobSlider, RangesWithoutRoomKeepTheKnobAtTheBottom) {
  WidgetCanvas canvas(60, 110);
  RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 2, 2, 50, 100);
  // The knob's place is a share of max - min, which is 0 for the first range and -20 for the
  // second, so neither gives a usable divisor.
  for (const auto& range : {std::pair<int16_t, int16_t>{4, 4}, std::pair<int16_t, int16_t>{10, -10}}) {
    SCOPED_TRACE(range.first);
    slider->SetRange(range.first, range.second);
    slider->SetValue(7);
    EXPECT_EQ(slider->GetValue(), range.first) << "clamped to min";
    EXPECT_EQ(slider->knob_top, slider->track_bottom - 7);
    // After the keys only the knob's place is checked, not the value: whatever a press does in
    // such a range, the knob has to stay on the track.
    slider->OnKeyUp(1);
    slider->OnKeyDown(1);
    EXPECT_GE(slider->knob_top, slider->track_top);
    EXPECT_LE(slider->knob_top, slider->track_bottom - 7);
    DrawClipped(*slider, 1);
  }
}

TEST(KnobSlider, CancellingAnEditRestoresTheValue) {
  WidgetCanvas canvas(8, 8);
  RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 0, 0, 50, 100);
  // Entering edit mode fixes the value to go back to, here the starting 5. The two presses take it
  // to 7 before the cancel.
  slider->SetEditing(1);
  slider->OnKeyUp(1);
  slider->OnKeyUp(1);
  slider->CancelEdit();
  EXPECT_EQ(slider->editing, 0);
  EXPECT_EQ(slider->GetValue(), 5);
  EXPECT_TRUE(slider->OnKeyLeft(1)) << "Left and Right are not used";
  EXPECT_TRUE(slider->OnKeyRight(1));
}

// The scale is striped: of every four rows from the top edge, two are drawn,
// left of the track and mirrored right of it.
TEST(KnobSlider, TheScaleIsStripedAndMirrored) {
  WidgetCanvas canvas(60, 110);
  RefPtr<KnobSlider> slider = MakeWidget<KnobSlider>(canvas, 2, 2, 50, 100);
  slider->SetValue(10);  // the knob at the top, clear of the rows looked at
  DrawClipped(*slider, 1);
  const Bitmap4& target = canvas.port.context()->target();
  // Columns 23 and 30 lie just outside the six columns from `track_x` on, at equal distances, so a
  // mirrored scale gives both the same rows.
  const int left = slider->track_x - 1;
  const int right = slider->track_x + 6;
  for (int y = slider->y1 + 20; y <= slider->y2 - 3; ++y) {
    SCOPED_TRACE(y);
    // Rows are counted from the slider's own top edge, not the canvas: with y1 at 2, rows 22 and
    // 23 are drawn and rows 24 and 25 are left alone.
    const bool stripe = (y - slider->y1) % 4 < 2;
    EXPECT_EQ(target.PixelAt(left, y) != widget_test::kSentinel, stripe);
    EXPECT_EQ(target.PixelAt(right, y) != widget_test::kSentinel, stripe);
    EXPECT_EQ(target.PixelAt(slider->x1, y), widget_test::kSentinel) << "the wedge narrows below the top";
  }
}

}  // namespace
