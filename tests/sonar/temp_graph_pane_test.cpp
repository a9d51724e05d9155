// The temperature graph pane on the window tests' screen, fed by scripted
// temperature reports through the live data hub's history on the manual
// clock: the scale, the blinking texts and labels, the legend rows, the
// lines, the geometry of small panes, and golden frames after 20 simulated
// minutes of the sonar simulator's water temperature.

#include "sonar/temp_graph_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "foundation/unit_conversions.h"
#include "graphics/sheet_fixture.h"
#include "graphics/text_api.h"
#include "services/event_generator.h"
#include "services/history_buffer.h"
#include "sonar/pane_fixture.h"
#include "sonar/sonar_simulator.h"

namespace {

constexpr uint32_t kTempGraph = 1007;
constexpr int32_t kFahrenheit = 0;
constexpr int32_t kCelsius = 1;

class TempGraphPaneTest : public pane_test::PaneFixture {
 protected:
  static void UseTemperatureUnit(int32_t unit) {
    UnitSettings units = GetDefaultUnitSettings();
    units.temperature = unit;
    SaveUnitSettings(&units);
  }
  RefPtr<TempGraphPane> Pane(int x = 0, int y = 0, int w = 240, int h = 240, uint32_t language = 0) {
    RefPtr<Window> pane = Open(&MakeTempGraphPane, kTempGraph, x, y, w, h, nullptr, language);
    return RefPtr<TempGraphPane>(static_cast<TempGraphPane*>(pane.get()));
  }
  static HistoryBuffer& History() { return EventGenerator::Instance().Live().TemperatureHistory(); }
  // One report per sampling interval of the history.
  void Report(float water, uint8_t water_valid, float t2 = 0.0f, uint8_t t2_valid = 0) {
    clock_.Advance(History().GetIntervalMs() + 1);
    Temperatures(water, water_valid, t2, t2_valid);
  }
  // Draws in the blink phase and gives the picture.
  std::string DrawIn(TempGraphPane& pane, uint8_t phase) {
    SetBlink(phase);
    pane.Draw();
    return bench_.canvas.Picture();
  }
  static int16_t LegendRowHeight() {
    int32_t font = 9;
    TextSize size;
    MeasureText(&font, String(" Water"), &size);
    return size.height;
  }
  // The graph box's inside.
  std::set<uint8_t> GraphInside(const TempGraphPane& pane, int x = 0, int y = 0) const {
    // Clear of the axes' ticks along the bottom and the right edge.
    return Greys(x + 8, y + pane.GraphTop() + 1, x + pane.GraphRight() - 3, y + pane.GraphBottom() - 5);
  }
  // The grey of a logical colour.
  uint8_t GreyOf(int32_t logical) {
    bench_.port->SetColour(kSlotShadow, logical);
    return bench_.canvas.port.context()->colour(kSlotShadow);
  }
};

TEST_F(TempGraphPaneTest, ConstructionFitsTheHistoryToOneSamplePerColumn) {
  RefPtr<TempGraphPane> pane = Pane(0, 0, 240, 240);
  int32_t font = 18;
  TextSize size;
  MeasureText(&font, String("999"), &size);
  EXPECT_EQ(pane->LabelColumn(), size.width + 4);
  EXPECT_EQ(pane->GraphRight(), 240 - pane->LabelColumn() - 7);
  const int16_t n = pane->SampleCount();
  EXPECT_EQ(n, 240 - pane->LabelColumn() - 14);
  EXPECT_EQ(History().Capacity(), static_cast<uint32_t>(n));
  EXPECT_EQ(History().GetIntervalMs(), 20u * 60 * 1000 / static_cast<uint32_t>(n));
  EXPECT_EQ(pane->focusable, 0);
  EXPECT_EQ(pane->selectable, 0);
  ASSERT_EQ(pane->event_count, 2);
  EXPECT_EQ(std::vector<uint32_t>(pane->event_ids, pane->event_ids + 2), (std::vector<uint32_t>{1, 5}));
}

TEST_F(TempGraphPaneTest, WithoutSamplesTheBoxIsEmptyAndNoDataBlinksOverTheStartScale) {
  struct Case {
    int32_t unit;
    float base, top;
  } const cases[] = {{kCelsius, -10.0f, 10.0f}, {kFahrenheit, 22.0f, 42.0f}};
  for (const Case& c : cases) {
    UseTemperatureUnit(c.unit);
    RefPtr<TempGraphPane> pane = Pane();
    const std::string off = DrawIn(*pane, 0);
    EXPECT_EQ(GraphInside(*pane).size(), 1u) << c.unit << ": nothing in the graph";
    const std::string on = DrawIn(*pane, 1);
    EXPECT_GT(GraphInside(*pane).size(), 1u) << c.unit << ": \"No Data\"";
    EXPECT_EQ(pane->Base(), c.base) << c.unit;
    EXPECT_EQ(pane->Top(), c.top) << c.unit;
    EXPECT_EQ(pane->Span(), 20.0f) << c.unit;
    EXPECT_EQ(Markup(pane->title), "Temp Graph");
    EXPECT_NE(on, off);
  }
}

TEST_F(TempGraphPaneTest, TheScaleSpansTwoStepsAroundTheSamples) {
  struct Case {
    int32_t unit;
    float base, top;
  } const cases[] = {{kCelsius, 10.0f, 20.0f}, {kFahrenheit, 55.0f, 65.0f}};
  for (const Case& c : cases) {
    UseTemperatureUnit(c.unit);
    RefPtr<TempGraphPane> pane = Pane();
    for (float t : {15.0f, 16.0f, 17.0f, 18.0f}) Report(t, 1);
    SetBlink(1);
    pane->Draw();
    EXPECT_EQ(pane->Base(), c.base) << c.unit;
    EXPECT_EQ(pane->Top(), c.top) << c.unit;
    EXPECT_EQ(pane->Span(), c.top - c.base) << c.unit;
    EXPECT_FALSE(pane->UnderRange());
    EXPECT_FALSE(pane->OverRange());
  }
}

TEST_F(TempGraphPaneTest, TheWaterLineEndsInItsColourAtTheGraphsRightEnd) {
  UseTemperatureUnit(kCelsius);
  RefPtr<TempGraphPane> pane = Pane();
  for (float t : {15.0f, 16.0f, 17.0f, 18.0f}) Report(t, 1);
  pane->Draw();
  const uint8_t water = GreyOf(31);
  // The rows of the water grey in a column, clear of the axes' ticks.
  const auto rows_of_water = [&](int column) {
    std::vector<int> rows;
    for (int y = pane->GraphTop() + 1; y <= pane->GraphBottom() - 5; ++y) {
      if (Pixel(column, y) == water) rows.push_back(y);
    }
    return rows;
  };
  // On 10..20 the samples are one per column ending at the right edge R:
  // 15.0 in column R - 3, 16.0 in R - 2. A dashed line leaves out its last
  // pixel, so column R - 3 holds the rise from 15.0 to just below 16.0.
  const float scale = static_cast<float>(pane->GraphBottom() - pane->GraphTop()) / 10.0f;
  const int row_15 = pane->GraphBottom() - static_cast<int>(scale * 5.0f);
  const int row_16 = pane->GraphBottom() - static_cast<int>(scale * 6.0f);
  const std::vector<int> rows = rows_of_water(pane->GraphRight() - 3);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), row_15);
  EXPECT_GT(rows.front(), row_16);
  EXPECT_LE(rows.front(), (row_15 + row_16) / 2 + 1);
  EXPECT_TRUE(rows_of_water(pane->GraphRight() - 4).empty()) << "no sample there";
}

