/*
 * Draws up to three temperature histories as coloured lines, with a legend, a time axis and a
 * temperature axis that scales itself. The constructor derives the horizontal layout and fits the
 * shared history and the pane's sample arrays to the width; Populate then measures the legend
 * text. Each Draw copies the history, finds its extremes and works downwards: the legend's bottom
 * places the graph, the extremes set the scale, and the lines and axes are drawn from both.
 * Samples stay in Celsius and turn into the user's unit only through Shown.
 */
#include "sonar/temp_graph_pane.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/unit_conversions.h"
#include "graphics/box_draw.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "services/history_buffer.h"
#include "text/sonar_pane_texts.h"

namespace {

constexpr uint32_t kEvents[] = {1, 5};

// Draw starts its maximum at this marker and its minimum at the negated one, so the marker must
// lie below every real temperature.
constexpr float kMissing = HistoryBuffer::kMissing;

constexpr int32_t kSmallFont = 9;
constexpr int32_t kValueFont = 18;

// Logical colours; the series' lines are 31, 32 and 33.
constexpr int32_t kFrameFill = 6;
constexpr int32_t kBoxFillColour = 5;
constexpr int32_t kGraphFrame = 7;
constexpr int32_t kAxisText = 5;
constexpr int32_t kTickShade = 8;
constexpr int32_t kTickLine = 7;
constexpr int32_t kFirstSeriesColour = 31;
constexpr int32_t kLegendColourSlot = 17;
constexpr int32_t kLegendPalette = 15;
// A solid pen for the dashed line style.
constexpr uint32_t kSolidPen = 0xF;
constexpr int32_t kSolidPenLength = 4;

// The start scale, by the temperature unit.
constexpr float kCelsiusBase = -10.0f;
constexpr float kFahrenheitBase = 22.0f;
// Until Draw finds a sample, the axis thus runs from -10 to 10 Celsius or from 22 to 42
// Fahrenheit.
constexpr float kStartSpan = 20.0f;

// Limits of the axis labels (three characters).
constexpr float kLowestLabel = -99.0f;
constexpr float kHighestLabel = 999.0f;

// A scale step: the graph spans two of them.
constexpr float kScaleSteps[] = {0.25f, 0.5f, 1,   2,   5,   10,  15,  20,  30,   40,  50,
                                 75,    100,  150, 200, 250, 300, 400, 500, 750, 1000};

// Spacing of one axis. In both tables the label step is a whole multiple of the tick step, so
// labels fall on ticks.
struct AxisSteps {
  float label;
  float tick;
};
// Minutes per label and per tick.
constexpr AxisSteps kTimeSteps[] = {{1, 0.2f}, {2, 0.5f}, {5, 1},   {10, 2},   {15, 3},    {20, 5},
                                    {30, 10},  {60, 15},  {90, 18}, {120, 30}, {150, 30}, {180, 45}};
// Degrees per label and per tick.
constexpr AxisSteps kTemperatureSteps[] = {{0.1f, 0.02f}, {0.2f, 0.05f}, {0.5f, 0.1f}, {1, 0.2},   {2, 0.5},
                                           {5, 1},        {10, 2},       {20, 5},      {50, 10},   {100, 20},
                                           {200, 50},     {500, 100},    {1000, 200},  {2000, 500}};

// The first pair whose label step is not below `ratio`, else the last.
template <size_t N>
const AxisSteps& StepsFor(const AxisSteps (&table)[N], float ratio) {
  // The table must rise by label step for the first match to be the closest one. A ratio of 3.33
  // in kTemperatureSteps passes 2 and gives labels every 5 degrees.
  for (const AxisSteps& steps : table) {
    if (steps.label >= ratio) return steps;
  }
  return table[N - 1];
}

// An axis label: one decimal strictly between -10 and 10 (but 0), and for a
// value that is not whole (a half step of 10.5 would read "11"); else none.
String AxisNumber(float value) {
  const bool small = value > -10.0f && value < 10.0f && value != 0.0f;
  const int16_t decimals = small || value != std::floor(value) ? 1 : 0;
  return FormatDoubleToWidth(value, 3, decimals);
}

int16_t TextWidth(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.width;
}

// Narrows without a range check, so the layout sums passed in must fit 16 bits.
int16_t I16(int32_t v) { return static_cast<int16_t>(v); }

}  // namespace

