// The chart pane's drawing: the live values, the frames of the pane with the
// chart body and the data boxes, the divider of the split panes and the
// "Show Parameters" text.

#include <algorithm>
#include <iterator>

#include "foundation/rounding.h"
#include "graphics/drawing_context.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/source_values.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane.h"
#include "sonar/sonar_diagnostics.h"

namespace {

// Logical colours.
constexpr int32_t kFrameBackground = 28;
constexpr int32_t kNoChartBackground = 5;
constexpr int32_t kBarEdge = 4;
constexpr int32_t kBarShade = 6;
constexpr int32_t kDivider = 3;

// Scale fonts: the range labels and the grid labels.
constexpr int32_t kLargeRangeFont = 23;
constexpr int32_t kZoomedScaleFont = 22;
constexpr int32_t kSmallScaleFont = 21;
constexpr int32_t kCursorFont = 21;

// Overlays that narrow frames drop.
constexpr int32_t kZoneBarWidth = 230;  // with the zoom bar on
constexpr int32_t kZoomBarWidth = 180;
constexpr int32_t kScopeWidth = 160;
// The amplitude scope: width and inset, wider on wide frames with a ping
// speed above 0.
constexpr int32_t kScope = 38;
constexpr int32_t kScopeInset = 10;
constexpr int32_t kWideScope = 76;
constexpr int32_t kWideScopeInset = 20;
constexpr int32_t kWideScopeFrame = 320;

constexpr uint32_t kDepthItem = 10;
constexpr DataSourceKey kOwnDepth{{0, 0}, kDepthItem, 0};

// "Show Parameters": screen positions, font 10, the halo.
constexpr int32_t kParameterFont = 10;
constexpr uint32_t kParameterFlags = kTextHalo;
constexpr int32_t kParameterTop = 70;
constexpr int32_t kParameterStep = 15;
constexpr int32_t kParameterX = 10;
constexpr int32_t kParameterIndentedX = 90;  // "POS = " and "TV = "
constexpr int32_t kFirstIndentedRow = 12;
constexpr int32_t kLastIndentedRow = 13;
constexpr int32_t kShowParametersByte = 4;

int32_t TextWidth(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.width;
}

}  // namespace

// Depth and alarm limits are scaled by the same depth_factor_, so they can be compared with each
// other and with the scale. depth_ is overwritten even when the source has no valid value, so
// readers must check depth_valid_ first.
void SonarChartPane::ReadChartLiveValues() {
  DataValue value;
  GetSourceValue(value, kOwnDepth);
  depth_ = value.value * depth_factor_;
  depth_valid_ = value.valid;
  EventGenerator& generator = EventGenerator::Instance();
  // Held to the end of the function because alarms is a reference into the generator's live data,
  // not a copy.
  MutexGuard guard(generator.TheMutex());
  const SonarAlarmSettings& alarms = generator.Live().AlarmSettings();
  zone_upper_ = static_cast<float>(alarms.zoneUpper * depth_factor_);
  zone_lower_ = static_cast<float>(alarms.zoneLower * depth_factor_);
}

