// What a chart frame draws over and beside the chart image: the depth scale,
// the zone alarm bar, the zoom bar, the amplitude scope, the depth cursor and
// the captions. Each maps depths through the frame's view: at zoom level z
// the visible span is S / 2^z, the visible top T + first row[z] x S / (H x
// 2^z), and depth d lies at frame row 16 + round((d - Tv) x H / Sv).

#include <algorithm>
#include <cmath>

#include "foundation/rounding.h"
#include "graphics/builtin_images.h"
#include "graphics/drawing_context.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/grid_steps.h"
#include "sonar/sonar_chart_pane.h"
#include "text/sonar_pane_texts.h"
#include "widgets/float_to_string.h"

namespace {

// Logical colours.
constexpr int32_t kScaleEdge = 8;     // the scale's three lines
constexpr int32_t kScaleSpan = 7;     // the line between the range labels
constexpr int32_t kLabelColour = 5;   // scale and caption texts
constexpr int32_t kLabelHalo = 7;     // their outline
constexpr int32_t kBarShade = 6;      // bar backgrounds, the fill the frame expects back
constexpr int32_t kZoneColour = 35;   // the zone and its "ALARM"
constexpr int32_t kZoneLetters = 5;   // "ALARM" inside the zone box
constexpr int32_t kZoomWindow = 34;   // the 2X window
constexpr int32_t kZoomWindow4 = 9;   // the 4X window's outline
constexpr int32_t kScopeEmpty = 28;   // the scope's background
constexpr int32_t kScopeBar = 96;     // the echo bars
constexpr int32_t kCursorLine = 36;
constexpr int32_t kCursorText = 7;

constexpr int32_t kBarFont = 20;
constexpr int32_t kCaptionFont = 13;

// Text placings.
constexpr uint32_t kOnScale = kTextHalo | kTextCapMiddle | kTextCentreX;      // 0x601
constexpr uint32_t kInBar = kTextFlagColours | kTextCapTop;                    // 0x804
constexpr uint32_t kBesideBar = kTextHalo | kTextFlagColours | kTextCapTop;    // 0xC04
constexpr uint32_t kBottomLeft = kTextHalo | kTextBottomEnd;                   // 0x480
constexpr uint32_t kBottomCentre = kTextHalo | kTextBottomEnd | kTextCentreX;  // 0x481

// Box styles.
constexpr int32_t kPlainBox = 0;
constexpr int32_t kCursorBox = 4;
constexpr int32_t kZoneBox = 15;
constexpr int32_t kOutlineBox = 21;

// The bars' letters stand this far right of the bar's left edge.
constexpr int32_t kBarTextX = 7;
constexpr int32_t kBarWidthBeyondDigit = 12;
// Rows between the frame's top and its depth 0 row.
constexpr int32_t kDepthRowOffset = 16;
// The wanted grid step is the visible span over H / 55 rows.
constexpr double kRowsPerStep = 55.0;
// The page on which a stopped chart is no news (the factory sequence's).
constexpr uint32_t kQuietStoppedPage = 5;
// A gain threshold that leaves no room for the scope's bars.
constexpr int32_t kFullThreshold = 255;
// Frames wider than this write "Zoom" after the zoom factor.
constexpr int32_t kWideCaptionFrame = 240;
// A minor step is at least a fifth of a step of 55 rows: fewer than 48
// marks on a frame.
constexpr int32_t kMostScaleMarks = 64;

int32_t TextWidth(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.width;
}

int32_t TextHeight(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.height;
}

int32_t FontHeight(int32_t font) {
  uint16_t height = 0, descent = 0, size_class = 0, halo = 0;
  GetFontMetrics(&font, &height, &descent, &size_class, &halo);
  return height;
}

bool NearInteger(float value) { return std::fabs(value - static_cast<float>(RoundFloatToInt(value))) < 0.09f; }

}  // namespace

String SonarChartPane::TopRangeLabel(float top) {
  if (NearInteger(top)) return String(RoundFloatToInt(top));
  return FloatToString(top, 3, 1, ' ');
}

