// The progress bar: its setters keeping limits and marks apart, the caption
// and value text, the fill bar's stretches, the LED blocks and the slider's
// thumb in every direction, and bars too small for their looks.

#include <gtest/gtest.h>

#include <string>

#include "graphics/display_manager.h"
#include "graphics/text_draw.h"
#include "widgets/progress_bar.h"
#include "widgets/rect_clip.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

uint8_t GreyOf(int32_t logical) { return TheDisplay().GreyOfLogical(logical); }

char PicChar(uint8_t grey) { return grey == 0 ? '.' : "0123456789ABCDEF"[grey]; }

// The pixels of one row from x1 to x2.
std::string Row(const WidgetCanvas& canvas, int y, int x1, int x2) {
  std::string row;
  for (int x = x1; x <= x2; ++x) row += PicChar(canvas.port.context()->target().PixelAt(x, y));
  return row;
}

std::string Column(const WidgetCanvas& canvas, int x, int y1, int y2) {
  std::string column;
  for (int y = y1; y <= y2; ++y) column += PicChar(canvas.port.context()->target().PixelAt(x, y));
  return column;
}

TEST(ProgressBar, Defaults) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 100, 30);
  EXPECT_EQ(bar->GetKind(), kKindProgressBar);
  EXPECT_EQ(bar->font, 12);
  EXPECT_EQ(bar->lower_mark, 100);
  EXPECT_EQ(bar->upper_mark, 100);
  EXPECT_EQ(bar->minimum, 0);
  EXPECT_EQ(bar->maximum, 100);
  EXPECT_EQ(bar->unit_text.Compare(String("%")), 0);
  EXPECT_EQ(bar->show_value, 1);
  EXPECT_EQ(bar->bar_colour, 10u);
  EXPECT_EQ(bar->well_colour, 1u);
  EXPECT_EQ(bar->led_count, 20);
  EXPECT_EQ(FindWidgetKind(kKindProgressBar)->make(Point{}, PackSize(50, 30), canvas.port, 0)->GetKind(),
            kKindProgressBar);
}

TEST(ProgressBar, LimitsAndValue) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 100, 30);
  bar->SetMin(100);
  EXPECT_EQ(bar->minimum, 99);
  bar->SetMax(5);
  EXPECT_EQ(bar->maximum, 100);
  bar->SetMin(0);
  bar->SetMax(3);
  bar->SetValue(1);
  EXPECT_EQ(bar->percent, 33);
  bar->SetValue(7);
  EXPECT_EQ(bar->value, 3);
  EXPECT_EQ(bar->percent, 100);
  bar->SetValue(-4);
  EXPECT_EQ(bar->value, 0);
  EXPECT_EQ(bar->percent, 0);
  // The widest range: the share is worked in double precision.
  bar->SetMin(INT32_MIN);
  bar->SetMax(INT32_MAX);
  bar->SetValue(-1);
  EXPECT_EQ(bar->percent, 49);
  // Setting the limits leaves the percentage as it was.
  bar->SetMax(10);
  EXPECT_EQ(bar->percent, 49);
}

TEST(ProgressBar, MarksStayApart) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ProgressBar> fresh = MakeWidget<ProgressBar>(canvas, 0, 0, 100, 30);
  EXPECT_EQ(fresh->SetThreshold(1, 50), 101) << "at or below the lower mark of 100";
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 100, 30);
  EXPECT_EQ(bar->SetThreshold(0, 10), 10);
  EXPECT_EQ(bar->SetThreshold(1, 50), 50);
  EXPECT_EQ(bar->SetThreshold(0, 80), 49);
  EXPECT_EQ(bar->lower_mark, 49);
  EXPECT_EQ(bar->SetThreshold(1, 49), 50);
  EXPECT_EQ(bar->SetThreshold(2, 5), 0);
  EXPECT_EQ(bar->lower_mark, 49);
  EXPECT_EQ(bar->upper_mark, 50);
}

