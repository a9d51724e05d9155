// The chart frames' overlays on a fresh sonar with the live data hub's full
// charts, drawn on a 480 x 480 surface: each overlay called on its own over a
// plain background, where its pixels can be told apart, and whole frames of
// the panes after simulated pings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/rounding.h"
#include "foundation/string.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/drawing_context.h"
#include "graphics/font.h"
#include "graphics/text_api.h"
#include "kernel/mutex.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "graphics/sheet_fixture.h"
#include "sonar/sonar_chart_pane.h"
#include "sonar/sonar_fixture.h"
#include "sonar/sonar_mails.h"
#include "text/sonar_pane_texts.h"
#include "ui/sonar_layout.h"
#include "widgets/standard_colours.h"

namespace sonar_test {
namespace {

constexpr uint32_t kRussian = 7;
constexpr int kBackground = 6;  // what the tests clear the surface to

// The overlays called directly.
class OverlayPane : public SonarChartPane {
 public:
  using SonarChartPane::SonarChartPane;
  using SonarChartPane::DrawAmplitudeScope;
  using SonarChartPane::DrawChartCaptions;
  using SonarChartPane::DrawDepthCursor;
  using SonarChartPane::DrawDepthScale;
  using SonarChartPane::DrawZoneAlarmBar;
  using SonarChartPane::DrawZoomBar;

  // The whole pane as one frame at level z.
  Frame Whole(int16_t z) const {
    Frame f;
    f.x = x;
    f.y = y;
    f.w = w;
    f.h = h;
    f.zoom = z;
    f.zoom_label = 1;
    f.frequency_label = 1;
    return f;
  }
};

class SonarChartOverlaysTest : public SonarFixture {
 protected:
  SonarChartOverlaysTest() {
    product_identity_testing::UseBaseName("SF420");
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    EXPECT_EQ(CreateSurface(&size, 1, &kind, &surface_), 0);
    port_ = MakeRef<GraphicsPort>();
    port_->Attach(&surface_);
    SetStandardColours(*port_);
  }

  LiveData& Live() { return EventGenerator::Instance().Live(); }
  // The hub's two full charts, which the panes' views show.
  void StartHub() { Live().SubscribeSonar(hub_.Address()); }

  RefPtr<OverlayPane> Open(uint32_t pane_id, uint32_t language = 0, int w = 480) {
    const uint32_t key[2] = {0, pane_id};
    static constexpr MailboxAddress kOwner{0, 0};
    PageArguments a{key, PackSize(0, 0), PackSize(w, 480), &kOwner, &mutex_, port_, &SonarLayout::Active(), language,
                    nullptr};
    RefPtr<OverlayPane> pane = MakeRef<OverlayPane>(a);
    pane->HandleEvent(kEventOpen, 0, 0);
    return pane;
  }

  static void StoreView(uint16_t zoom, uint16_t row1, uint16_t row2, uint8_t cursor = 0, uint16_t cursor_row = 0) {
    SonarChartView view;
    view.zoomLevel = zoom;
    view.firstRow[1] = row1;
    view.firstRow[2] = row2;
    view.cursorShown = cursor;
    view.cursorRow = cursor_row;
    SonarChartRecords::SaveViewSettings(kNoMailbox, 0, &view);
  }
  static void StoreFlags(uint16_t flags) {
    ChartDisplayOptions options;
    options.flags = flags;
    SonarChartRecords::SaveDisplayOptions(kNoMailbox, 0, &options);
  }
  void SetAutoRange(uint8_t on) {
    SonarChartSettings chart;
    sonar().GetChartSettings(0, &chart);
    chart.autoRange = on;
    sonar().SetChartSettings(0, chart);
  }
  void SetZone(float upper, float lower) {
    SonarAlarmSettings alarms;
    {
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      alarms = Live().AlarmSettings();
    }
    alarms.zoneUpper = upper;
    alarms.zoneLower = lower;
    Live().SetSonarAlarmSettings(alarms);
  }