String SonarChartPane::BottomRangeLabel(float bottom) {
  if (NearInteger(bottom) || std::fabs(bottom) >= 100.0f) return String(RoundFloatToInt(bottom));
  return FloatToString(bottom, 4, 1, ' ');
}

double SonarChartPane::VisibleSpan(int32_t z) const { return static_cast<double>(span_) / (1 << ClampLevel(z)); }

double SonarChartPane::VisibleTop(int32_t z) const {
  const int32_t level = ClampLevel(z);
  if (chart_height_ <= 0) return top_;
  return static_cast<double>(top_) +
         static_cast<double>(view_.firstRow[level]) * span_ / (static_cast<double>(chart_height_) * (1 << level));
}

int32_t SonarChartPane::DepthRow(double depth, int32_t z) const {
  const double sv = VisibleSpan(z);
  if (!(sv > 0.0)) return 0;
  return RoundDoubleToInt((depth - VisibleTop(z)) * chart_height_ / sv);
}

// ---- depth scale ----

int32_t SonarChartPane::DepthScaleMarks(int32_t z, int32_t frame_h, bool labels, ScaleMark* out,
                                        int32_t capacity) const {
  if (chart_height_ <= 0 || !(span_ > 0.0f)) return 0;
  z = ClampLevel(z);
  const double sv = VisibleSpan(z);
  const double tv = VisibleTop(z);
  const double half_pixel = sv / chart_height_ * 0.5;
  const GridStep step = GridStepFor(sv * kRowsPerStep / chart_height_);
  const double major = step.major;
  const double minor = step.minor;
  const double top = top_;
  const double last = static_cast<double>(bottom_) - minor + half_pixel;
  // Minor ticks down to the frame's height but where a major step falls;
  // grid labels a little further at the zoomed levels.
  const double stride = labels ? major : minor;
  const int32_t end_row = labels ? frame_h + (1 << z) : frame_h;
  double v = (RoundDoubleToInt(tv / stride) - 1) * stride + 0.0001;
  while (v < top + minor) v += stride;
  int32_t n = 0;
  for (int32_t k = kDepthRowOffset + DepthRow(v, z); k < end_row && v <= last && n < capacity;
       v += stride, k = kDepthRowOffset + DepthRow(v, z)) {
    if (!labels && std::fabs(RoundDoubleToInt(v / major) * major - v) <= half_pixel) continue;
    out[n++] = ScaleMark{static_cast<int16_t>(k), static_cast<float>(v)};
  }
  return n;
}

void SonarChartPane::DrawDepthScale(const Frame& f, int32_t sx, int32_t range_font, int32_t grid_font) {
  if (!chart_ready_ || chart_height_ <= 0 || !(span_ > 0.0f)) return;
  GraphicsPort& out = *port;
  const int32_t z = ClampLevel(f.zoom);
  const double major = GridStepFor(VisibleSpan(z) * kRowsPerStep / chart_height_).major;
  const int32_t frame_bottom = f.y + f.h - 1;
  const int32_t frame_right = f.x + f.w - 1;

  const Rect whole{x, y, right, bottom};
  out.SetClipRect(&whole);
  out.SetFont(range_font);
  const int32_t rt = DepthRow(top_, z);
  const int32_t rb = DepthRow(bottom_, z);
  const String labels[2] = {TopRangeLabel(top_), BottomRangeLabel(bottom_)};
  int32_t centres[2];
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t width = TextWidth(range_font, labels[i]);
    centres[i] = sx + width / 2 > frame_right ? frame_right - width / 2 : sx;
  }

  out.SetColour(kSlotPen, kScaleEdge);
  for (int32_t dx = -1; dx <= 1; ++dx) out.DrawVLine(sx + dx, f.y, frame_bottom);
  const int32_t font_height = FontHeight(range_font);
  const int32_t a = std::max(f.y + kDepthRowOffset + rt + font_height / 2, static_cast<int32_t>(f.y));
  const int32_t b = std::min(f.y + kDepthRowOffset + rb - font_height / 2, frame_bottom);
  if (b > a && b >= f.y) {
    out.SetColour(kSlotPen, kScaleSpan);
    out.DrawVLine(sx, a, b);
  }

  out.SetColour(kSlotText, kLabelColour);
  out.SetColour(kSlotHalo, kLabelHalo);
  out.DrawText(centres[0], f.y + kDepthRowOffset + rt, labels[0], kOnScale);
  out.DrawText(centres[1], f.y + kDepthRowOffset + rb, labels[1], kOnScale);

  ScaleMark marks[kMostScaleMarks];
  int32_t n = DepthScaleMarks(z, f.h, false, marks, kMostScaleMarks);
  for (int32_t i = 0; i < n; ++i) out.DrawImage(sx, f.y + marks[i].row, kImageScaleTick, false, false);
  out.SetFont(grid_font);
  n = DepthScaleMarks(z, f.h, true, marks, kMostScaleMarks);
  for (int32_t i = 0; i < n; ++i) {
    out.DrawText(sx, f.y + marks[i].row, String(marks[i].value, major < 1.0 ? 1 : 0), kOnScale);
  }
  out.SetClipRect(&whole);
}