TempGraphPane::TempGraphPane(const PageArguments& a)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  event_ids = kEvents;
  event_count = static_cast<int16_t>(std::size(kEvents));
  label_column_ = I16(TextWidth(kValueFont, String("999")) + 4);
  // With w 320 and a label column of 34 the right edge is 279 and samples_ becomes 272, the
  // distance from graph_left_ (7) to that edge.
  graph_right_ = I16(w - label_column_ - 7);
  // At least one sample: a pane narrower than the label column and its
  // margins still draws, and the history is never fitted to no samples.
  samples_ = I16(std::max(1, w - label_column_ - 14));
  // The history belongs to the live data and not to this pane, so building another pane can refit
  // it; Draw relies on the count CopyLast returns.
  EventGenerator::Instance().Live().TemperatureHistory().Resize(minutes_, static_cast<uint32_t>(samples_));
  for (RefPtr<float>& series : samples_of_) {
    series = MakeRefArray<float>(static_cast<uint32_t>(samples_));
    if (!series) {
      // One failed allocation is enough to keep Draw from running, since CopyLast gets all three
      // arrays.
      available = 0;
      continue;
    }
    std::fill_n(series.get(), samples_, kMissing);
  }
  // The units come first because Fahrenheit() reads them to choose the start scale.
  LoadUnitSettings(&units_);
  base_ = Fahrenheit() ? kFahrenheitBase : kCelsiusBase;
  span_ = kStartSpan;
  top_ = base_ + span_;
}

void TempGraphPane::Populate() {
  const int lang = static_cast<int>(language);
  const LocalizedText* labels[kSeries] = {&kWaterLegend, &kT2Legend, &kT3Legend};
  int32_t font = kSmallFont;
  for (int i = 0; i < kSeries; ++i) {
    TextSize size;
    // The space is measured with the label so that the value, which DrawLegend places at this
    // width, stands clear of the text.
    MeasureText(&font, String(" ") + labels[i]->Text(lang), &size);
    label_width_[i] = size.width;
    // The water label's height serves all legend rows and the strip for the time labels, so
    // Populate must run before Draw.
    if (i == 0) row_height_ = size.height;
  }
  if (port) port->SetColourIndex(kLegendColourSlot, kLegendPalette);
}

// Reloading is enough after a change of unit: the samples and last_ are Celsius, and the next Draw
// with a sample computes the scale anew.
void TempGraphPane::OnActivate() { LoadUnitSettings(&units_); }

float TempGraphPane::Shown(float celsius) const {
  return Fahrenheit() ? static_cast<float>(CelsiusToFahrenheit(celsius)) : celsius;
}