TEST_F(TempGraphPaneTest, OutOfRangeSamplesBlinkTheTextAndTheirLabel) {
  struct Case {
    int32_t unit;
    float celsius;
    bool under, over;
  } const cases[] = {
      {kCelsius, -120.0f, true, false},
      {kFahrenheit, 600.0f, false, true},  // 1112 F
      {kCelsius, 600.0f, false, false},
  };
  for (const Case& c : cases) {
    UseTemperatureUnit(c.unit);
    RefPtr<TempGraphPane> pane = Pane();
    // The whole history, so that no earlier case's sample stays in it.
    for (int i = 0; i <= pane->SampleCount(); ++i) Report(c.celsius, 1);
    const std::string off = DrawIn(*pane, 0);
    EXPECT_EQ(pane->UnderRange(), c.under) << c.celsius;
    EXPECT_EQ(pane->OverRange(), c.over) << c.celsius;
    const int label_x = pane->GraphRight() + 6;
    // The labels' rows: the top label hangs from graph top - 2, the bottom
    // one stands on graph bottom + 2.
    const std::set<uint8_t> top_off = Greys(label_x, pane->GraphTop() - 2, 233, pane->GraphTop() + 6);
    const std::set<uint8_t> bottom_off = Greys(label_x, pane->GraphBottom() - 6, 233, pane->GraphBottom() + 2);
    const std::string on = DrawIn(*pane, 1);
    const std::set<uint8_t> top_on = Greys(label_x, pane->GraphTop() - 2, 233, pane->GraphTop() + 6);
    const std::set<uint8_t> bottom_on = Greys(label_x, pane->GraphBottom() - 6, 233, pane->GraphBottom() + 2);
    EXPECT_EQ(top_off.size() == 1, c.over) << c.celsius << ": the top label blinks only when over";
    EXPECT_EQ(bottom_off.size() == 1, c.under) << c.celsius << ": the bottom label blinks only when under";
    EXPECT_GT(top_on.size(), 1u) << c.celsius;
    EXPECT_GT(bottom_on.size(), 1u) << c.celsius;
    EXPECT_EQ(on != off, c.under || c.over) << c.celsius << ": nothing else blinks";
  }
}