// ---- the two bars ----

int32_t SonarChartPane::DrawZoneAlarmBar(const Frame& f, int32_t r) {
  if (!chart_ready_ || chart_height_ <= 0 || !(span_ > 0.0f)) return r;
  GraphicsPort& out = *port;
  const int32_t z = ClampLevel(f.zoom);
  const int32_t digit = TextWidth(kBarFont, String("0"));
  const int32_t line = FontHeight(kBarFont) + 2;
  const int32_t left = r - digit - kBarWidthBeyondDigit;
  const int32_t frame_bottom = f.y + f.h - 1;
  const double sv = VisibleSpan(z);
  // The lower row follows from the unclamped upper one, so that a zone wholly
  // outside the view leaves y2 <= y1.
  int32_t y1 = f.y + kDepthRowOffset + DepthRow(zone_upper_, z);
  int32_t y2 = y1 + RoundDoubleToInt((static_cast<double>(zone_lower_) - zone_upper_) * chart_height_ / sv);
  y1 = std::max(y1, static_cast<int32_t>(f.y));
  y2 = std::min(y2, frame_bottom);

  out.SetColour(kSlotFill, kBarShade);
  const Rect bar{static_cast<int16_t>(left), f.y, static_cast<int16_t>(r), static_cast<int16_t>(frame_bottom)};
  out.SetClipRect(&bar);
  out.DrawBox(left, f.y, r, frame_bottom, kPlainBox);
  if (y2 - y1 > 2) {
    out.SetColour(kSlotFill, kZoneColour);
    out.DrawBox(left + 1, y1, r, y2, kZoneBox);
    out.SetFont(kBarFont);
    out.SetColour(kSlotText, kZoneColour);
    out.SetColour(kSlotHalo, kZoneColour);
    out.SetColour(kSlotTextFlag10, kZoneLetters);
    const String text = kAlarmBarText.Text(static_cast<int>(language));
    const int32_t n = text.Length();
    int32_t first = y1 + 6;
    uint32_t flags = kInBar;
    if (first + n * line + 3 > y2) {
      flags = kBesideBar;
      const int32_t above = y1 - n * line - 3;
      first = above >= f.y + 5 ? above : y2 + 6;
    }
    for (int32_t i = 0; i < n; ++i) out.DrawText(left + kBarTextX, first + i * line, String(*text.At(i)), flags);
  }
  out.SetColour(kSlotFill, kBarShade);
  // The frame draws the bar's edges left and right of this clip.
  const Rect whole{x, y, right, bottom};
  out.SetClipRect(&whole);
  return left - 1;
}

