// Callout boxes: placement beside the anchor at the four screen edges, the
// look of the box, and the cases that draw nothing.

#include <gtest/gtest.h>

#include <climits>

#include "graphics/callout.h"
#include "graphics/chart_label_fonts.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/font.h"

namespace {

constexpr uint32_t P(int x, int y) { return PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

// A grey the callout's colours (frame and text black, fill white in the
// normal scheme) do not use.
constexpr uint8_t kBackground = 3;

struct Box {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  bool empty() const { return x1 > x2; }
};

struct Screen {
  Screen() {
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    EXPECT_EQ(CreateSurface(&size, 0, &kind, &surface), 0);
    port.Attach(&surface);
    surface->FillRect(0, 0, 479, 479, kBackground);
  }
  // The box drawn: every pixel that is not the background.
  Box Drawn() const {
    Box box;
    const Bitmap4& t = surface->target();
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 480; ++x) {
        if (t.PixelAt(x, y) == kBackground) continue;
        box.x1 = std::min(box.x1, x);
        box.y1 = std::min(box.y1, y);
        box.x2 = std::max(box.x2, x);
        box.y2 = std::max(box.y2, y);
      }
    }
    return box;
  }
  SurfaceHandle surface;
  GraphicsPort port;
};

// The box of a text in font 12: its wrapped size plus 3 pixels all round.
TextSize BoxSize(const char* text) {
  TextSize size;
  FontAt(12)->WrapText(String(text), 234, &size);
  return TextSize{static_cast<int16_t>(size.width + 6), static_cast<int16_t>(size.height + 6)};
}

const char* kHelp = "Sets the depth range";

TEST(DrawTextBox, RightOfAndAboveTheAnchor) {
  Screen s;
  ASSERT_TRUE(DrawTextBox(s.port, String(kHelp), P(100, 200), P(150, 220), 12));
  TextSize size = BoxSize(kHelp);
  Box box = s.Drawn();
  EXPECT_EQ(box.x1, 151);
  EXPECT_EQ(box.x2, 151 + size.width - 1);
  EXPECT_EQ(box.y2, 199);
  EXPECT_EQ(box.y1, 200 - size.height);
}

TEST(DrawTextBox, AtTheRightEdgeFlushWithItStillAbove) {
  Screen s;
  ASSERT_TRUE(DrawTextBox(s.port, String(kHelp), P(400, 200), P(479, 220), 12));
  Box box = s.Drawn();
  EXPECT_EQ(box.x2, 479);
  EXPECT_EQ(box.x1, 480 - BoxSize(kHelp).width);
  EXPECT_EQ(box.y2, 199);
}

TEST(DrawTextBox, InTheTopRowsBelowTheAnchorAndNowhereWhenNeitherFits) {
  Screen s;
  ASSERT_TRUE(DrawTextBox(s.port, String(kHelp), P(10, 5), P(60, 20), 12));
  Box box = s.Drawn();
  EXPECT_EQ(box.y1, 21);
  EXPECT_EQ(box.x1, 61);
  Screen tall;
  EXPECT_FALSE(DrawTextBox(tall.port, String(kHelp), P(10, 5), P(60, 470), 12));
  EXPECT_TRUE(tall.Drawn().empty());
}

TEST(DrawTextBox, AtTheLeftAndBottomEdges) {
  Screen s;
  // Left edge: the box goes right of the anchor as always.
  ASSERT_TRUE(DrawTextBox(s.port, String(kHelp), P(0, 300), P(0, 330), 12));
  EXPECT_EQ(s.Drawn().x1, 1);
  // Bottom edge: above the anchor.
  Screen b;
  ASSERT_TRUE(DrawTextBox(b.port, String(kHelp), P(200, 460), P(220, 479), 12));
  EXPECT_EQ(b.Drawn().y2, 459);
  // An anchor as wide as the screen leaves the box no room on the right:
  // it is moved left over the anchor, not off the screen.
  Screen w;
  ASSERT_TRUE(DrawTextBox(w.port, String(kHelp), P(0, 300), P(479, 330), 12));
  EXPECT_EQ(w.Drawn().x2, 479);
}

TEST(DrawTextBox, ColoursFrameTextAndWhatIsLeftAfterwards) {
  Screen s;
  ASSERT_TRUE(DrawTextBox(s.port, String(kHelp), P(100, 200), P(150, 220), 12));
  DisplayManager& display = TheDisplay();
  const Bitmap4& t = s.surface->target();
  Box box = s.Drawn();
  EXPECT_EQ(t.PixelAt(box.x1, box.y1), display.GreyOfLogical(12));     // frame
  EXPECT_EQ(t.PixelAt(box.x1 + 1, box.y1 + 1), display.GreyOfLogical(11));  // fill
  EXPECT_EQ(s.surface->colour(kSlotText), display.GreyOfLogical(7));
  EXPECT_EQ(s.surface->colour(kSlotFill), display.GreyOfLogical(6));
  // The clip rectangle stays on the box.
  EXPECT_EQ(s.surface->clip().x1, box.x1);
  EXPECT_EQ(s.surface->clip().y2, box.y2);
}