TEST(ProgressBar, RectClip) {
  Rect inside{3, 4, 10, 12};
  EXPECT_TRUE(ClipRect(&inside, Point{0, 0}, Point{479, 479}));
  EXPECT_EQ(inside.x2, 10);
  Rect across{-5, 470, 20, 490};
  EXPECT_TRUE(ClipRect(&across, Point{0, 0}, Point{479, 479}));
  EXPECT_EQ(across.x1, 0);
  EXPECT_EQ(across.y2, 479);
  Rect off{500, 10, 520, 20};
  EXPECT_FALSE(ClipRect(&off, Point{0, 0}, Point{479, 479}));
  EXPECT_EQ(off.x2, off.x1);
  Rect upside_down{10, 20, 30, 5};
  EXPECT_FALSE(ClipRect(&upside_down, Point{0, 0}, Point{479, 479}));
  EXPECT_EQ(upside_down.y2, 20);
}

// Text is drawn only with a caption: without one a bar with and without
// `show_value` looks the same; with one, 42 shows as "42%" at the bar's
// centre.
TEST(ProgressBar, ValueTextOnlyWithACaption) {
  WidgetCanvas shown(120, 60);
  WidgetCanvas hidden(120, 60);
  RefPtr<ProgressBar> a = MakeWidget<ProgressBar>(shown, 0, 0, 120, 40);
  RefPtr<ProgressBar> b = MakeWidget<ProgressBar>(hidden, 0, 0, 120, 40);
  b->show_value = 0;
  for (ProgressBar* bar : {a.get(), b.get()}) {
    bar->SetValue(42);
    DrawClipped(*bar, 1);
  }
  EXPECT_EQ(shown.Picture(), hidden.Picture());

  WidgetCanvas with_text(120, 60);
  WidgetCanvas expected(120, 60);
  RefPtr<ProgressBar> c = MakeWidget<ProgressBar>(with_text, 0, 0, 120, 60);
  RefPtr<ProgressBar> d = MakeWidget<ProgressBar>(expected, 0, 0, 120, 60);
  d->show_value = 0;
  for (ProgressBar* bar : {c.get(), d.get()}) {
    bar->SetCaption(String("Load"));
    bar->SetValue(42);
    DrawClipped(*bar, 1);
  }
  EXPECT_NE(with_text.Picture(), expected.Picture());
  expected.port.SetFont(d->font);
  expected.port.SetColour(kSlotText, 7);
  expected.port.SetColour(kSlotHalo, 8);
  expected.port.DrawText(d->bar.x1 + (d->bar.x2 - d->bar.x1) / 2, d->bar.y1 + (d->bar.y2 - d->bar.y1) / 2,
                         String("42%"), kTextHalo | kTextCapMiddle | kTextCentreX);
  EXPECT_EQ(with_text.Picture(), expected.Picture());
}

TEST(ProgressBar, WideCaptionWidensTheBarForGood) {
  WidgetCanvas canvas(200, 60);
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 4, 0, 190, 50);
  bar->SetCaption(String("Battery voltage"));
  bar->SetRect(Point{4, 0}, Point{43, 49});  // narrowed below its caption
  ASSERT_GT(bar->text_width, 40);
  DrawClipped(*bar, 1);
  EXPECT_EQ(bar->width, bar->text_width);
  EXPECT_EQ(bar->x2, 4 + bar->text_width - 1);
  EXPECT_EQ(bar->caption_space, bar->text_height + 2);
  bar->SetCaption(String(""));
  DrawClipped(*bar, 1);
  EXPECT_GT(bar->width, 40);
  EXPECT_EQ(bar->caption_space, 0);
}

