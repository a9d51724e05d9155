// The flasher's drawing: the frames of the two panes, the dial (ring, marker,
// outlines), the scale with its texts and the data boxes.

#include <algorithm>
#include <cmath>

#include "foundation/rounding.h"
#include "graphics/drawing_context.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/source_values.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/channel_sensitivity.h"
#include "sonar/flasher_pane.h"
#include "sonar/grid_steps.h"
#include "sonar/sonar.h"
#include "text/sonar_pane_texts.h"
#include "widgets/float_to_string.h"

namespace {

// Logical colours.
constexpr int32_t kDialColour = 6;     // background and the centre disc
constexpr int32_t kDividerColour = 3;
constexpr int32_t kMarkColour = 7;     // marker, outlines, ticks
constexpr int32_t kLabelColour = 5;

constexpr int32_t kScaleFont = 22;  // F1: the top label and the last label
constexpr int32_t kLabelFont = 19;  // F2: the other labels
constexpr int32_t kCaptionFont = 10;

// Text placings: centred on the point (0x601), centred above it (0x481),
// centred below it (0x401).
constexpr uint32_t kOnPoint = kTextHalo | kTextCapMiddle | kTextCentreX;
constexpr uint32_t kAbovePoint = kTextHalo | kTextBottomEnd | kTextCentreX;
constexpr uint32_t kBelowPoint = kTextHalo | kTextCentreX;

// Below the title bar (rows y + 4 .. y + 22).
constexpr int32_t kTitleBarRows = 23;

constexpr uint32_t kDepthItem = 10;
// The same item number that DrawBoxes looks for, but read from device {0, 0}, so the dial and the
// centre digits follow this one source whatever the data boxes show.
constexpr DataSourceKey kOwnDepth{{0, 0}, kDepthItem, 0};

// Quarter tables.
constexpr int32_t kInnerTable = 0;
constexpr int32_t kOuterTable = 1;
// Ticks start on the inner circle's table and end on this one, so they have a length of their own,
// apart from the marker's, which runs to the outer table.
constexpr int32_t kTickTable = 2;
// The first of four label tables, one for each text length of 1 to 4 characters, so indexes 3 to 6
// of quarters_ must be filled before a label is drawn.
constexpr int32_t kFirstLabelTable = 3;

constexpr int32_t kMarkerEndRadius = 5;
// A minor step is at least a fifth of a major step of span x 0.108333 or
// more, so a range holds fewer than 48 ticks.
constexpr int32_t kMostTicks = 64;

}  // namespace

// The step follows the ring layout in use, so a depth can land elsewhere on the dial when the
// layout changes. Use it for placing; whether the depth is in range at all is decided by
// MarkerShown, which ignores the layout.
int32_t FlasherPane::StepOf(double depth) const { return FlasherStepOf(depth, top_, bottom_, RingLayout()); }

bool FlasherPane::MarkerShown(double depth) const {
  // Written as a negated comparison so that a NaN span is refused as well as zero and negative
  // ones; the division below depends on it.
  if (!(span_ > 0.0f)) return false;
  // The depth must lie within the range, wherever the layout puts it.
  const int32_t step = RoundDoubleToInt((depth - top_) / span_ * kFlasherCircleSteps);
  // The far end is exclusive: a depth equal to top_ + span_ gives kFlasherCircleSteps itself and
  // is not shown.
  return step >= 0 && step < kFlasherCircleSteps;
}

String FlasherPane::CentreDigits(double depth) {
  // The width and the decimals change with the size: one decimal below 1000, whole numbers in four
  // characters below 10000 and in five from there on.
  if (depth < 1000.0) return FormatDoubleToWidth(depth, 3, 1);
  if (depth < 10000.0) return FormatDoubleToWidth(depth, 4, 0);
  return FormatDoubleToWidth(depth, 5, 0);
}