TEST(DrawTextBox, EmptyTextBadAnchorOrNoSurface) {
  Screen s;
  EXPECT_TRUE(DrawTextBox(s.port, String(""), P(10, 10), P(20, 20), 12));
  EXPECT_FALSE(DrawTextBox(s.port, String(kHelp), P(20, 10), P(10, 20), 12));   // x1 > x2
  EXPECT_FALSE(DrawTextBox(s.port, String(kHelp), P(10, 10), P(480, 20), 12));  // off the screen
  EXPECT_FALSE(DrawTextBox(s.port, String(kHelp), P(10, 100), P(20, 120), 28));  // no such font
  EXPECT_TRUE(s.Drawn().empty());
  GraphicsPort unbound;
  EXPECT_FALSE(DrawTextBox(unbound, String(kHelp), P(10, 100), P(20, 120), 12));
  EXPECT_TRUE(DrawTextBoxAtPoint(unbound, String(""), P(10, 10)));
  EXPECT_FALSE(DrawTextBoxAtPoint(unbound, String(kHelp), P(10, 10)));
}

TEST(DrawTextBox, LongTextIsWrappedAt234Pixels) {
  Screen s;
  const char* text = "Shows the water temperature graph of the last hours beside the sonar chart";
  ASSERT_TRUE(DrawTextBox(s.port, String(text), P(10, 300), P(20, 320), 12));
  Box box = s.Drawn();
  EXPECT_LE(box.x2 - box.x1 + 1, 234 + 6);
  EXPECT_EQ(box.y2 - box.y1 + 1, BoxSize(text).height);
  EXPECT_GT(BoxSize(text).height, 23 + 6);
}

TEST(DrawTextBoxInRange, ReportsWhereTheBoxWent) {
  Screen s;
  uint32_t at = 0;
  ASSERT_TRUE(DrawTextBoxInRange(s.port, String(kHelp), P(100, 200), P(150, 220), &at));
  EXPECT_EQ(at, P(151, 200 - BoxSize(kHelp).height));
}

TEST(DrawTextBoxAtPoint, CentredBelowThePointShiftedOffTheLeftAndBottomEdges) {
  TextSize size = BoxSize(kHelp);
  Screen middle;
  ASSERT_TRUE(DrawTextBoxAtPoint(middle.port, String(kHelp), P(240, 100)));
  EXPECT_EQ(middle.Drawn().x1, 240 - size.width / 2);
  EXPECT_EQ(middle.Drawn().y1, 100);
  Screen left;
  ASSERT_TRUE(DrawTextBoxAtPoint(left.port, String(kHelp), P(5, 100)));
  EXPECT_EQ(left.Drawn().x1, 0);
  Screen bottom;
  ASSERT_TRUE(DrawTextBoxAtPoint(bottom.port, String(kHelp), P(240, 475)));
  EXPECT_EQ(bottom.Drawn().y2, 479);
  EXPECT_EQ(bottom.Drawn().y1, 480 - size.height);
  // Past the right edge the box is cut there.
  Screen right;
  ASSERT_TRUE(DrawTextBoxAtPoint(right.port, String(kHelp), P(478, 100)));
  EXPECT_EQ(right.Drawn().x2, 479);
}

TEST(ChartLabelFonts, DescriptorsAsListedWithTheirGlyphTables) {
  struct Row {
    int32_t font;
    const char* name;
    uint32_t w, h, record, row_bytes;
    int first, last;
    uint32_t extra;
  };
  const Row rows[] = {
      {kChartLabel03x05, "ChartLabel03x05", 4, 6, 25, 4, 0, 255, 6},
      {kChartLabel10x18, "ChartLabel10x18", 10, 18, 145, 8, 0, 127, 4},
      {kChartLabel12x21, "ChartLabel12x21", 12, 21, 169, 8, 32, 127, 7},
      {kChartLabel36x45, "ChartLabel36x45", 36, 45, 901, 20, 32, 127, 13},
  };
  for (const Row& r : rows) {
    ChartLabelFontDescriptor d;
    ASSERT_EQ(FillChartLabelFont(r.font, &d), 0);
    EXPECT_STREQ(d.name, r.name);
    EXPECT_EQ(d.cell_width, r.w);
    EXPECT_EQ(d.cell_height, r.h);
    EXPECT_EQ(d.record_size, r.record);
    EXPECT_EQ(d.record_size, d.row_bytes * d.cell_height + 1);
    EXPECT_EQ(d.row_bytes, r.row_bytes);
    EXPECT_EQ(d.first_code, r.first);
    EXPECT_EQ(d.last_code, r.last);
    EXPECT_EQ(d.extra, r.extra);
    ASSERT_NE(d.glyphs, nullptr);
    // 'A' has ink and the cell's advance; a control code (where the table
    // has one) has neither.
    const uint8_t* a = d.glyphs + ('A' - d.first_code) * d.record_size;
    int ink = 0;
    for (uint32_t i = 0; i + 1 < d.record_size; ++i) ink += a[i] != 0;
    EXPECT_GT(ink, 3) << r.name;
    EXPECT_EQ(a[d.record_size - 1], r.w);
    if (d.first_code == 0) {
      EXPECT_EQ(d.glyphs[1 * d.record_size + d.record_size - 1], 0);
    }
  }
  EXPECT_EQ(FillChartLabelFont(0, nullptr), 1);
  ChartLabelFontDescriptor d;
  EXPECT_EQ(FillChartLabelFont(12, &d), 1);
}

}  // namespace