void TempGraphPane::Draw() {
  if (!port || !available) return;
  GraphicsPort& out = *port;
  EventGenerator& generator = EventGenerator::Instance();
  const uint32_t count = generator.Live().TemperatureHistory().CopyLast(
      static_cast<uint32_t>(samples_), samples_of_[0].get(), samples_of_[1].get(), samples_of_[2].get());
  {
    // The lock covers only the read of the blink phase and is released before drawing starts.
    MutexGuard guard(generator.TheMutex());
    blink_ = generator.BlinkPhase();
  }
  float minimum = -kMissing;
  float maximum = kMissing;
  for (int s = 0; s < kSeries; ++s) {
    present_[s] = 0;
    for (uint32_t i = 0; i < count; ++i) {
      const float v = samples_of_[s][i];
      if (v == kMissing) continue;
      present_[s] = 1;
      maximum = std::max(maximum, v);
      minimum = std::min(minimum, v);
    }
  }
  minimum = Shown(minimum);
  maximum = Shown(maximum);
  const bool any = present_[0] || present_[1] || present_[2];
  const bool extra = present_[1] || present_[2];

  // Without a second or third series the graph has a title.
  title = extra ? String() : kTempGraphTitle.Text(static_cast<int>(language));
  header_ = extra ? 4 : 27;

  DrawFrame(1, -1);
  out.SetColour(kSlotFill, kBoxFillColour);
  out.DrawBox(x + 3, y + (extra ? 3 : 25), right - 3, bottom - 3, kBoxSunken);
  out.SetColour(kSlotFill, kFrameFill);

  // A quarter degree of room is added before rounding outwards, so even a constant temperature
  // gets a range of at least one degree: 12.5 gives 12 to 13, and 12.0 gives 11 to 13.
  const float lo = std::floor(minimum - 0.25f);
  const float hi = std::ceil(maximum + 0.25f);
  under_range_ = lo < kLowestLabel ? 1 : 0;
  over_range_ = hi > kHighestLabel ? 1 : 0;

  const int32_t legend_bottom = DrawLegend(count);
  graph_top_ = I16(header_ + legend_bottom + 3);
  // What remains under the legend, less one row of time labels and the margins. With h 240,
  // graph_top_ 71 and row_height_ 12 the height is 152 and the bottom edge 223.
  graph_height_ = I16(h - graph_top_ - (row_height_ + 2) - 3);
  graph_bottom_ = I16(graph_top_ + graph_height_);

  out.SetColour(kSlotPen, kGraphFrame);
  out.DrawBox(x + graph_left_, y + graph_top_, x + graph_right_ + 2, y + graph_bottom_, kBoxFrame);

  if (count > 0) {
    float step = kScaleSteps[std::size(kScaleSteps) - 1];
    // Takes the smallest step whose two-step span, started at a multiple of the step, still covers
    // hi. For 11 to 16, step 2 spans 10 to 14, too low; step 5 spans 10 to 20 and is chosen. If
    // none fits, the largest step stays.
    for (float s : kScaleSteps) {
      if (hi - std::floor(lo / s) * s <= 2 * s) {
        step = s;
        break;
      }
    }
    const float base = std::floor(lo / step) * step;
    // With nothing but missing markers in the copy, lo and hi mean nothing, so the previous scale
    // stays in place.
    if (any) {
      base_ = base;
      span_ = 2 * step;
      top_ = base_ + span_;
    }
    DrawLines(count);
  }

  const int32_t middle_y = y + graph_top_ + graph_height_ / 2;
  out.SetFont(kSmallFont);
  if (!any && blink_) {
    out.DrawText(x + graph_left_ + samples_ / 2, middle_y, kNoDataText.Text(static_cast<int>(language)),
                 kTextCentreX | kTextCapMiddle);
  }
  if ((under_range_ || over_range_) && blink_) {
    out.DrawText(x + w / 2, middle_y, kOutOfRangeText.Text(static_cast<int>(language)),
                 kTextCentreX | kTextCapMiddle);
  }
  DrawTimeAxis();
  DrawTemperatureAxis(span_, base_, top_);
}

int32_t TempGraphPane::DrawLegend(uint32_t count) {
  GraphicsPort& out = *port;
  const int lang = static_cast<int>(language);
  const LocalizedText* labels[kSeries] = {&kWaterLegend, &kT2Legend, &kT3Legend};
  const String unit = String("\xB0") + String(Fahrenheit() ? "F" : "C");
  int32_t row = header_ + row_height_ / 2 + 2;
  int32_t last_row = row;
  for (int s = 0; s < kSeries; ++s) {
    // A skipped series does not advance row, so temperature 3 moves up when temperature 2 is
    // absent.
    if (s > 0 && !present_[s]) continue;
    // Only the newest sample decides whether the value is current. If it is missing, last_ keeps
    // the last one seen and its text blinks. The test of count avoids an index before the array.
    const float newest = count > 0 ? samples_of_[s][count - 1] : kMissing;
    const bool fresh = newest != kMissing;
    if (fresh) last_[s] = newest;
    out.SetFont(kSmallFont);
    out.DrawText(x + 14, y + row, labels[s]->Text(lang), kTextCapMiddle);
    if (fresh || blink_) {
      out.SetFont(kValueFont);
      out.DrawText(x + 14 + label_width_[s], y + row, FormatDoubleToWidth(Shown(last_[s]), 5, 1) + unit,
                   kTextCapMiddle);
    }
    out.SetColour(kSlotPen, kFirstSeriesColour + s);
    out.SetPenPattern(kSolidPen, kSolidPenLength);
    out.DrawLine(x + 7, y + row, x + 12, y + row, kLineDashed, true, false);
    last_row = row;
    row += row_height_;
  }
  return last_row + row_height_ / 2;
}