void FlasherPane::Draw() {
  DataValue value;
  GetSourceValue(value, kOwnDepth);
  // The depth is refreshed before the port is checked, so depth_ and depth_valid_ are current even
  // when nothing can be drawn. From here on depth_ is in display units; divide by depth_factor_ to
  // get back to the source's unit.
  depth_ = value.value * depth_factor_;
  depth_valid_ = value.valid;
  DrawFrame(1, -1);
  if (!port) return;
  // The port is shared: the colours and fonts set here go with the draw.
  port->SaveState();
  // Passed on as the label argument: the frequency caption appears only on products with more than
  // one sonar frequency.
  const uint8_t two = GetProductSonarFrequencies() > 1 ? 1 : 0;
  if (id != kDualPane) {
    DrawFlasherFrame(Rect{x, y, right, bottom}, FrameBoxes::kAll, two, features_.bytes[1], 0);
  } else {
    // For x = 0 and w = 320 the right frame starts at 160, the left one ends at 158 and the
    // divider runs down column 159, so neither frame paints over it. The left frame is drawn with
    // frequency 1 (50 kHz) and the right one with frequency 0 (200 kHz).
    const int16_t x0 = static_cast<int16_t>(x + (w >> 1));
    DrawFlasherFrame(Rect{x, y, static_cast<int16_t>(x0 - 2), bottom}, FrameBoxes::kAll, two, 1, 1);
    DrawFlasherFrame(Rect{x0, y, right, bottom}, FrameBoxes::kDepthOnly, two, 0, 1);
    Rect whole{x, y, right, bottom};
    port->SetClipRect(&whole);
    port->SetColour(kSlotPen, kDividerColour);
    port->DrawLine(x0 - 1, y + (title.IsEmpty() ? 0 : kTitleBarRows), x0 - 1, bottom, kLinePlain, true, false);
  }
  port->RestoreState();
}

void FlasherPane::DrawFlasherFrame(const Rect& frame, FrameBoxes boxes, uint8_t label, uint8_t frequency,
                                   uint8_t dual) {
  GraphicsPort& out = *port;
  // The frame's drawing keeps clear of the title bar.
  Rect area = frame;
  // Limited to the frame's bottom, so a pane lower than the title bar gives an empty area and not
  // an inverted one.
  if (!title.IsEmpty()) area.y1 = static_cast<int16_t>(std::min<int32_t>(frame.y1 + kTitleBarRows, frame.y2));
  out.SetClipRect(&area);
  out.SetColour(kSlotFill, kDialColour);
  out.DrawRectBox(&area, 0);
  out.SetColour(kSlotPen, kDividerColour);
  out.SetColour(kSlotFill, kDialColour);
  const int32_t cx = x + w - outer_ - 20;
  const int32_t cy = y + h / 2 + 2;
  DrawFlasherDial(area, cx, cy, frequency);
  DrawFlasherScale(area, cx, cy, label, frequency);
  // The boxes lie over the whole pane, below the title bar.
  Rect boxes_area{x, area.y1, right, bottom};
  out.SetClipRect(&boxes_area);
  // In the dual pane the 50 kHz frame passes a corner count of 1; the other frame, and a single
  // pane at either frequency, pass 4.
  DrawBoxes(boxes_area, boxes, dual && frequency == 1 ? 1 : 4);
}

