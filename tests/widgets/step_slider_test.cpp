// Stepped sliders: the layout that spreads a range over the width (the step
// raised until each step has a pixel, the drawn ticks thinned out), the
// keys, and layouts outside the supported ranges that must neither divide
// by zero nor loop for ever.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "widgets/step_slider.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::kSentinel;
using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

constexpr int kHeight = 40;

// The x of each drawn tick: the single pixel of the tick image's top row,
// three rows above the bottom edge.
std::vector<int> TickPeaks(StepSlider& slider, WidgetCanvas& canvas) {
  DrawClipped(slider, 1);
  std::vector<int> peaks;
  const int row = slider.y2 - 3;
  for (int x = 0; x < canvas.port.context()->target().width(); ++x) {
    if (canvas.port.context()->target().PixelAt(x, row) != kSentinel) peaks.push_back(x);
  }
  return peaks;
}

struct LayoutCase {
  int width;
  int16_t min, max, step;
  int16_t want_step, want_step_pixels, want_spacing;
  int want_ticks_drawn;
};

const LayoutCase kLayouts[] = {
    // 10 steps of 8 pixels: every tick drawn.
    {100, 0, 1024, 102, 102, 8, 8, 11},
    // 20 steps of 4 pixels, drawn as 10 intervals of 8.
    {100, 0, 20, 1, 1, 4, 8, 11},
    // 40 steps of 2 pixels: doubled twice.
    {100, 0, 40, 1, 1, 2, 8, 11},
    // 15 steps of 3 pixels cannot double: first, middle and last.
    {60, 0, 15, 1, 1, 3, 3, 3},
    // 1000 steps in 89 pixels: the step rises to 12 (83 steps of a pixel).
    {100, 0, 1000, 1, 12, 1, 1, 3},
};

TEST(StepSlider, LayoutSpreadsTheRangeOverTheWidth) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << c.width << " px, " << c.min << ".." << c.max << " step " << c.step);
    WidgetCanvas canvas(c.width + 20, kHeight + 10);
    RefPtr<StepSlider> slider = MakeWidget<StepSlider>(canvas, 10, 5, c.width, kHeight, uint8_t{1});
    slider->SetRange(c.min, c.max);
    slider->SetStep(c.step);
    EXPECT_EQ(slider->step, c.want_step);
    EXPECT_EQ(slider->step_pixels, c.want_step_pixels);
    EXPECT_EQ(slider->tick_spacing, c.want_spacing);
    const std::vector<int> peaks = TickPeaks(*slider, canvas);
    ASSERT_EQ(static_cast<int>(peaks.size()), c.want_ticks_drawn);
    EXPECT_EQ(peaks.front(), slider->track_left + 2);
    EXPECT_EQ(peaks.back(), slider->track_right + 2);
    // The ticks are centred in the widget.
    EXPECT_LE(std::abs((peaks.front() - 10) - (10 + c.width - 1 - peaks.back())), 2);
  }
}

TEST(StepSlider, TheThumbFollowsTheValue) {
  WidgetCanvas canvas(8, 8);
  RefPtr<StepSlider> slider = MakeWidget<StepSlider>(canvas, 0, 0, 100, kHeight, uint8_t{1});
  slider->SetRange(0, 20);
  // A step of 4 pixels: the thumb's middle over each tick of a step.
  for (int16_t v : {0, 7, 20}) {
    slider->SetValue(v);
    EXPECT_EQ(slider->thumb_x + slider->thumb_width / 2, slider->track_left + 2 + v * 4) << v;
  }
  // The value still steps by 1 although the ticks are drawn 8 apart.
  slider->SetValue(7);
  EXPECT_FALSE(slider->OnKeyRight(1));
  EXPECT_EQ(slider->GetValue(), 8);
}