  void Clear() {
    port_->SaveState();
    const Rect screen{0, 0, 479, 479};
    port_->SetClipRect(&screen);
    port_->SetColour(kSlotFill, kBackground);
    port_->DrawBox(0, 0, 479, 479, 0);
    port_->RestoreState();
  }
  // Runs the port's state around one overlay call, as Draw does.
  template <class F>
  void Drawn(F f) {
    Clear();
    port_->SaveState();
    f();
    port_->RestoreState();
  }

  uint8_t Grey(int logical) {
    port_->SaveState();
    port_->SetColour(kSlotPen, logical);
    const uint8_t grey = port_->context()->colour(kSlotPen);
    port_->RestoreState();
    return grey;
  }
  uint8_t Pixel(int x, int y) const { return surface_->target().PixelAt(x, y); }
  // Pixels of the rectangle (inclusive) that are not the background.
  int Marked(int x1, int y1, int x2, int y2) {
    const uint8_t background = Grey(kBackground);
    int n = 0;
    for (int y = std::max(0, y1); y <= std::min(479, y2); ++y) {
      for (int x = std::max(0, x1); x <= std::min(479, x2); ++x) n += Pixel(x, y) != background;
    }
    return n;
  }
  std::vector<uint8_t> Block(int x1, int y1, int x2, int y2) const {
    std::vector<uint8_t> pixels;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }

  static int Width(int32_t font, const String& text) {
    TextSize size;
    MeasureText(&font, text, &size);
    return size.width;
  }
  static int LineHeight() {
    int32_t font = 20;
    uint16_t height = 0, descent = 0, size_class = 0, halo = 0;
    GetFontMetrics(&font, &height, &descent, &size_class, &halo);
    return height + 2;
  }