// Copies the newest ping into samples_ and sets percent_ to match, all under one lock so that
// samples, entries and level belong together. On false the two entries, samples_ and percent_ are
// left as they were, and the caller draws no ring.
bool FlasherPane::TakePing(uint8_t frequency, int32_t* top_entry, int32_t* bottom_entry) {
  if (!chart_running_) return false;
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  // The ping index runs opposite to the frequency code: code 0 reads ping 1 and code 1 reads ping
  // 0. The level table further down is indexed by the code itself, so the two must not be unified.
  const PingRecord& ping = generator.Live().Ping(frequency == 0 ? 1 : 0);
  if (!ping.samples || ping.sample_count == 0) return false;
  // Limits are compared as rounded numbers, so 40.2 matches 40.0. A ping recorded for another
  // range is refused, because its samples would be drawn at the wrong depths on the present scale.
  if (RoundFloatToInt(ping.range_start) != RoundFloatToInt(chart_.upper) ||
      RoundFloatToInt(ping.range_end) != RoundFloatToInt(chart_.lower)) {
    return false;
  }
  const int32_t count = std::min<int32_t>(ping.sample_count, kFlasherSamples);
  std::copy_n(ping.samples.get(), count, samples_);
  // A short ping leaves the rest of the buffer as zeros, so no samples of an earlier, longer ping
  // remain on the ring.
  std::fill(samples_ + count, samples_ + kFlasherSamples, 0);
  *top_entry = FlasherEntryOfSample(ping.top_index);
  *bottom_entry = FlasherEntryOfSample(ping.bottom_index);
  percent_ = generator.Live().Levels().byCode[frequency == 0 ? 0 : 1][level_index_ % 3];
  return true;
}

void FlasherPane::DrawFlasherDial(const Rect&, int32_t cx, int32_t cy, uint8_t frequency) {
  ring_drawn_ = false;
  if (!DialFits()) return;
  GraphicsPort& out = *port;
  out.SetColour(kSlotFill, kDialColour);
  out.DrawEllipse(cx, cy, inner_ - 11, inner_ - 11, 3);
  int32_t top_entry = 0;
  int32_t bottom_entry = 0;
  // The map is tested first, so without it the lock is not taken and samples_ stays unchanged. The
  // entries set here are used by ColourColumn below.
  if (ring_map_ && TakePing(frequency, &top_entry, &bottom_entry)) {
    // Works on the pane's own copy, so the live ping record is not altered.
    if (level_index_ == 2) FadeFlasherSurface(samples_, kFlasherSamples, chart_.upper, chart_.lower);
    // The bottom zoom's window, from the depth (display units, with the keel
    // offset) to the samples' feet below the surface.
    const double f = depth_factor_;
    FlasherRingInput& input = ring_input_;
    input.samples = samples_;
    input.count = kFlasherSamples;
    input.layout = RingLayout();
    input.upper = chart_.upper;
    input.lower = chart_.lower;
    // With a depth of 20, a factor of 1 and no keel offset the window runs from 21 up to 14: seven
    // units, the deeper end first. The scale's "0" to "6" in DrawFlasherScale are spaced for these
    // seven units, so change both together.
    input.zoom_first = static_cast<float>((depth_ + 1.0) / f - keel_);
    input.zoom_last = static_cast<float>((depth_ - 6.0) / f - keel_);
    FillFlasherColourList(colours_, input);
    Sonar& sonar = Sonar::Instance();
    const uint16_t preset = static_cast<uint16_t>(preset_);
    SonarGrayline grayline;
    if (frequency == 0) sonar.GetGrayline200(preset, &grayline);
    else sonar.GetGrayline50(preset, &grayline);
    // A grayline of 0 gives 256, 25 gives 192 and 100 gives 0. The gamma and the colour mode must
    // both be set before ColourColumn uses the ramp.
    ramp_.SetGamma(static_cast<uint16_t>(256 - grayline.values[level_index_ % 3] * 256 / 100));
    SonarChartMode mode;
    sonar.GetChartMode(preset, &mode);
    ramp_.SetColourMode(static_cast<int32_t>(mode.words[0]));
    const int16_t channel = SonarChannelOfCode(frequency == 0 ? 0 : 1);
    // percent_ was stored by TakePing for this same frequency, so in a dual pane each frame gets
    // its own gain.
    const int32_t level = SonarGainFromPercent(channel, percent_);
    uint32_t counted = 0;
    ramp_.ColourColumn(colours_, level, top_entry, bottom_entry, 0, 255, kFlasherColourCount, 1, &counted);
    out.DrawMirroredShape(cx, cy, ring_map_.get(), outer_, outer_, colours_, kFlasherRingCodes);
    ring_drawn_ = true;
  }
  // Drawn after the ring, which would otherwise cover it, and also when no ring could be drawn.
  if (depth_valid_) DrawMarker(cx, cy);
  out.SetColour(kSlotPen, kMarkColour);
  out.DrawEllipse(cx, cy, outer_ + 10, outer_ + 10, 0);
  out.DrawEllipse(cx, cy, outer_ + 1, outer_ + 1, 2);
  out.DrawEllipse(cx, cy, inner_, inner_, 2);
  // DrawMarker leaves the fill slot in the mark colour, so the dial colour is put back for
  // whatever is drawn next.
  out.SetColour(kSlotFill, kDialColour);
}