// Fills frames[0], and frames[1] on the split panes, and returns how many are set; the caller must
// not read beyond that count. With x = 0 and w = 321, x0 is 160, half is 159 and right_width is
// 161: the left frame covers columns 0 to 158, the right one 160 to 320, and column 159 is left to
// the divider.
int32_t SonarChartPane::PaneFrames(Frame frames[2]) const {
  const int16_t x0 = static_cast<int16_t>(x + (w >> 1));
  const int16_t half = static_cast<int16_t>((w >> 1) - 1);
  const int16_t right_width = static_cast<int16_t>(x + w - x0);
  // At least 1 on the split zoom pane, 0 while the zone alarm is adjusted.
  const int16_t zoom = EffectiveLevel();
  const uint8_t scope = (options_.flags & kShowAmplitudeScope) ? 1 : 0;
  const uint8_t zoom_bar = (options_.flags & kShowZoomBar) ? 1 : 0;
  // The conditional binds looser than ||, so the bar is on when either test holds: adjusting the
  // zone alarm shows it even with its flag clear.
  const uint8_t zone = ZoneAdjusting() || (options_.flags & kShowZoneAlarmBar) ? 1 : 0;
  const uint8_t two = GetProductSonarFrequencies() > 1 ? 1 : 0;
  const uint8_t shown = features_.bytes[1];
  // The right frame shows the chart at level 0 with the bars and the scope; the left one shows the
  // magnified part without them.
  if (id == kSplitZoomPane) {
    frames[0] = Frame{x0, y, right_width, h, 0, scope, 0, zoom_bar, zone, 1, two, shown, 1, 0};
    frames[1] = Frame{x, y, half, h, zoom, 0, 1, 0, 0, 1, 0, shown, 0, 0};
    return 2;
  }
  // Both frames share one zoom level here, and the bars go to the left frame only.
  if (id == kSplitFrequencyPane) {
    frames[0] = Frame{x, y, half, h, zoom, scope, 0, zoom_bar, zone, 0, two, 0, 1, 1};
    frames[1] = Frame{x0, y, right_width, h, zoom, scope, 1, 0, 0, 1, two, 1, 0, 1};
    return 2;
  }
  frames[0] = Frame{x, y, w, h, zoom, scope, 1, zoom_bar, zone, 1, two, shown, 0, 0};
  return 1;
}

// Refreshes the live values first, then draws from the back to the front: frames, divider,
// parameter text. Without a port the values are still refreshed and only the drawing is skipped.
void SonarChartPane::Draw() {
  if (chart_ready_) {
    EventGenerator& generator = EventGenerator::Instance();
    // Released at the end of this block, before ReadChartLiveValues takes the same mutex.
    MutexGuard guard(generator.TheMutex());
    generator.Live().SetChartOptionsWord(record_field_);
  } else {
    exit_count_ = 0;
  }
  ReadChartLiveValues();
  DrawFrame(1, -1);
  if (!port) return;
  // The port is shared: the colours, fonts and clip set here go with the draw.
  port->SaveState();
  Frame frames[2];
  const int32_t count = PaneFrames(frames);
  // Runs before the loop so that a moved view shows in this same draw.
  if (chart_.autoRange) TrackBottomInZoom(EffectiveLevel());
  for (int32_t i = 0; i < count; ++i) DrawChartFrame(frames[i]);
  // Must follow the frames, since three of its four lines lie on the right frame's first columns.
  if (count == 2) DrawDivider();
  SonarDebugSettings debug;
  Sonar::Instance().GetDebugSettings(&debug);
  if (debug.bytes[kShowParametersByte]) DrawParameters();
  port->RestoreState();
}

// Draws four touching one-pixel lines around the pane's middle. With x = 0 and w = 320 they are
// columns 159 to 162, the first being the gap PaneFrames leaves between the frames.
void SonarChartPane::DrawDivider() {
  GraphicsPort& out = *port;
  const Rect whole{x, y, right, bottom};
  // Each frame sets the clip to its own area, which would cut off part of the divider.
  out.SetClipRect(&whole);
  const int32_t x0 = x + (w >> 1);
  const int32_t y2 = y + h - 1;
  const struct {
    int32_t dx;
    int32_t colour;
  } lines[] = {{2, 2}, {1, 3}, {0, 3}, {-1, 1}};
  for (const auto& line : lines) {
    out.SetColour(kSlotPen, line.colour);
    out.DrawVLine(x0 + line.dx, y, y2);
  }
  out.SetColour(kSlotPen, kDivider);
}