void TempGraphPane::DrawLines(uint32_t count) {
  GraphicsPort& out = *port;
  const float scale = static_cast<float>(graph_height_) / span_;
  out.SetPenPattern(kSolidPen, kSolidPenLength);
  for (int s = 0; s < kSeries; ++s) {
    out.SetColour(kSlotPen, kFirstSeriesColour + s);
    bool started = false;
    int32_t previous_row = 0;
    for (uint32_t i = 0; i < count; ++i) {
      const float sample = samples_of_[s][i];
      if (sample == kMissing) continue;
      const float v = Shown(sample);
      // A value off the scale is left out like a missing one, so no line rises above or falls
      // below the graph box.
      if (v < base_ || v > top_) continue;
      // The newest sample lands on graph_right_ and older ones go left one pixel each, so a short
      // history hugs the right edge: with count 10 the oldest stands 9 pixels left of it.
      const int32_t column = x + graph_right_ - static_cast<int32_t>(count) + 1 + static_cast<int32_t>(i);
      const int32_t row = y + graph_bottom_ - static_cast<int32_t>(std::trunc(scale * (v - base_)));
      if (started) {
        // The segment starts just one column back even after a gap: the gap stays blank, and the
        // line steps from the last drawn row.
        out.DrawLine(column - 1, previous_row, column, row, kLineDashed, true, false);
      } else {
        out.DrawLine(column, row, column, row, kLineDashed, true, false);
      }
      started = true;
      previous_row = row;
    }
  }
}

void TempGraphPane::DrawTick(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vertical) {
  GraphicsPort& out = *port;
  // The shade goes first, because the line in the other colour is then drawn over the end of its
  // middle line.
  out.SetColour(kSlotPen, kTickShade);
  for (int32_t d = -1; d <= 1; ++d) {
    if (vertical) {
      out.DrawLine(x1 + d, y1, x2 + d, y2, kLinePlain, true, false);
    } else {
      out.DrawLine(x1, y1 + d, x2, y2 + d, kLinePlain, true, false);
    }
  }
  out.SetColour(kSlotPen, kTickLine);
  if (vertical) {
    out.DrawLine(x2, y2 - 2, x2, y2, kLinePlain, true, false);
  } else {
    out.DrawLine(x2 - 2, y2, x2, y2, kLinePlain, true, false);
  }
}