TEST_F(TempGraphPaneTest, ASecondInputDropsTheTitleAndAddsALegendRow) {
  RefPtr<TempGraphPane> pane = Pane();
  Report(15.0f, 1);
  pane->Draw();
  const int16_t rh = LegendRowHeight();
  // The legend's bottom below the header, then 3 pixels more below the header.
  EXPECT_EQ(pane->GraphTop(), 27 + (27 + rh / 2 + 2 + rh / 2) + 3);
  EXPECT_EQ(Markup(pane->title), "Temp Graph");
  const uint8_t fill = Pixel(2, 100);
  EXPECT_EQ(Pixel(3, 3), fill);
  EXPECT_NE(Pixel(3, 25), fill) << "the box starts under the title bar";

  Report(15.0f, 1, 20.0f, 1);
  pane->Draw();
  EXPECT_TRUE(pane->Present(1));
  EXPECT_TRUE(pane->title.IsEmpty());
  EXPECT_EQ(pane->GraphTop(), 4 + (4 + rh / 2 + 2 + rh + rh / 2) + 3);
  EXPECT_NE(Pixel(3, 3), fill) << "the box moves up to 3";
}

TEST_F(TempGraphPaneTest, AMissingNewestSampleKeepsTheRememberedValueBlinking) {
  UseTemperatureUnit(kCelsius);
  RefPtr<TempGraphPane> pane = Pane();
  const int16_t rh = LegendRowHeight();
  const int row = 27 + rh / 2 + 2;
  const auto legend_value = [&]() { return bench_.canvas.Rows(row - rh / 2, row + rh / 2); };
  Report(15.0f, 1);
  DrawIn(*pane, 0);
  const std::string fresh = legend_value();

  Report(0.0f, 0);  // the newest sample is missing
  DrawIn(*pane, 1);
  EXPECT_EQ(legend_value(), fresh) << "the remembered 15.0 in the on phase";
  DrawIn(*pane, 0);
  EXPECT_NE(legend_value(), fresh) << "gone in the off phase";
}

TEST_F(TempGraphPaneTest, NarrowAndShortPanesAndFarValuesDrawWithoutFault) {
  struct Case {
    int w, h;
    float water;
  } const cases[] = {{60, 80, 15.0f}, {20, 30, 15.0f}, {240, 60, 15.0f}, {40, 480, 15.0f}, {240, 240, 1e30f}};
  for (const Case& c : cases) {
    RefPtr<TempGraphPane> pane = Pane(0, 0, c.w, c.h);
    EXPECT_GE(pane->SampleCount(), 1) << c.w;
    for (int i = 0; i < 3; ++i) Report(c.water + static_cast<float>(i), 1, -150.0f, 1);
    DrawIn(*pane, 1);
    DrawIn(*pane, 0);
  }
}

// 20 simulated minutes of the simulator's water temperature, one report a
// second; the simulator steps five positions a second.
class TempGraphFrames : public TempGraphPaneTest {
 protected:
  void Simulate() {
    for (uint32_t second = 0; second < 20 * 60; ++second) {
      clock_.Advance(1000);
      Temperatures(SonarSimTemperature(static_cast<int32_t>((second * 5) % kSimTrackLength)), 1);
    }
    SetBlink(1);
  }
};

TEST_F(TempGraphFrames, TwentyMinutesOfTheSimulatorsWaterTemperature) {
  struct Case {
    const char* name;
    int32_t unit;
    uint32_t language;
    uint64_t golden;
  } const cases[] = {
      {"temp_graph_celsius", kCelsius, 0, 0x3811447beae4df9aull},
      {"temp_graph_fahrenheit", kFahrenheit, 0, 0x70dd83531b0ee215ull},
      {"temp_graph_russian", kCelsius, 7, 0x896bc885472e2616ull},
  };
  for (const Case& c : cases) {
    UseTemperatureUnit(c.unit);
    RefPtr<TempGraphPane> pane = Pane(240, 0, 240, 480, c.language);
    Simulate();
    pane->Draw();
    graphics_test::ExpectFrame(bench_.canvas.port.context()->target(), c.name, c.golden);
  }
}

}  // namespace