int32_t SonarChartPane::DrawZoomBar(const Frame& f, int32_t r) {
  if (!chart_ready_ || zoom_max_ == 0 || chart_height_ <= 0 || !(span_ > 0.0f)) return r;
  GraphicsPort& out = *port;
  const int32_t z = ClampLevel(f.zoom);
  const int32_t top_row = f.y + 1;
  const int32_t bottom_row = f.y + f.h - 2;
  const Rect inner{x, static_cast<int16_t>(y + 1), right, static_cast<int16_t>(bottom - 1)};
  out.SetClipRect(&inner);
  const int32_t digit = TextWidth(kBarFont, String("0"));
  const int32_t line = FontHeight(kBarFont) + 2;
  const int32_t left = r - digit - kBarWidthBeyondDigit;
  out.SetColour(kSlotFill, kBarShade);
  out.DrawBox(left, f.y, r, f.y + f.h - 1, kPlainBox);

  // The windows of levels 1 and 2, in this frame's rows.
  const double sv = VisibleSpan(z);
  const double s = span_;
  const double rows = chart_height_;
  const double top1 = top_ + view_.firstRow[1] * s / (2.0 * rows);
  int32_t a1 = f.y + kDepthRowOffset + DepthRow(top1, z);
  int32_t b1 = a1 + RoundDoubleToInt(rows * ((s / 2.0) / sv));
  const double top2 = top_ + view_.firstRow[2] * s / (4.0 * rows);
  int32_t a2 = f.y + kDepthRowOffset + DepthRow(top2, z);
  int32_t b2 = a2 + RoundDoubleToInt(rows * ((s / 4.0) / sv));
  if (b2 > b1) {
    a2 -= b2 - b1;
    b2 = b1;
  }
  const bool label_inside = a2 - a1 >= 2 * line + 9;
  const int32_t label1 = label_inside ? a1 + 6 : b1 - 2 * line - 3;
  a1 = std::max(a1, top_row);
  b1 = std::min(b1, bottom_row);

  out.SetFont(kBarFont);
  out.SetColour(kSlotText, kZoomWindow);
  out.SetColour(kSlotHalo, kZoomWindow);
  out.SetColour(kSlotTextFlag10, kLabelColour);
  out.SetColour(kSlotFill, kZoomWindow);
  if (b1 > a1) out.DrawBox(left + 1, a1, r, b1, kZoneBox);
  out.DrawText(left + kBarTextX, label1, String("2"), kInBar);
  out.DrawText(left + kBarTextX, label1 + line, String("X"), kInBar);

  if (zoom_max_ > 1) {
    const int32_t label2 = label_inside ? a2 + 6 : b2 - 2 * line - 3;
    a2 = std::clamp(a2, top_row, bottom_row);
    b2 = std::clamp(b2, top_row, bottom_row);
    out.SetColour(kSlotPen, kZoomWindow4);
    if (b2 > a2) out.DrawBox(left + 3, a2, r - 2, b2, kOutlineBox);
    out.DrawText(left + kBarTextX, label2, String("4"), kInBar);
    out.DrawText(left + kBarTextX, label2 + line, String("X"), kInBar);
  }
  out.SetColour(kSlotFill, kBarShade);
  const Rect whole{x, y, right, bottom};
  out.SetClipRect(&whole);
  return left - 1;
}

// ---- amplitude scope ----

void SonarChartPane::DrawAmplitudeScope(const Frame& f, int32_t left, int32_t width, int32_t inset) {
  if (!chart_ready_) return;
  GraphicsPort& out = *port;
  const int32_t z = ClampLevel(f.zoom);
  const int32_t first = view_.firstRow[z];
  const int32_t r0 = std::max(0, kTopMargin - first);
  const int32_t shift = std::max(0, static_cast<int32_t>(zoom_max_) - z);
  const int32_t per_row = 1 << shift;
  int32_t index = (first + r0 - kTopMargin) << shift;

  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  const PingRecord& ping = generator.Live().Ping(f.frequency == 0 ? 1 : 0);
  const bool current = chart_running_ && RoundFloatToInt(ping.range_start) == RoundFloatToInt(chart_.upper) &&
                       RoundFloatToInt(ping.range_end) == RoundFloatToInt(chart_.lower);
  // A threshold of 255 leaves no room for a bar: the area stays empty.
  if (!current || ping.gain_threshold >= kFullThreshold || !ping.samples) {
    out.SetColour(kSlotFill, kScopeEmpty);
    if (r0 <= f.h - 1) out.DrawBox(left, f.y + r0, left + width, f.y + f.h - 1, kPlainBox);
    out.SetColour(kSlotFill, kBarShade);
    return;
  }
  out.SetColour(kSlotFill, kScopeEmpty);
  out.SetColour(kSlotPen, kScopeBar);
  const int32_t level = ping.gain_threshold;
  const uint8_t* samples = ping.samples.get();
  for (int32_t row = r0; row < f.h && index < ping.sample_count; ++row, index += per_row) {
    const int32_t s = samples[index];
    const int32_t end = s >= level ? left + inset + (s - level) * (width - inset) / (kFullThreshold - level) : left;
    out.DrawSplitHLine(left, f.y + row, end, left + width);
  }
  out.SetColour(kSlotFill, kBarShade);
}