void TempGraphPane::DrawTimeAxis() {
  GraphicsPort& out = *port;
  out.SetFont(kSmallFont);
  out.SetColour(kSlotHalo, kAxisText);
  // The table is asked for about one label per 50 pixels, with at least one such stretch so that
  // the division is defined. With 220 samples there are 4 stretches, 20 / 4 gives 5, and labels
  // come every 5 minutes.
  const int32_t per_50 = std::max(1, samples_ / 50);
  const AxisSteps& steps = StepsFor(kTimeSteps, static_cast<float>(minutes_ / static_cast<uint32_t>(per_50)));
  const int32_t text_y = y + graph_bottom_ + 1;
  out.DrawText(x + graph_right_ + 2, text_y, String("0"), kTextCentreX);
  String span(static_cast<int>(minutes_));
  span += ' ';
  span += kMinutesText.Text(static_cast<int>(language));
  out.DrawText(x + 7, text_y, span, 0);

  // Half a sampling interval, in minutes.
  const float tolerance =
      static_cast<float>(EventGenerator::Instance().Live().TemperatureHistory().GetIntervalMs()) * 0.0005f / 60.0f;
  const float minutes = static_cast<float>(minutes_);
  // Pixels to the left of the "0" label for an age of t minutes: 5 of 20 minutes over 220 samples
  // is 55.
  const auto column_of = [&](float t) { return std::lround(t / minutes * static_cast<float>(samples_)); };
  for (int k = 1;; ++k) {
    const float t = steps.tick * static_cast<float>(k);
    const long p = column_of(t);
    // Marks stop one step short of the far end. The tolerance keeps a rounding error in t from
    // dropping the last one.
    if (p > samples_ || t > minutes + tolerance - steps.tick) break;
    const int32_t column = x + graph_right_ - static_cast<int32_t>(p) + 2;
    const int32_t row = y + graph_bottom_ - 1;
    DrawTick(column, row - 3, column, row, true);
  }
  for (int k = 1;; ++k) {
    const float t = steps.label * static_cast<float>(k);
    const long p = column_of(t);
    // A step of 5 over 20 minutes writes 5, 10 and 15; the 20 already stands in the text at the
    // left.
    if (p > samples_ || t > minutes + tolerance - steps.label) break;
    out.DrawText(x + graph_right_ - static_cast<int32_t>(p) + 2, text_y, String(static_cast<int>(t)), kTextCentreX);
  }
}

void TempGraphPane::DrawTemperatureAxis(float span, float base, float top) {
  GraphicsPort& out = *port;
  out.SetFont(kSmallFont);
  out.SetColour(kSlotHalo, kAxisText);
  // As on the time axis: a height of 150 and a span of 10 give 3 stretches and a ratio of 3.33, so
  // labels come every 5 degrees and ticks every 1.
  const int32_t per_50 = std::max(1, graph_height_ / 50);
  const AxisSteps& steps = StepsFor(kTemperatureSteps, span / static_cast<float>(per_50));
  const int32_t label_x = x + graph_right_ + 6;
  // While the range is exceeded, the end label blinks together with the message.
  if (!(over_range_ && !blink_)) {
    out.DrawText(label_x, y + graph_top_ - 2, AxisNumber(std::min(top, kHighestLabel)), kTextCapTop);
  }
  if (!(under_range_ && !blink_)) {
    out.DrawText(label_x, y + graph_bottom_ + 2, AxisNumber(std::max(base, kLowestLabel)), kTextBaseline);
  }
  // Rows from the top; the last mark stays half a pixel's worth of degrees
  // below the top.
  const float half_pixel = span / static_cast<float>(std::max<int16_t>(1, graph_height_)) * 0.5f;
  const auto row_of = [&](float t) {
    return graph_top_ + static_cast<int32_t>(std::lround((top - t) * static_cast<float>(graph_height_) / span));
  };
  // A scale far from zero can lose the step in the float's precision: the
  // marks end after the number of steps the span holds.
  const int tick_count = static_cast<int>(span / steps.tick) + 1;
  const int label_count = static_cast<int>(span / steps.label) + 1;
  for (int k = 1; k <= tick_count; ++k) {
    const float t = base + steps.tick * static_cast<float>(k);
    const int32_t row = row_of(t);
    // From base 10 to top 20 with a tick step of 1, the ticks run from 11 to 19.
    if (row < graph_top_ || t > top - steps.tick + half_pixel) break;
    const int32_t column = x + graph_right_ + 1;
    DrawTick(column - 3, y + row, column, y + row, false);
  }
  for (int k = 1; k <= label_count; ++k) {
    const float t = base + steps.label * static_cast<float>(k);
    const int32_t row = row_of(t);
    // With a label step of 5 only 15 is written here; 10 and 20 come from the two calls above.
    if (row < graph_top_ || t > top - steps.label + half_pixel) break;
    out.DrawText(label_x, y + row, AxisNumber(t), kTextCapMiddle);
  }
}

RefPtr<Window> MakeTempGraphPane(const PageArguments& arguments) { return MakeRef<TempGraphPane>(arguments); }