  SurfaceHandle surface_;
  RefPtr<GraphicsPort> port_;
  Mutex mutex_;
  Recorder hub_;
};

TEST_F(SonarChartOverlaysTest, RangeLabels) {
  struct Case {
    bool top;
    float value;
    const char* text;
  } const cases[] = {
      {true, 0.0f, "0"},      {false, 150.5f, "151"}, {false, 33.3f, "33.3"}, {true, 2.95f, "3"},
      {true, 2.8f, "2.8"},    {false, 100.4f, "100"}, {true, 12.34f, "12.3"}, {false, 5.5f, " 5.5"},
      {false, 59.96f, "60"},  {true, -0.5f, "-0.5"},
  };
  for (const Case& c : cases) {
    const String text = c.top ? SonarChartPane::TopRangeLabel(c.value) : SonarChartPane::BottomRangeLabel(c.value);
    EXPECT_TRUE(text == c.text) << (c.top ? "top " : "bottom ") << c.value;
  }
}

// 0..100 ft on 447 rows: a wanted step of 12.3 takes major 20, minor 5.
TEST_F(SonarChartOverlaysTest, TheScaleMarksAtLevelZeroAndAtLevelTwo) {
  StartHub();
  SetAutoRange(0);
  struct Case {
    uint16_t zoom, row2;
    std::vector<int> ticks;  // frame rows
    std::vector<int> labels;
    std::vector<float> values;
  } const cases[] = {
      // Every 5 ft from 5 to 95 but the majors, rows 16 + round(v x 4.47).
      {0, 0,
       {38, 61, 83, 128, 150, 172, 217, 240, 262, 307, 329, 351, 396, 418, 441},
       {105, 195, 284, 374},
       {20.0f, 40.0f, 60.0f, 80.0f}},
      // Level 2, first row 500: Tv = 27.964, Sv = 25 -> major 5, minor 1;
      // rows 16 + round((v - 27.964) x 17.88) up to the frame's height.
      {2, 500,
       {-1, 17, 35, 70, 88, 106, 124, 160, 178, 195, 213, 249, 267, 285, 303, 338, 356, 374, 392, 428, 446, 464},
       {-37, 52, 142, 231, 321, 410},
       {25.0f, 30.0f, 35.0f, 40.0f, 45.0f, 50.0f}},
  };
  for (const Case& c : cases) {
    StoreView(c.zoom, 0, c.row2);
    RefPtr<OverlayPane> pane = Open(1001);
    ASSERT_TRUE(pane->ChartReady());
    ASSERT_EQ(pane->ChartHeight(), 447);
    ASSERT_NEAR(pane->ScaleBottom(), 100.0f, 1e-3);
    SonarChartPane::ScaleMark marks[64];
    int n = pane->DepthScaleMarks(c.zoom, 480, false, marks, 64);
    std::vector<int> rows;
    for (int i = 0; i < n; ++i) rows.push_back(marks[i].row);
    EXPECT_EQ(rows, c.ticks) << "level " << c.zoom;
    n = pane->DepthScaleMarks(c.zoom, 480, true, marks, 64);
    rows.clear();
    std::vector<float> values;
    for (int i = 0; i < n; ++i) {
      rows.push_back(marks[i].row);
      values.push_back(RoundFloatToInt(marks[i].value));
    }
    EXPECT_EQ(rows, c.labels) << "level " << c.zoom;
    EXPECT_EQ(values, c.values) << "level " << c.zoom;
    pane->Close();
  }
}

TEST_F(SonarChartOverlaysTest, TheScaleDrawsItsLinesTicksAndLabels) {
  StartHub();
  SetAutoRange(0);
  RefPtr<OverlayPane> pane = Open(1001);
  const int sx = 440;
  Drawn([&] { pane->DrawDepthScale(pane->Whole(0), sx, 23, 21); });
  // The three lines; between the labels the middle one is the span line.
  EXPECT_EQ(Pixel(sx - 1, 300), Grey(8));
  EXPECT_EQ(Pixel(sx + 1, 300), Grey(8));
  EXPECT_EQ(Pixel(sx, 300), Grey(7));
  // Minor ticks at 5 and 10 ft (rows 38 and 61: the image's dark middle row
  // one lower), none between them.
  EXPECT_EQ(Pixel(sx + 4, 39), Grey(7));
  EXPECT_EQ(Pixel(sx + 4, 62), Grey(7));
  EXPECT_EQ(Pixel(sx + 4, 50), Grey(kBackground));
  // The labels: "0" at row 16, "100" at row 463, "20" at row 105.
  EXPECT_GT(Marked(sx - 8, 10, sx - 2, 22), 0);
  EXPECT_GT(Marked(sx - 12, 457, sx - 2, 469), 0);
  EXPECT_GT(Marked(sx - 8, 100, sx - 2, 110), 0);
  pane->Close();
}

// The zone bar over R = 477: background colour 6, the zone's box of colour 35
// and "ALARM" one letter per line, inside, above or below the box.
TEST_F(SonarChartOverlaysTest, TheZoneAlarmBar) {
  const int r = 477;
  const int left = r - Width(20, String("0")) - 12;
  // Without a chart: the right edge back, nothing drawn.
  RefPtr<OverlayPane> unbound = Open(1001);
  ASSERT_FALSE(unbound->ChartReady());
  int returned = 0;
  Drawn([&] { returned = unbound->DrawZoneAlarmBar(unbound->Whole(0), r); });
  EXPECT_EQ(returned, r);
  EXPECT_EQ(Marked(0, 0, 479, 479), 0);
  unbound->Close();
  StartHub();
  SetAutoRange(0);
  const int line = LineHeight();
  const int letters = 5 * line;
  enum Place { kNoBox, kNoText, kInside, kAbove, kBelow };
  struct Case {
    float upper, lower;
    Place place;
  } const cases[] = {
      {200.0f, 300.0f, kNoBox},  // below the view
      {-30.0f, -10.0f, kNoBox},  // above it
      {52.0f, 52.0f + 2.0f * 100.0f / 447.0f, kNoText},
      {20.0f, 60.0f, kInside},
      {52.0f, 60.0f, kAbove},
      {0.5f, 5.0f, kBelow},  // above would leave the pane's 5 pixel margin
  };
  for (const Case& c : cases) {
    SetZone(c.upper, c.lower);
    RefPtr<OverlayPane> pane = Open(1001);
    pane->Draw();  // reads the zone limits
    int returned = 0;
    Drawn([&] { returned = pane->DrawZoneAlarmBar(pane->Whole(0), r); });
    EXPECT_EQ(returned, left - 1) << c.upper;
    EXPECT_EQ(Marked(0, 0, left - 1, 479), 0) << c.upper << ": nothing left of the bar";
    const int y1 = std::max(0, 16 + RoundFloatToInt(c.upper * 4.47f));
    const int y2 = std::min(479, 16 + RoundFloatToInt(c.upper * 4.47f) + RoundFloatToInt((c.lower - c.upper) * 4.47f));
    int black = 0;
    // Column left + 2: the box alone, left of the letters and their halo.
    for (int y = 0; y < 480; ++y) black += Pixel(left + 2, y) == Grey(35);
    if (c.place == kNoBox || c.place == kNoText) {
      EXPECT_EQ(black, 0) << c.upper;
      EXPECT_EQ(Marked(left, 0, r, 479), 0) << c.upper << ": colour 6 alone";
      pane->Close();
      continue;
    }
    EXPECT_GE(black, y2 - y1 - 1) << c.upper << ": the box";
    EXPECT_LE(black, y2 - y1 + 1) << c.upper << ": the box";
    const int text_x1 = left + 7, text_x2 = left + 7 + Width(20, String("M"));
    const uint8_t white = Grey(5);
    auto letter_rows = [&](int y_from, int y_to) {
      int n = 0;
      for (int y = y_from; y <= y_to; ++y) {
        for (int x = text_x1; x <= text_x2; ++x) n += Pixel(x, y) == white;
      }
      return n;
    };
    switch (c.place) {
      case kInside:
        EXPECT_GT(letter_rows(y1 + 6, y1 + 6 + letters), 0);
        EXPECT_EQ(letter_rows(0, y1 - 1), 0);
        break;
      case kAbove:
        EXPECT_GT(letter_rows(y1 - letters - 3, y1 - 3), 0) << "above the box";
        EXPECT_EQ(letter_rows(y1 + 1, 479), 0);
        break;
      default:
        EXPECT_GT(letter_rows(y2 + 6, y2 + 6 + letters), 0) << "below the box";
        EXPECT_EQ(letter_rows(0, y1 - 1), 0);
        break;
    }
    pane->Close();
  }
}

// The zoom bar at level 0 with zoom max 2: the 2X window (colour 34) and the
// 4X window (a colour-9 frame) nested in it, moved up to end with it.
TEST_F(SonarChartOverlaysTest, TheZoomBarNestsTheFourTimesWindow) {
  StartHub();
  SetAutoRange(0);
  const int r = 477;
  const int left = r - Width(20, String("0")) - 12;
  const int line = LineHeight();
  // At level 0 the level-1 window starts at row 16 + first row[1] / 2 and
  // is H / 2 = 223.5 rows deep, the level-2 window at 16 + first row[2] / 4,
  // 111.75 rows deep.
  struct Case {
    uint16_t row1, row2;
    int a1, b1, a2, b2;
  } const cases[] = {
      {100, 300, 66, 290, 91, 203},
      // Level 2 at the bottom (351..463) moves up to end with level 1.
      {0, 1341, 16, 240, 128, 240},
      {0, 12, 16, 240, 19, 131},
  };
  for (const Case& c : cases) {
    StoreView(0, c.row1, c.row2);
    RefPtr<OverlayPane> pane = Open(1001);
    ASSERT_EQ(pane->ZoomMax(), 2);
    int returned = 0;
    Drawn([&] { returned = pane->DrawZoomBar(pane->Whole(0), r); });
    EXPECT_EQ(returned, left - 1);
    const uint8_t black = Grey(34), white = Grey(9);
    // Column r - 1: the 2X window's inside only.
    EXPECT_EQ(Pixel(r - 1, c.a1 + 2), black) << c.row1;
    EXPECT_EQ(Pixel(r - 1, c.b1 - 2), black) << c.row1;
    EXPECT_EQ(Pixel(r - 1, c.b1 + 2), Grey(kBackground)) << c.row1;
    if (c.a1 > 18) {
      EXPECT_EQ(Pixel(r - 1, c.a1 - 2), Grey(kBackground)) << c.row1;
    }
    // Column left + 3: the 4X window's frame from a2 to b2.
    EXPECT_EQ(Pixel(left + 3, (c.a2 + c.b2) / 2), white) << c.row2;
    EXPECT_EQ(Pixel(left + 3, c.b2), white) << c.row2;
    EXPECT_NE(Pixel(left + 3, c.a2 - 2), white) << c.row2;
    EXPECT_NE(Pixel(left + 3, c.b2 + 2), white) << c.row2;
    // "2" inside at a1 + 6, or above the window's end.
    const bool inside = c.a2 - c.a1 >= 2 * line + 9;
    const int label1 = inside ? c.a1 + 6 : c.b1 - 2 * line - 3;
    int lit = 0;
    for (int y = label1; y < label1 + line; ++y) {
      for (int x = left + 7; x < r - 2; ++x) lit += Pixel(x, y) == Grey(5);
    }
    EXPECT_GT(lit, 0) << c.row1 << "/" << c.row2 << ": the 2X label";
    pane->Close();
  }
}

// Zoom max 2 at level 0 with first row 0: row 17 reads sample 0, row 18
// sample 4; the bar ends at left + inset + (s - lvl) x (width - inset) /
// (255 - lvl).
TEST_F(SonarChartOverlaysTest, TheScopeReadsThePingOfTheChartsRange) {
  StartHub();
  SetAutoRange(0);
  const int left = 400, width = 38, inset = 10;
  auto record = [](float upper, float lower, uint8_t threshold) {
    PingRecord ping;
    ping.range_start = upper;
    ping.range_end = lower;
    ping.gain_threshold = threshold;
    ping.sample_count = 9;  // rows 17, 18, 19: samples 0, 4, 8
    ping.samples = MakeRefArray<uint8_t>(9);
    for (int i = 0; i < 9; ++i) ping.samples[i] = 0;
    ping.samples[0] = 200;
    ping.samples[4] = 120;
    ping.samples[8] = 5;
    ping.channel_code = 0;
    return ping;
  };
  RefPtr<OverlayPane> pane = Open(1001);
  SonarChartSettings defaults;
  sonar().GetChartSettings(0, &defaults);
  const float lower = defaults.lower;
  Live().OnPingRecord(record(0.0f, lower, 10));
  Drawn([&] { pane->DrawAmplitudeScope(pane->Whole(0), left, width, inset); });
  const uint8_t bar = Grey(96), empty = Grey(28);
  const int end17 = left + inset + (200 - 10) * (width - inset) / 245;
  const int end18 = left + inset + (120 - 10) * (width - inset) / 245;
  EXPECT_EQ(Pixel(end17 - 1, 17), bar);
  EXPECT_EQ(Pixel(end17 + 1, 17), empty);
  EXPECT_EQ(Pixel(end18 - 1, 18), bar);
  EXPECT_EQ(Pixel(end18 + 1, 18), empty);
  EXPECT_EQ(Pixel(left + 1, 19), empty) << "below the threshold: no bar";
  EXPECT_EQ(Pixel(left + width, 18), empty);
  EXPECT_EQ(Marked(left, 20, left + width, 479), 0) << "no rows past the samples";
  EXPECT_EQ(Marked(0, 0, 479, 16), 0) << "no rows above row 17";

  // Another range, threshold 255, a stopped chart: the empty area alone.
  struct Case {
    const char* what;
    PingRecord ping;
    uint8_t running;
  } const cases[] = {
      {"another range", record(0.0f, 60.0f, 10), 1},
      {"threshold 255", record(0.0f, lower, 255), 1},
      {"stopped", record(0.0f, lower, 10), 0},
  };
  for (const Case& c : cases) {
    SonarChartSettings chart;
    sonar().GetChartSettings(0, &chart);
    chart.running = c.running;
    sonar().SetChartSettings(0, chart);
    pane->OnActivate();
    Live().OnPingRecord(c.ping);
    Drawn([&] { pane->DrawAmplitudeScope(pane->Whole(0), left, width, inset); });
    int bars = 0;
    for (int y = 17; y < 480; ++y) {
      for (int x = left; x <= left + width; ++x) bars += Pixel(x, y) != empty;
    }
    EXPECT_EQ(bars, 0) << c.what;
    EXPECT_EQ(Pixel(left + width, 479), empty) << c.what;
  }
  pane->Close();
}

// The split zoom pane at level 2 (first row[2] 600, cursor row 100): the left
// half at row 100, the level-0 half at row (100 + 600) >> 2, one depth text.
TEST_F(SonarChartOverlaysTest, TheCursorStandsAtOneDepthInBothHalves) {
  StartHub();
  SetAutoRange(0);
  StoreView(2, 0, 600, 1, 100);
  RefPtr<OverlayPane> pane = Open(1003);
  ASSERT_EQ(pane->EffectiveLevel(), 2);
  const String text = FormatDoubleToWidth(25.0 * 100 / 446 + 600.0 * 100 / 1788, 4, 2);
  EXPECT_TRUE(text == "39.16");
  SonarChartPane::Frame left_half = pane->Whole(2);
  left_half.w = 239;
  SonarChartPane::Frame right_half = pane->Whole(0);
  right_half.x = 240;
  right_half.w = 240;
  const int ends[2] = {200, 440};
  Drawn([&] {
    pane->DrawDepthCursor(left_half, ends[0], 21);
    pane->DrawDepthCursor(right_half, ends[1], 21);
  });
  const int rows[2] = {16 + 100, 16 + 175};
  const int starts[2] = {0, 240};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Pixel(starts[i] + 2, rows[i]), Grey(36)) << i;
    EXPECT_EQ(Pixel(starts[i] + 2, rows[i] + 1), Grey(36)) << i;
    EXPECT_EQ(Pixel(starts[i] + 2, rows[i] + 3), Grey(kBackground)) << i;
  }
  // The same box and text at both ends.
  const int box = Width(21, text) + 5;
  EXPECT_EQ(Block(ends[0] - box, rows[0] - 15, ends[0], rows[0] + 15),
            Block(ends[1] - box, rows[1] - 15, ends[1], rows[1] + 15));
  EXPECT_GT(Marked(ends[0] - box + 3, rows[0] - 6, ends[0] - 3, rows[0] + 6), 0);
  pane->Close();
}