TEST(StepSlider, KeysStepAndJumpToTheEnds) {
  WidgetCanvas canvas(8, 8);
  RefPtr<StepSlider> slider = MakeWidget<StepSlider>(canvas, 0, 0, 250, kHeight, uint8_t{1});
  slider->SetRange(0, 100);
  slider->SetStep(7);
  ASSERT_EQ(slider->step, 7);
  slider->SetValue(50);
  EXPECT_FALSE(slider->OnKeyDown(1));
  EXPECT_EQ(slider->GetValue(), 100) << "Down jumps to the maximum";
  EXPECT_TRUE(slider->OnKeyDown(1)) << "and is then not used";
  EXPECT_FALSE(slider->OnKeyUp(1));
  EXPECT_EQ(slider->GetValue(), 0) << "Up jumps to the minimum";
  EXPECT_TRUE(slider->OnKeyUp(1));
  slider->SetValue(100 - 7 + 1);
  EXPECT_TRUE(slider->OnKeyRight(1)) << "less than a step to the maximum";
  slider->SetValue(100 - 7);
  EXPECT_FALSE(slider->OnKeyRight(1));
  EXPECT_EQ(slider->GetValue(), 100);
  slider->SetValue(6);
  EXPECT_TRUE(slider->OnKeyLeft(1));
  slider->SetValue(7);
  EXPECT_FALSE(slider->OnKeyLeft(1));
  EXPECT_EQ(slider->GetValue(), 0);
  for (bool (StepSlider::*key)(uint8_t) :
       {&StepSlider::OnKeyLeft, &StepSlider::OnKeyRight, &StepSlider::OnKeyUp, &StepSlider::OnKeyDown}) {
    EXPECT_FALSE(((*slider).*key)(0)) << "a key-up is always used";
  }
}

TEST(StepSlider, CancelEditRestoresTheValueAndTheThumb) {
  WidgetCanvas canvas(8, 8);
  RefPtr<StepSlider> slider = MakeWidget<StepSlider>(canvas, 0, 0, 120, kHeight, uint8_t{1});
  slider->SetValue(3);
  const int16_t thumb = slider->thumb_x;
  EXPECT_EQ(slider->SetEditing(1), 1);
  slider->OnKeyRight(1);
  slider->OnKeyRight(1);
  EXPECT_EQ(slider->GetValue(), 5);
  slider->CancelEdit();
  EXPECT_EQ(slider->editing, 0);
  EXPECT_EQ(slider->GetValue(), 3);
  EXPECT_EQ(slider->thumb_x, thumb);
  // Leaving with ENT or EXIT keeps the value.
  slider->SetEditing(1);
  slider->OnKeyLeft(1);
  slider->SetEditing(0);
  EXPECT_EQ(slider->GetValue(), 2);
}

TEST(StepSlider, WithoutCaptionTheTrackStartsAtTheTop) {
  WidgetCanvas canvas(120, 60);
  RefPtr<StepSlider> bare = MakeWidget<StepSlider>(canvas, 0, 0, 120, kHeight, uint8_t{0});
  EXPECT_EQ(bare->text_height, 0);
  DrawClipped(*bare, 1);
  EXPECT_EQ(canvas.DrawnBox().y1, 4) << "the thumb's top row";
  WidgetCanvas captioned(120, 60);
  RefPtr<StepSlider> slider = MakeWidget<StepSlider>(captioned, 0, 0, 120, kHeight + 19, uint8_t{1});
  slider->SetCaption(String("Gain"));
  DrawClipped(*slider, 1);
  EXPECT_EQ(slider->thumb_x, bare->thumb_x);
  // The thumb stands below the caption's rows.
  const Bitmap4& frame = captioned.port.context()->target();
  EXPECT_NE(frame.PixelAt(bare->thumb_x + 5, 4 + slider->text_height), kSentinel);
}

// Outside the supported ranges the slider still lays out, keys and draws.
TEST(StepSlider, HostileLayoutsStayWithinBounds) {
  struct Hostile {
    const char* name;
    int width;
    int16_t min, max, step;
  };
  const Hostile cases[] = {
      {"10 pixels wide, default range", 10, 0, 10, 1},
      {"step 0", 100, 0, 10, 0},
      {"step -3", 100, 0, 10, -3},
      {"empty range 5..5", 100, 5, 5, 1},
      {"reversed range 10..0", 100, 10, 0, 1},
      {"range 0..5 below step 10", 100, 0, 5, 10},
      {"the whole i16 range", 12, -32768, 32767, 1},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetCanvas canvas(c.width + 10, kHeight + 10);
    RefPtr<StepSlider> slider = MakeWidget<StepSlider>(canvas, 5, 5, c.width, kHeight, uint8_t{1});
    slider->SetRange(c.min, c.max);
    slider->SetStep(c.step);
    EXPECT_GE(slider->step, 1);
    EXPECT_GE(slider->step_pixels, 1);
    EXPECT_GE(slider->tick_spacing, 1);
    slider->SetEditing(1);
    slider->focused = 1;
    for (int i = 0; i < 3; ++i) {
      slider->OnKeyRight(1);
      slider->OnKeyLeft(1);
      slider->OnKeyDown(1);
      slider->OnKeyUp(1);
    }
    DrawClipped(*slider, 1);
    DrawClipped(*slider, 0);
    EXPECT_FALSE(canvas.Untouched());
  }
}

}  // namespace