void FlasherPane::DrawMarker(int32_t cx, int32_t cy) {
  if (!MarkerShown(depth_)) return;
  const int32_t step = StepOf(depth_);
  const Point inner = FlasherCirclePoint(quarters_[kInnerTable], step);
  const Point outer = FlasherCirclePoint(quarters_[kOuterTable], step);
  GraphicsPort& out = *port;
  out.SetColour(kSlotFill, kMarkColour);
  out.SetColour(kSlotPen, kMarkColour);
  out.DrawLine(cx + inner.x, cy + inner.y, cx + outer.x, cy + outer.y, kLineThick3, true, false);
  out.DrawCircle(cx + inner.x, cy + inner.y, kMarkerEndRadius, 3);
  out.DrawCircle(cx + outer.x, cy + outer.y, kMarkerEndRadius, 3);
}

void FlasherPane::DrawTick(int32_t cx, int32_t cy, int32_t step, int32_t style) {
  // Steps outside the circle are dropped silently, so callers may pass computed steps without
  // checking them; DrawLabel does the same.
  if (step < 0 || step >= kFlasherCircleSteps) return;
  const Point from = FlasherCirclePoint(quarters_[kInnerTable], step);
  const Point to = FlasherCirclePoint(quarters_[kTickTable], step);
  port->DrawLine(cx + from.x, cy + from.y, cx + to.x, cy + to.y, style, true, false);
}

void FlasherPane::DrawLabel(int32_t cx, int32_t cy, int32_t step, const String& text, int32_t font) {
  if (step < 0 || step >= kFlasherCircleSteps) return;
  // Longer texts use another circle: "5" takes table 3, "100" table 5 and "12.5" table 6. Empty
  // text counts as one character and anything longer than four as four, which keeps the index
  // inside the label tables.
  const int32_t characters = std::clamp<int32_t>(text.Length(), 1, 4);
  const Point at = FlasherCirclePoint(quarters_[kFirstLabelTable + characters - 1], step);
  port->SetFont(font);
  port->DrawText(cx + at.x, cy + at.y, text, kOnPoint);
}