TEST_F(SonarChartOverlaysTest, Captions) {
  struct Zoom {
    int z, w;
    const char* text;
  } const zooms[] = {{1, 241, "2X Zoom"}, {1, 240, "2X"}, {2, 480, "4X Zoom"}, {2, 100, "4X"}};
  for (const Zoom& c : zooms) EXPECT_TRUE(SonarChartPane::ZoomCaption(c.z, c.w, 0) == c.text) << c.z << " " << c.w;
  EXPECT_TRUE(SonarChartPane::ZoomCaption(0, 480, 0) == "");

  // "Simulated" a label height above the frequency label, "Chart Stopped"
  // above both unless the current page is 5.
  StartHub();
  const int base = 480 - 4;
  int32_t font = 13;
  TextSize size;
  MeasureText(&font, String("200kHz"), &size);
  const int frequency_top = base - size.height;
  // The current page of the current layout group.
  const uint32_t group = 2;
  for (uint32_t page : {3u, 5u}) {
    const String name("page");
    ASSERT_EQ(DataStorage::SetPage(&group, &page, &name, 0), 0);
  }
  ASSERT_EQ(DataStorage::SetCurrentGroup(&group), 0);
  struct Case {
    uint32_t page;
    uint8_t simulator, running;
    bool simulated_shown, stopped_shown;
  } const cases[] = {
      {3, 0, 1, false, false}, {3, 0, 0, false, true}, {3, 1, 1, true, false}, {5, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(DataStorage::SetGroupCurrentPage(&group, &c.page), 0);
    SonarChartSettings chart;
    sonar().GetChartSettings(0, &chart);
    chart.running = c.running;
    sonar().SetChartSettings(0, chart);
    // The record the pane reads; the sonar's own switching keeps simulating.
    const SonarSimulatorSettings simulator{c.simulator, -1, 1};
    StoreSonarRecord(kSimulatorLayout, 0, &simulator);
    RefPtr<OverlayPane> pane = Open(1001);
    Drawn([&] { pane->DrawChartCaptions(pane->Whole(0), 440); });
    EXPECT_GT(Marked(180, frequency_top, 260, base), 0) << "the frequency label";
    // Rows of capitals above each text's last row (descenders of "Chart
    // Stopped" reach into the label below it).
    EXPECT_EQ(Marked(180, frequency_top - 15, 260, frequency_top - 2) > 0, c.simulated_shown) << c.page;
    EXPECT_EQ(Marked(160, frequency_top - size.height - 15, 280, frequency_top - size.height - 6) > 0,
              c.stopped_shown)
        << c.page << " " << int{c.running};
    pane->Close();
  }
}

// The bars write in font 20, the captions in font 13: every letter of their
// texts has a glyph there in every language (a missing one draws nothing).
TEST_F(SonarChartOverlaysTest, EveryLetterOfTheOverlayTextsHasAGlyphInItsFont) {
  struct Case {
    const LocalizedText* text;
    int32_t font;
  } const cases[] = {
      {&kAlarmBarText, 20},       {&kZoomCaption, 13},         {&kKilohertzText, 13},
      {&kSimulatedCaption, 13},   {&kChartStoppedCaption, 13},
  };
  for (const Case& c : cases) {
    const Font* font = FontAt(c.font);
    ASSERT_NE(font, nullptr);
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      const String text = c.text->Text(language);
      for (int i = 0; i < text.Length(); ++i) {
        const FontChar letter = *text.At(i);
        if (letter.code == ' ') continue;
        EXPECT_TRUE(font->HasGlyph(letter)) << c.text->Markup(0) << " in language " << language << ": code "
                                            << int{letter.page} << "/" << int{letter.code} << " in font " << c.font;
      }
    }
  }
}