// ---- depth cursor ----

void SonarChartPane::DrawDepthCursor(const Frame& f, int32_t right_end, int32_t font) {
  if (chart_height_ < 2) return;
  GraphicsPort& out = *port;
  const int32_t z = ClampLevel(f.zoom);
  const int32_t ze = ClampLevel(EffectiveLevel());
  int32_t row = view_.cursorRow;
  if (z != ze) {
    const int32_t on_level = row + view_.firstRow[ze];
    row = (ze > z ? on_level >> (ze - z) : on_level << (z - ze)) - view_.firstRow[z];
  }
  const double depth = VisibleSpan(ze) * view_.cursorRow / (chart_height_ - 1) + VisibleTop(ze);
  const String text = FormatDoubleToWidth(depth, 4, 2);
  TextSize size;
  MeasureText(&font, text, &size);

  out.SetColour(kSlotPen, kCursorLine);
  out.SetColour(kSlotFill, kBarShade);
  const int32_t line_row = f.y + kDepthRowOffset + row;
  out.DrawHLine(f.x, line_row, right_end);
  out.DrawHLine(f.x, line_row + 1, right_end);
  const int32_t box_top = line_row - size.height / 2 - 3;
  out.DrawBox(right_end - size.width - 5, box_top, right_end, box_top + size.height + 6, kCursorBox);
  out.SetFont(font);
  out.SetColour(kSlotText, kCursorText);
  out.DrawText(right_end - size.width - 2, box_top + 3, text, kTextCapTop);
}

// ---- captions ----

String SonarChartPane::ZoomCaption(int32_t z, int32_t frame_w, int language) {
  if (z <= 0) return String();
  String label(1 << ClampLevel(z));
  label += frame_w > kWideCaptionFrame ? String("X ") + kZoomCaption.Text(language) : String("X");
  return label;
}

bool SonarChartPane::StoppedCaptionShown() {
  uint32_t group = 0;
  uint32_t page = 0;
  if (DataStorage::GetCurrentGroup(&group) != 0) return true;
  if (DataStorage::GetGroupCurrentPage(&group, &page) != 0) return true;
  return page != kQuietStoppedPage;
}

void SonarChartPane::DrawChartCaptions(const Frame& f, int32_t scale_x) {
  GraphicsPort& out = *port;
  const int lang = static_cast<int>(language);
  const int32_t z = ClampLevel(f.zoom);
  const int32_t base = f.y + f.h - 4;
  const int32_t cx = (f.x + scale_x) / 2;
  out.SetFont(kCaptionFont);
  out.SetColour(kSlotText, kLabelColour);
  out.SetColour(kSlotHalo, kLabelHalo);
  if (f.zoom_label && z > 0) out.DrawText(f.x + 4, base, ZoomCaption(z, f.w, lang), kBottomLeft);
  const String frequency = String(f.frequency == 0 ? "200" : "50") + kKilohertzText.Text(lang);
  const int32_t frequency_height = TextHeight(kCaptionFont, frequency);
  if (f.frequency_label) out.DrawText(cx, base, frequency, kBottomCentre);
  const String simulated = kSimulatedCaption.Text(lang);
  const int32_t simulated_height = TextHeight(kCaptionFont, simulated);
  if (simulator_on_) out.DrawText(cx, base - frequency_height, simulated, kBottomCentre);
  if (!chart_running_ && StoppedCaptionShown()) {
    out.DrawText(cx, base - frequency_height - simulated_height, kChartStoppedCaption.Text(lang), kBottomCentre);
  }
}