// A fill bar 20 pixels long: the bar's colour up to the first band drawn,
// the bands above their marks; neighbouring stretches share a pixel, which
// the later one takes.
TEST(ProgressBar, FillBarStretches) {
  struct Case {
    const char* name;
    uint8_t lower_on, upper_on;
    int16_t lower, upper;
    int32_t value;
    const char* row;  // bar.x1 - 1 .. bar.x2 + 1; B bar, F lower band, . upper band, 4 well
  };
  const Case cases[] = {
      // length 20, L 18, upper offset 16: the bar to 16, the upper band 16..18.
      {"upper band only", 0, 1, 10, 80, 90, "?BBBBBBBBBBBBBBBBB..44?"},
      // lower offset 10: the bar to 10, the lower band 10..16, the upper 16..18.
      {"both bands", 1, 1, 50, 80, 90, "?BBBBBBBBBBBFFFFFF..44?"},
      {"below the lower mark", 1, 1, 50, 80, 40, "?BBBBBBBBB444444444444?"},
      {"lower band only", 1, 0, 50, 80, 90, "?BBBBBBBBBBBFFFFFFFF44?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetCanvas canvas(39, 20);
    RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 39, 20);
    bar->bar_colour = 3;   // grey 11
    bar->well_colour = 4;  // grey 4
    bar->SetThreshold(0, c.lower);
    bar->SetThreshold(1, c.upper);
    bar->lower_band_on = c.lower_on;
    bar->upper_band_on = c.upper_on;
    bar->SetValue(c.value);
    DrawClipped(*bar, 1);
    ASSERT_EQ(bar->bar.x2 - bar->bar.x1, 20);
    std::string row = Row(canvas, bar->bar.y1, bar->bar.x1 - 1, bar->bar.x2 + 1);
    row.front() = '?';
    row.back() = '?';
    EXPECT_EQ(row, c.row);
  }
  ASSERT_EQ(GreyOf(3), 11);
  ASSERT_EQ(GreyOf(11), 15);
  ASSERT_EQ(GreyOf(43), 0);
  ASSERT_EQ(GreyOf(4), 4);
}

TEST(ProgressBar, FillBarGrowsInItsDirection) {
  for (uint32_t orientation : {ProgressBar::kBottomToTop, ProgressBar::kTopToBottom}) {
    WidgetCanvas canvas(20, 39);
    RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 20, 39);
    bar->orientation = orientation;
    bar->bar_colour = 3;
    bar->well_colour = 4;
    bar->SetValue(25);  // 5 of 20
    DrawClipped(*bar, 1);
    const std::string column = Column(canvas, bar->bar.x1, bar->bar.y1, bar->bar.y2);
    EXPECT_EQ(column, orientation == ProgressBar::kBottomToTop ? "444444444444444BBBBBB" : "BBBBBB444444444444444");
  }
}

int CountRuns(const std::string& row, char c) {
  int runs = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] == c && (i == 0 || row[i - 1] != c)) ++runs;
  }
  return runs;
}

TEST(ProgressBar, LedBlocks) {
  for (int32_t value : {100, 45}) {
    WidgetCanvas canvas(219, 30);
    RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 219, 30);
    bar->SetBarStyle(ProgressBar::kLedBar);
    bar->bar_colour = 3;
    bar->well_colour = 4;
    bar->SetValue(value);
    DrawClipped(*bar, 1);
    ASSERT_EQ(bar->bar.x2 - bar->bar.x1, 200);
    const int y = bar->bar.y1 + (bar->bar.y2 - bar->bar.y1) / 2;
    const std::string row = Row(canvas, y, bar->bar.x1, bar->bar.x2);
    EXPECT_EQ(CountRuns(row, 'B'), value == 100 ? 20 : 9) << value;
    EXPECT_EQ(row.substr(0, 14), "444BBBBBBBB44B") << "blocks of 8 pixels every 10";
  }
}

TEST(ProgressBar, LedBlocksChangeColourAtTheMarks) {
  WidgetCanvas canvas(219, 30);
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 219, 30);
  bar->SetBarStyle(ProgressBar::kLedBar);
  bar->bar_colour = 3;
  bar->well_colour = 4;
  bar->SetThreshold(0, 50);
  bar->SetThreshold(1, 80);
  bar->lower_band_on = 1;
  bar->upper_band_on = 1;
  bar->SetValue(100);
  DrawClipped(*bar, 1);
  const std::string row = Row(canvas, bar->bar.y1 + 5, bar->bar.x1, bar->bar.x2);
  // Blocks start at 3 + 10 k: up to 50 % the bar's colour, then the lower
  // band up to 80 %, then the upper band.
  EXPECT_EQ(CountRuns(row, 'B'), 10);
  EXPECT_EQ(CountRuns(row, 'F'), 6);
  EXPECT_EQ(CountRuns(row, '.'), 4);
}