// Whole frames after 300 simulated pings from the generator's start state.
TEST_F(SonarChartOverlaysTest, GoldenFrames) {
  StartHub();
  RunSimulatorPings(hub_, 300);
  StoreFlags(kShowWaterTemperature | kShowZoomBar | kShowZoneAlarmBar | kShowAmplitudeScope);
  SetZone(24.0f, 38.0f);
  struct Case {
    const char* name;
    uint32_t pane;
    uint16_t zoom;
    uint8_t cursor;
    uint32_t language;
    uint64_t hash;
  } const cases[] = {
      {"chart_1001_zoom0", 1001, 0, 0, 0, 0xc1a50c9d192bacf2ull},
      {"chart_1001_zoom1_cursor", 1001, 1, 1, 0, 0x37bc6c3be122cfd9ull},
      {"chart_1001_zoom2", 1001, 2, 0, 0, 0x111adcb690ac18c8ull},
      {"chart_1001_zoom1_cursor_russian", 1001, 1, 1, kRussian, 0xed1b48bbacd8d663ull},
      {"chart_1003", 1003, 1, 0, 0, 0x13ef2dd892dfd856ull},
      {"chart_1004", 1004, 0, 0, 0, 0x5aca6a317edfbb67ull},
  };
  for (const Case& c : cases) {
    StoreView(c.zoom, 200, 600, c.cursor, 150);
    RefPtr<OverlayPane> pane = Open(c.pane, c.language);
    // The automatic range moved the chart to the simulated depth's range.
    pane->NotifyDeviceDatabase(8);
    pane->HandleEvent(kEventDrawActive, 0, 0);
    graphics_test::ExpectFrame(surface_->target(), c.name, c.hash);
    pane->Close();
  }
}

}  // namespace
}  // namespace sonar_test