void FlasherPane::DrawFlasherScale(const Rect& frame, int32_t cx, int32_t cy, uint8_t label, uint8_t frequency) {
  GraphicsPort& out = *port;
  // Light labels with a dark outline, which shows them on the ring's greys.
  out.SetColour(kSlotText, kLabelColour);
  out.SetColour(kSlotHalo, kMarkColour);
  const int lang = static_cast<int>(language);
  // Only the ticks and labels need room and a positive span. The centre digits and the captions
  // below are drawn even when the dial does not fit.
  if (DialFits() && span_ > 0.0f) {
    out.SetColour(kSlotPen, kMarkColour);
    out.SetFont(kScaleFont);
    // The top label: one decimal when the fraction is a tenth of it or more.
    const double t = top_;
    // For 2.5 the share is 0.5 / 2.5 = 0.2, so "2.5" is shown; for 20.4 it is about 0.02, so "20"
    // is enough. The test against zero avoids dividing by it.
    const bool fraction = t != 0.0 && std::fmod(t, 1.0) / t > 0.1;
    const String top_text = fraction ? FloatToString(top_, 2, 1, ' ') : String(RoundDoubleToInt(t));
    DrawTick(cx, cy, 0, kLineThick2);
    DrawLabel(cx, cy, 0, top_text, kScaleFont);
    const int32_t layout = RingLayout();
    // Used here only to choose the decimals: labels get one when the major step is below 1, as
    // neighbouring labels could otherwise round to the same number.
    const GridStep grid = GridStepFor(span_ * 0.108333);
    FlasherTick ticks[kMostTicks];
    const int32_t count = ListFlasherTicks(top_, bottom_, layout, ticks, kMostTicks);
    for (int32_t i = 0; i < count; ++i) {
      const FlasherTick& tick = ticks[i];
      if (!tick.major) {
        DrawTick(cx, cy, tick.step, kLinePlain);
        continue;
      }
      DrawTick(cx, cy, tick.step, kLineThick2);
      DrawLabel(cx, cy, tick.step, String(tick.value, grid.major < 1.0f ? 1 : 0), tick.last ? kScaleFont : kLabelFont);
    }
    if (layout == 1) {
      // The bottom zoom: "0" at the bottom to "6" six units above it.
      for (int32_t j = 0; j <= 12; ++j) {
        // Each j is half a unit of the seven-unit window, and 360 stands for one unit. The
        // divisions truncate in this order: j = 0 gives 51, 23, 11 and step 107; j = 12 gives 360,
        // 164, 82 and step 178. Reordering them can shift a tick by a step.
        const int32_t step = ((360 + 180 * j) / 7 * 164 / 360) / 2 + 96;
        if (j % 2 == 0) {
          DrawTick(cx, cy, step, kLineThick2);
          DrawLabel(cx, cy, step, String(j / 2), kLabelFont);
        } else {
          DrawTick(cx, cy, step, kLinePlain);
        }
      }
    }
  }
  // An invalid depth blinks: the digits are drawn only while the blink phase is 1. A valid depth
  // is drawn in both phases.
  if (depth_valid_ || EventGenerator::Instance().BlinkPhase() == 1) {
    out.SetFont(centre_font_);
    out.DrawText(cx, cy, CentreDigits(depth_), kOnPoint);
  }
  out.SetFont(kCaptionFont);
  if (simulator_on_) out.DrawText(cx, cy - digit_height_ / 2 - 10, kSimulatedCaption.Text(lang), kAbovePoint);
  if (!chart_running_) out.DrawText(cx, frame.y2 - 4, kChartStoppedCaption.Text(lang), kAbovePoint);
  // The simulator caption takes precedence: while it is shown above the digits, the frequency
  // below them is left out.
  if (label && !simulator_on_) {
    out.SetColour(kSlotText, kLabelColour);
    const String text = String(frequency == 0 ? "200" : "50") + kKilohertzText.Text(lang);
    out.DrawText(cx, cy + digit_height_ / 2 + 10, text, kBelowPoint);
  }
}

void FlasherPane::DrawBoxes(const Rect& frame, FrameBoxes boxes, int32_t corner_count) {
  const Rect area{x, static_cast<int16_t>(frame.y1 + 2), right, bottom};
  if (boxes == FrameBoxes::kAll) {
    boxes_.pane = area;
    DrawOverlayList(&boxes_, corner_count, &overlay_);
    return;
  }
  // Holds at most one box, the first with the depth item. If the pane has none, an empty list is
  // drawn. boxes_ itself is only read here.
  OverlayBoxArray depth_only;
  for (int32_t i = 0; i < boxes_.Count(); ++i) {
    if (boxes_.ElementAt(i).key.data_id != kDepthItem) continue;
    depth_only.Append(boxes_.ElementAt(i));
    break;
  }
  depth_only.pane = area;
  DrawOverlayList(&depth_only, corner_count, &overlay_);
}