TEST(ProgressBar, BarsTooSmallForTheirLooksDraw) {
  for (int16_t count : {int16_t{0}, int16_t{-3}, int16_t{20}, int16_t{1}}) {
    for (int length : {10, 19, 60}) {
      for (uint32_t look : {0u, 1u, 2u, 7u}) {
        for (uint32_t orientation : {0u, 1u, 2u, 9u}) {
          WidgetCanvas canvas(70, 70);
          RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 2, 2, length, length);
          bar->led_count = count;
          bar->SetBarStyle(look);
          bar->orientation = orientation;
          bar->SetValue(100);
          DrawClipped(*bar, 1);
          // A thumb longer than its bar may stand out of it.
          const Rect box = canvas.DrawnBox();
          if (look != 2u && box.x1 <= box.x2) {
            EXPECT_GE(box.x1, 2);
            EXPECT_LE(box.x2, 2 + length - 1);
          }
        }
      }
    }
  }
}

// The thumb's extent along the bar: the first and last pixel, on the bar's
// middle line, that is not the well.
std::pair<int, int> ThumbExtent(const std::string& line) {
  const size_t first = line.find_first_not_of('4');
  const size_t last = line.find_last_not_of('4');
  return {static_cast<int>(first), static_cast<int>(last)};
}

TEST(ProgressBar, SliderThumbTravelsTheWholeBar) {
  for (uint32_t orientation : {0u, 1u, 2u}) {
    for (int32_t value : {0, 100}) {
      SCOPED_TRACE(std::to_string(orientation) + " at " + std::to_string(value));
      const bool across = orientation == 0;
      const int w = across ? 120 : 40;
      const int h = across ? 40 : 120;
      WidgetCanvas canvas(w, h);
      RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, w, h);
      bar->SetBarStyle(ProgressBar::kSliderBar);
      bar->orientation = orientation;
      bar->well_colour = 4;
      bar->SetValue(value);
      DrawClipped(*bar, 1);
      const Rect& b = bar->bar;
      const std::string line = across ? Row(canvas, b.y1 + (b.y2 - b.y1) / 2, b.x1, b.x2)
                                      : Column(canvas, b.x1 + (b.x2 - b.x1) / 2, b.y1, b.y2);
      const auto [first, last] = ThumbExtent(line);
      const int length = static_cast<int>(line.size()) - 1;
      // The bar's start is its left, bottom or top end.
      const bool at_start = value == 0;
      const bool start_is_first = orientation != 1;
      if (at_start == start_is_first) {
        EXPECT_EQ(first, 0);
        EXPECT_EQ(last, 10);
      } else {
        EXPECT_EQ(last, length);
        EXPECT_EQ(first, length - 10);
      }
    }
  }
}

// With a caption the thumb is the text height + 6 = 25 pixels, half 12: at
// 100 % it stops one pixel short of the end.
TEST(ProgressBar, OddThumbStopsOnePixelShort) {
  WidgetCanvas canvas(160, 100);
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 160, 100);
  bar->SetCaption(String("Trim"));
  ASSERT_EQ(bar->text_height, 19);
  bar->SetBarStyle(ProgressBar::kSliderBar);
  bar->well_colour = 4;
  for (int32_t value : {0, 100}) {
    bar->SetValue(value);
    DrawClipped(*bar, 1);
    const Rect& b = bar->bar;
    // A row between the ticks and the value text.
    const auto [first, last] = ThumbExtent(Row(canvas, b.y1 + 10, b.x1, b.x2));
    if (value == 0) {
      EXPECT_EQ(first, 0);
      EXPECT_EQ(last, 24);
    } else {
      EXPECT_EQ(last, b.x2 - b.x1 - 1);
      EXPECT_EQ(first, b.x2 - b.x1 - 25);
    }
  }
}

TEST(ProgressBar, DrawAtMovesTheBarAndLeavesTheClipOnIt) {
  WidgetCanvas canvas(200, 100);
  RefPtr<ProgressBar> bar = MakeWidget<ProgressBar>(canvas, 0, 0, 60, 30);
  bar->SetValue(50);
  const Point at{100, 50};
  bar->DrawAt(1, &at);
  EXPECT_EQ(bar->x1, 100);
  EXPECT_EQ(bar->y2, 79);
  const Rect box = canvas.DrawnBox();
  EXPECT_GE(box.x1, 100);
  EXPECT_GE(box.y1, 50);
  EXPECT_LE(box.x2, 159);
  EXPECT_LE(box.y2, 79);
  const Rect& clip = canvas.port.context()->clip();
  EXPECT_EQ(clip.x1, 100);
  EXPECT_EQ(clip.x2, 158);
  EXPECT_EQ(clip.y2, 78);
}

}  // namespace