// Lays the frame out from the right edge inwards. r is the rightmost free column and moves left as
// bars are placed; sx is the column of the depth scale, and the chart image gets what remains
// between f.x and sx.
void SonarChartPane::DrawChartFrame(const Frame& f) {
  GraphicsPort& out = *port;
  const int32_t x2 = f.x + f.w - 1;
  const int32_t y2 = f.y + f.h - 1;
  const Rect area{f.x, f.y, static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
  out.SetClipRect(&area);
  out.SetColour(kSlotFill, kFrameBackground);
  out.DrawBox(f.x, f.y, x2, y2, 0);
  out.SetColour(kSlotPen, kDivider);
  out.SetColour(kSlotFill, kBarShade);

  // Narrow frames drop overlays, in this order.
  uint8_t zone_bar = f.zone_bar;
  uint8_t zoom_bar = f.zoom_bar;
  uint8_t scope = f.scope;
  // Tests the zoom bar before the next line can clear it. With both bars on, a frame 200 wide
  // keeps only the zoom bar and one 170 wide loses both; in the other order the 170 wide frame
  // would keep its zone bar.
  if (f.w < kZoneBarWidth && zoom_bar) zone_bar = 0;
  if (f.w < kZoomBarWidth) zoom_bar = 0;
  if (f.w < kScopeWidth) scope = 0;

  int32_t r = f.x + f.w - 3;
  // Each bar takes the free right column and returns the new one, so the zone bar lies outermost.
  if (zone_bar) r = DrawZoneAlarmBar(f, r);
  if (zoom_bar) r = DrawZoomBar(f, r);
  if (zone_bar || zoom_bar) {
    out.SetColour(kSlotPen, kBarEdge);
    out.DrawVLine(r, f.y, y2);
    out.DrawVLine(x2, f.y, y2);
    out.SetColour(kSlotPen, kBarShade);
    out.DrawVLine(x2 - 1, f.y, y2);
    out.SetColour(kSlotPen, kBarEdge);
    // Steps off the edge line just drawn at r.
    --r;
  }

  int32_t range_font = kSmallScaleFont;
  int32_t grid_font = kSmallScaleFont;
  if (f.all_boxes || f.split_frequency) {
    range_font = f.zoom == 0 ? kLargeRangeFont : kZoomedScaleFont;
    grid_font = f.zoom == 0 ? kSmallScaleFont : kZoomedScaleFont;
  }
  // The scale is given room for the rounded bottom depth, but never less than for "0.0".
  const String bottom_label(static_cast<int32_t>(static_cast<int16_t>(RoundFloatToInt(bottom_))));
  const int32_t label_width = std::max(TextWidth(range_font, bottom_label), TextWidth(range_font, String("0.0")));
  // Half a label plus five columns left of r: with r = 317 and a label 21 wide, sx is 317 - 10 - 5
  // = 302.
  int32_t sx = r - (label_width - 1) / 2 - 5;

  int32_t scope_width = kScope;
  int32_t inset = kScopeInset;
  if (chart_.pingSpeed > 0.0f && f.w > kWideScopeFrame) {
    scope_width = kWideScope;
    inset = kWideScopeInset;
  }
  int32_t scope_left = r - scope_width;
  // Either way sx ends two columns left of the scope. With r = 317 and width 38 the scope starts
  // at 279: an sx of 302 moves to 277, while an sx of 270 stays and the scope widens to 45 from
  // column 272, still ending at r.
  if (scope) {
    if (sx > scope_left - 2) {
      sx = scope_left - 2;
    } else {
      scope_width += scope_left - sx - 2;
      scope_left = sx + 2;
    }
  }

  if (chart_ready_) {
    // Near the top of the chart the first row is smaller than kTopMargin, and the image starts
    // lower by the difference: with first row 0 it begins kTopMargin rows down and is shortened by
    // as many.
    const int32_t first = view_.firstRow[std::clamp<int16_t>(f.zoom, 0, kHighestLevel)] - kTopMargin;
    const int32_t skip = first < 0 ? -first : 0;
    const int32_t rows = f.h - skip;
    const int32_t width = sx - f.x - 1;
    // A negative size would turn into a huge one in the casts to uint16_t, -1 becoming 65535.
    if (rows > 0 && width > 0) {
      CopyChartView(f.image, f.x, static_cast<int16_t>(f.y + skip), static_cast<uint16_t>(width),
                    static_cast<uint16_t>(rows));
    }
    if (scope) {
      DrawAmplitudeScope(f, scope_left, scope_width, inset);
    } else {
      // Without the scope nothing else paints the strip between the scale and r.
      out.SetColour(kSlotFill, kNoChartBackground);
      out.DrawBox(sx + 1, f.y, r, y2, 0);
      out.SetColour(kSlotFill, kBarShade);
    }
    DrawDepthScale(f, sx, range_font, grid_font);
    DrawChartCaptions(f, sx);
    if (view_.cursorShown && !ZoneAdjusting()) DrawDepthCursor(f, sx - 2, kCursorFont);
  } else {
    out.SetColour(kSlotFill, kNoChartBackground);
    out.DrawBox(f.x, f.y, x2, y2, 0);
    out.SetColour(kSlotFill, kBarShade);
    DrawChartCaptions(f, sx);
  }
  DrawFrameBoxes(f);
}

// A frame outside the frequency split draws the whole list; on the split pane the list is divided
// between the two frames by the depth item. Frames with neither mark draw no boxes.
void SonarChartPane::DrawFrameBoxes(const Frame& f) {
  if (!f.all_boxes && !f.split_frequency) return;
  const Rect area{f.x, f.y, static_cast<int16_t>(f.x + f.w - 1), static_cast<int16_t>(f.y + f.h - 1)};
  if (!f.split_frequency) {
    // The copy shares its boxes with the pane's list: their laid-out places
    // stay there.
    OverlayBoxArray copy = boxes_;
    copy.pane = area;
    DrawOverlayList(&copy, 1, &overlay_);
    return;
  }
  // All boxes but the depth, or only the depth; each remembers its place in
  // the pane's list.
  OverlayBoxArray copy;
  int32_t from[128];
  const bool depth_only = !f.all_boxes;
  for (int32_t i = 0; i < boxes_.Count() && copy.Count() < static_cast<int32_t>(std::size(from)); ++i) {
    const bool depth = boxes_.ElementAt(i).key.data_id == kDepthItem;
    if (depth != depth_only) continue;
    // Taken before Append, the count is the index the box is about to get, so from[j] leads from
    // box j of the copy back to the pane's list.
    from[copy.Count()] = i;
    if (!copy.Append(boxes_.ElementAt(i))) break;
  }
  copy.pane = area;
  copy.relayout = 1;
  DrawOverlayList(&copy, 1, &overlay_);
  for (int32_t j = 0; j < copy.Count(); ++j) {
    const OverlayBox& drawn = copy.ElementAt(j);
    OverlayBox& kept = boxes_.ElementAt(from[j]);
    // A place is written back only if the box at that index still has the same key, so one box
    // never receives another's place.
    if (!(drawn.key == kept.key)) continue;
    kept.x = drawn.x;
    kept.y = drawn.y;
    kept.width = drawn.width;
    kept.height = drawn.height;
  }
}

// Prints one diagnostic line per row at fixed screen positions that do not follow the pane. Row
// 12, for example, is at y = 70 + 12 x 15 = 250 and, being indented, at x = 90.
void SonarChartPane::DrawParameters() {
  SonarDiagnostics records[2];
  Sonar::Instance().GetDiagnostics(records);
  GraphicsPort& out = *port;
  // The data boxes leave the clip at their own.
  const Rect whole{x, y, right, bottom};
  out.SetClipRect(&whole);
  out.SetFont(kParameterFont);
  char line[96];
  for (int32_t row = 0; row < kSonarDiagnosticLabels; ++row) {
    SonarDiagnosticLine(row, records, line, sizeof(line));
    const bool indented = row >= kFirstIndentedRow && row <= kLastIndentedRow;
    out.DrawText(indented ? kParameterIndentedX : kParameterX, kParameterTop + row * kParameterStep, String(line),
                 kParameterFlags);
  }
}
