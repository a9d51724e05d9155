/*
 * Prepares, places and draws the data boxes of an overlay. DrawOverlayList runs the whole pass:
 * preparing reads each box's source value, formats its texts and measures it, a layout follows
 * when one was asked for or a size changed, and only then are the boxes drawn. Drawing relies on
 * the texts, fonts and sizes that preparing left behind, so a box must be prepared before it is
 * drawn. Gauge widgets are made while preparing, the first time a box needs one, and stay with the
 * box.
 */
#include "nmea/data/overlay_drawing.h"

#include <algorithm>
#include <cmath>

#include "foundation/date_time.h"
#include "geo/position_format.h"
#include "graphics/box_draw.h"
#include "graphics/graphics_port.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "kernel/clock.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/value_format.h"
#include "nmea/source_values.h"
#include "services/event_generator.h"
#include "text/data_item_texts.h"
#include "widgets/gauge_element.h"
#include "widgets/progress_bar.h"

namespace {

// One row per size class 0..4; row 0 repeats row 1, so an undrawn box still finds valid fonts. The
// inner braces are the value fonts by text kind 0..3.
constexpr OverlaySizeFonts kSizeFonts[] = {
    {11, {23, 20, 11, 20}, 11, 20, 100},
    {11, {23, 20, 11, 20}, 11, 20, 100},
    {11, {25, 21, 13, 21}, 11, 21, 150},
    {11, {26, 23, 14, 24}, 11, 22, 225},
    {11, {27, 26, 15, 26}, 11, 23, 300},
};

constexpr int32_t kSpacing = 5;          // between the texts of a box
constexpr int32_t kGaugeFont = 11;       // a new gauge's font
constexpr int32_t kPositionGapFont = 21;  // the first characters of the position lines
constexpr int32_t kScreenLast = 479;
// Logical colours of the overlay texts, their outline, the frame and the
// standard fill.
constexpr int32_t kTextColour = 7;
constexpr int32_t kOutlineColour = 8;
constexpr int32_t kFrameColour = 7;
constexpr int32_t kStandardFill = 6;
constexpr int32_t kPenSlot = 0;
constexpr int32_t kTextSlot = 1;
constexpr int32_t kOutlineSlot = 2;
constexpr int32_t kFillSlot = 5;
// Position items: ids 2..4.
constexpr uint32_t kFirstPositionItem = 2;
constexpr uint32_t kLastPositionItem = 4;
constexpr uint32_t kPortTrimTabItem = 76;
constexpr uint32_t kStarboardTrimTabItem = 77;
// The font of position lines whose first line needs no extra gap.
bool IsCompactFont(int32_t font) { return font >= 18 && font <= 21; }

bool IsPositionItem(uint32_t id) { return id >= kFirstPositionItem && id <= kLastPositionItem; }

TextSize Measure(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size;
}

// Negative sizes become 0 before the cast, which would turn -1 into 65535.
uint16_t Positive(int32_t n) { return static_cast<uint16_t>(std::max(n, 0)); }

// The font must be set before the call, as the text is measured in it.
void MeasureInto(GaugeText& text) {
  TextSize size = Measure(static_cast<int32_t>(text.font), text.text);
  text.width = Positive(size.width);
  text.height = Positive(size.height);
}

// The box's rectangle by its anchors.
Rect AreaOf(const OverlayBox& box) {
  // An anchored x or y names the far edge: right-anchored at x 470 with width 60, the box spans
  // 410 to 470.
  int32_t left = box.right_anchored ? box.x - box.width : box.x;
  int32_t top = box.bottom_anchored ? box.y - box.height : box.y;
  return Rect{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + box.width),
              static_cast<int16_t>(top + box.height)};
}

// A negative n shrinks the rectangle.
Rect Grown(const Rect& r, int32_t n) {
  return Rect{static_cast<int16_t>(r.x1 - n), static_cast<int16_t>(r.y1 - n), static_cast<int16_t>(r.x2 + n),
              static_cast<int16_t>(r.y2 + n)};
}

// The two lines and their sizes go into the context, where DrawOverlayDigital takes them from; the
// box gets the font and the overall size.
void PrepareDigitalPosition(OverlayBox& box, OverlayContext& context, const OverlaySizeFonts& fonts) {
  FormatPositionItem(box.key, &box.texts, context.position, &context.line1, &context.line2, kFormatOfContext);
  const int32_t font = fonts.lines;
  box.texts.value.font = static_cast<uint32_t>(font);
  // Returning here leaves the last measured size in place, so a value that is not shown for a
  // while does not by itself cause a new layout.
  if (!box.texts.value_shown) return;
  TextSize first = Measure(font, context.line1);
  TextSize second = Measure(font, context.line2);
  context.line1_width = Positive(first.width);
  context.line1_height = Positive(first.height);
  context.line2_width = Positive(second.width);
  context.line2_height = Positive(second.height);
  // Outside the compact fonts 8 pixels separate the lines, and DrawOverlayDigital leaves the same
  // gap: two lines of 30 make a box of 68. Change both together.
  int32_t height = second.height + first.height + (IsCompactFont(font) ? 0 : 8);
  box.height = static_cast<int16_t>(height);
  box.width = static_cast<int16_t>(std::max(context.line1_width, context.line2_width));
}

void PrepareDigitalValue(OverlayBox& box, OverlayContext& context, DataValue& value, uint8_t keep_invalid,
                         const OverlaySizeFonts& fonts) {
  FormatDataValue(&box.texts, &context.units, static_cast<int>(context.language), &value, 0, 1, keep_invalid);
  box.texts.caption.font = static_cast<uint32_t>(fonts.caption);
  // Capped at the last of the four value fonts; a time text (kind 3) in size class 4 gets font 26.
  box.texts.value.font = static_cast<uint32_t>(fonts.value_by_kind[std::min<uint32_t>(box.texts.text_kind, 3)]);
  box.texts.unit.font = static_cast<uint32_t>(fonts.unit);
  if (!box.texts.value_shown) return;
  MeasureInto(box.texts.value);
  MeasureInto(box.texts.unit);
  MeasureInto(box.texts.caption);
  // Each text shown brings its own spacing: value 60, unit 20 and caption 40 make 60 + 5 + 20 + 5
  // + 40 + 5 = 135, or 110 without a unit.
  int32_t width = box.texts.value.width + kSpacing;
  if (box.texts.unit.width > 0) width += box.texts.unit.width + kSpacing;
  if (box.show_caption) width += box.texts.caption.width + kSpacing;
  box.width = static_cast<int16_t>(width);
  // The value alone sets the height, since unit and caption stand beside it.
  box.height = static_cast<int16_t>(box.size_class == 0 ? 0 : box.texts.value.height);
}

// These casts check nothing. They hold because CreateOverlayGauge makes a ProgressBar for the bar
// display and a GaugeElement for the dial, so code that changes a box's display kind must also
// drop its gauge.
ProgressBar* BarOf(OverlayBox& box) { return static_cast<ProgressBar*>(box.gauge.get()); }
GaugeElement* DialOf(OverlayBox& box) { return static_cast<GaugeElement*>(box.gauge.get()); }

// A dial of the clock kind shows a number of seconds as a time of day on
// three needles (hours, minutes, seconds; 12000 is one turn).
void SetClockNeedles(GaugeElement& dial, double seconds) {
  DateTime time;
  SecondsToDate(&time, static_cast<int32_t>(seconds));
  // Hours 0 and 12 both stay as they are, which puts the needle at the same place, 12000 being a
  // full turn.
  int32_t hour = time.hour;
  while (hour > 12) hour -= 12;
  // An hour counts 1000 and a minute 16: 15:30 becomes 3 * 1000 + 30 * 16 = 3480.
  dial.SetValue(static_cast<float>(hour * 1000 + time.minute * 16), 0);
  // 60 minutes must fill the 12000 of a turn, so a minute is 200 and half an hour 6000; the
  // seconds go the same way.
  dial.SetValue(static_cast<float>(time.minute * 1000 * 0.2), 1);
  dial.SetValue(static_cast<float>(time.second * 1000 * 0.2), 2);
}

void PrepareGauge(OverlayBox& box, OverlayContext& context, DataValue& value, uint8_t keep_invalid,
                  const OverlaySizeFonts& fonts) {
  // Keep this ahead of the gauge updates: `value` is passed by non-const pointer, and the gauge
  // takes its reading from it afterwards.
  FormatDataValue(&box.texts, &context.units, static_cast<int>(context.language), &value, 1, 1, keep_invalid);
  box.texts.caption.font = static_cast<uint32_t>(fonts.caption);
  box.texts.value.font = static_cast<uint32_t>(fonts.lines);
  box.texts.unit.font = static_cast<uint32_t>(fonts.unit);
  // The widget is made once, at the side for the size class of that moment (225 for class 3).
  // Later changes of size class or style are not applied here to an existing widget; the gauge has
  // to be dropped for that.
  if (!box.gauge) {
    const uint32_t side = static_cast<uint32_t>(fonts.gauge_size);
    CreateOverlayGauge(context.port, &box, kGaugeFont, PackSize(side, side));
    if (!box.gauge) return;
  }
  box.gauge->SetFont(fonts.caption);
  box.gauge->SetCaption(box.texts.caption.text);
  Widget& widget = *box.gauge;
  // Trim Tabs needs room for two bars side by side under a line of text: bars 36 wide give 2 * 36
  // + 5 = 77. No value is set on the widget, as the two tab values are read when drawing.
  if (box.key.data_id == kTrimTabsItem) {
    MeasureInto(box.texts.value);
    box.width = static_cast<int16_t>(2 * widget.width + kSpacing);
    box.height = static_cast<int16_t>(box.texts.value.height + widget.height + kSpacing);
    return;
  }
  if (box.display_kind == kBarDisplay) {
    // Truncated toward zero; a value that is not finite leaves the bar as it was.
    if (std::isfinite(value.value)) BarOf(box)->SetValue(static_cast<int32_t>(value.value));
  } else if (box.style.kind == kGaugeKindTachometer) {
    // Whatever the constant's name suggests, a dial of this style kind is fed seconds as a clock.
    // The finite check guards the conversion to an integer in SetClockNeedles.
    if (std::isfinite(value.value)) SetClockNeedles(*DialOf(box), value.value);
  } else {
    DialOf(box)->SetValue(static_cast<float>(value.value), 0);
  }
  box.width = static_cast<int16_t>(widget.width);
  box.height = static_cast<int16_t>(widget.height);
}

// The overlay form of a bar: at (0, 0), range 0..100, both marks at 100 and
// off, a plain fill from left to right, font 20, bar colours 10 and 1, and
// the value shown after the caption.
RefPtr<ProgressBar> MakeOverlayBar(const GraphicsPort& port, uint32_t size) {
  RefPtr<ProgressBar> bar = MakeRef<ProgressBar>(Point{0, 0}, size, port);
  if (!bar) return bar;
  bar->SetFont(20);
  return bar;
}

// A copy of a bar with every setting but its caption and value.
RefPtr<ProgressBar> CopyBar(const ProgressBar& bar) {
  // Settings are carried over field by field, so a new ProgressBar setting that the trim tabs
  // should show has to be added here as well.
  RefPtr<ProgressBar> copy = MakeRef<ProgressBar>(Point{bar.x1, bar.y1}, PackSize(bar.width, bar.height), bar.port);
  if (!copy) return copy;
  copy->SetFont(bar.font);
  copy->lower_band_on = bar.lower_band_on;
  copy->upper_band_on = bar.upper_band_on;
  copy->lower_mark = bar.lower_mark;
  copy->upper_mark = bar.upper_mark;
  copy->minimum = bar.minimum;
  copy->maximum = bar.maximum;
  copy->bar_style = bar.bar_style;
  copy->caption_below = bar.caption_below;
  copy->unit_text = bar.unit_text;
  copy->show_value = bar.show_value;
  copy->outline_caption = bar.outline_caption;
  copy->orientation = bar.orientation;
  copy->bar_colour = bar.bar_colour;
  copy->well_colour = bar.well_colour;
  copy->led_count = bar.led_count;
  return copy;
}

}  // namespace

// When the widget cannot be allocated, `gauge` stays as it was, so the caller must test it. A
// digital box gets no widget.
void CreateOverlayGauge(const GraphicsPort& port, OverlayBox* box, int32_t font, uint32_t size) {
  // The gauge kind of the item for this display; a box whose style is of
  // another kind (a dial's preset on a bar box, or none) draws with that
  // kind's preset.
  const int32_t gauge_kind = DataItemGaugeStyle(static_cast<int32_t>(box->display_kind), box->key.data_id);
  // A dial whose style is not empty keeps it even if its kind differs from the item's.
  if (gauge_kind != kNoGaugeKind && box->style.kind != static_cast<uint32_t>(gauge_kind) &&
      (box->display_kind == kBarDisplay || box->style.IsEmpty())) {
    box->style = GaugeStyle::CreateFromDefaults(static_cast<uint32_t>(gauge_kind));
  }
  if (box->display_kind == kBarDisplay) {
    // A bar is a third of the given width plus 3, at full height: 150 by 150 gives 53 by 150.
    const uint32_t width = SizeWidth(size) / 3u + 3u;
    RefPtr<ProgressBar> bar = MakeOverlayBar(port, PackSize(width, SizeHeight(size)));
    if (!bar) return;
    bar->caption_below = 1;
    bar->outline_caption = 1;
    const GaugeStyle& style = box->style;
    // Bands 1 and 2 of the low group (caution and danger) are the marks.
    bar->lower_band_on = style.band_on[0][1];
    bar->upper_band_on = style.band_on[0][2];
    bar->SetThreshold(0, static_cast<int16_t>(style.band_low[0][1]));
    bar->SetThreshold(1, static_cast<int16_t>(style.band_low[0][2]));
    bar->SetMin(style.min_value);
    bar->SetMax(style.max_value);
    // Any colour set but 0 swaps the colours of bar and well.
    bar->bar_colour = style.colour_set == 0 ? 1 : 2;
    bar->well_colour = style.colour_set == 0 ? 2 : 1;
    // Bars reuse dial settings: the needle style selects the bar style, and `reverse` below
    // selects the orientation.
    bar->SetBarStyle(static_cast<uint32_t>(style.needle_style));
    bar->orientation = static_cast<uint32_t>(style.reverse);
    const int32_t category = DataItemUnitCategory(box->key.data_id);
    bar->unit_text = category == kUnitPercent || category == kUnitSignedPercent ? String(" %") : String();
    box->gauge = bar;
  } else if (box->display_kind == kDialDisplay) {
    RefPtr<GaugeElement> dial = MakeRef<GaugeElement>(size, port);
    if (!dial) return;
    dial->SetFont(font);
    dial->SetStyle(box->style);
    box->gauge = dial;
  }
}

const OverlaySizeFonts& OverlayFontsFor(uint32_t size_class) {
  // A size class above 4 gets the last row, so the index cannot run past the table.
  return kSizeFonts[std::min(size_class, kLargestSizeClass)];
}

void PrepareOverlayBox(OverlayBox* box, OverlayContext* context, uint8_t relayout) {
  DataValue value;
  GetSourceValue(value, box->key);
  // `||` binds before `?:`, so this is 1 for a requested layout or in blink phase 1, else 0. Sizes
  // measured for a requested layout therefore do not depend on the blink phase.
  const uint8_t keep_invalid = relayout || EventGenerator::Instance().BlinkPhase() == 1 ? 1 : 0;
  const OverlaySizeFonts& fonts = OverlayFontsFor(box->size_class);
  if (box->display_kind == kDigitalDisplay) {
    if (IsPositionItem(box->key.data_id)) {
      PrepareDigitalPosition(*box, *context, fonts);
    } else {
      PrepareDigitalValue(*box, *context, value, keep_invalid, fonts);
    }
  } else {
    PrepareGauge(*box, *context, value, keep_invalid, fonts);
  }
  // A box still waiting for its layout keeps its size even with the value missing. Otherwise the
  // zero size gives up its room, and DrawOverlayDigital skips such a box.
  if (box->hide_when_missing && box->texts.missing && !box->needs_layout) {
    box->width = 0;
    box->height = 0;
  }
}

void DrawOverlayList(OverlayBoxArray* list, int32_t corner_count, OverlayContext* context) {
  GraphicsPort& port = context->port;
  port.SetColour(kOutlineSlot, kOutlineColour);
  port.SetColour(kTextSlot, kTextColour);
  // At least 1, because the corner choice below divides by it.
  const int32_t corners = std::max(corner_count, 1);
  bool layout = list->relayout != 0;
  for (int32_t i = 0; i < list->Count(); ++i) {
    OverlayBox& box = list->ElementAt(i);
    // Only digital boxes get their anchors here. Those without a corner from a layout, and freely
    // placed ones, are dealt out in turn: with 2 corners, boxes 0, 1 and 2 get corners 0, 1 and 0.
    if (box.display_kind == kDigitalDisplay) {
      // A box keeps the corner the last layout put it in.
      const int32_t corner = box.corner >= 0 && !box.free_position ? box.corner : (i % corners) % 4;
      // Odd corners are on the right, 2 and 3 at the bottom.
      box.right_anchored = corner % 2 == 1 ? 1 : 0;
      box.bottom_anchored = corner >= 2 ? 1 : 0;
    }
    box.centred = 0;
    // Remembered to detect a size change. A new box starts at 0 by 0, so its first measured size
    // asks for a layout.
    const int16_t width = box.width, height = box.height;
    PrepareOverlayBox(&box, context, list->relayout);
    // A box whose size changed takes its room at the next layout.
    if (box.width != width || box.height != height) box.needs_layout = 1;
    if (box.needs_layout) layout = true;
  }
  if (layout) {
    // One changed box lays out the whole list, since its size can move the others; after that no
    // box has a layout pending.
    LayoutOverlayBoxes(corners, context, list);
    for (int32_t i = 0; i < list->Count(); ++i) list->ElementAt(i).needs_layout = 0;
  }
  // Drawing waits for a second loop because the layout needs the sizes of all boxes first.
  for (int32_t i = 0; i < list->Count(); ++i) {
    OverlayBox& box = list->ElementAt(i);
    if (box.size_class != 0) DrawOverlayBoxBody(&box, context);
  }
  list->relayout = 0;
}

void DrawOverlayDigital(OverlayBox* box, OverlayContext* context) {
  if (box->width <= 0 || box->height <= 0) return;
  GraphicsPort& port = context->port;
  const Rect area = AreaOf(*box);
  Rect clip = Grown(area, 2);
  if (box->frame) {
    port.SetColour(kPenSlot, kFrameColour);
    // The frame is cut to the screen, 0..479. For a box wholly outside, the edges cross (from x
    // 495 to 479, say), and the test below then draws no frame.
    Rect frame{static_cast<int16_t>(std::max(area.x1 - 5, 0)), static_cast<int16_t>(std::max(area.y1 - 2, 0)),
               static_cast<int16_t>(std::min(area.x2 + 5, kScreenLast)),
               static_cast<int16_t>(std::min(area.y2 + 2, kScreenLast))};
    if (frame.x1 <= frame.x2 && frame.y1 <= frame.y2) {
      port.DrawRectBox(&frame, kBoxFilledFrame);
      // One pixel inside the frame, so a sliding value cannot paint over the border.
      clip = Grown(frame, -1);
    }
  }
  port.SetClipRect(&clip);

  const GaugeTextSet& texts = box->texts;
  const uint32_t outline = context->outlined ? static_cast<uint32_t>(kTextHalo) : 0u;
  int32_t x = area.x1;
  int32_t y = area.y2;
  // y is the bottom edge of the area, so texts of different heights stand on one line.
  uint32_t flags = kTextBottomEnd | outline;
  const int32_t value_font = static_cast<int32_t>(texts.value.font);

  if (IsPositionItem(box->key.data_id)) {
    port.SetFont(value_font);
    // The second line goes at the bottom and the first is stacked above it by the second's height.
    port.DrawText(x, y, context->line2, flags);
    if (IsCompactFont(value_font)) {
      port.DrawText(x, y - context->line2_height, context->line1, flags);
      return;
    }
    port.SetFont(kPositionGapFont);
    port.DrawText(x, y, context->line2.Substring(0, 0), flags);
    const int32_t first_y = y - 8 - context->line2_height;
    port.DrawText(x, first_y, context->line1.Substring(0, 0), flags);
    port.SetFont(value_font);
    port.DrawText(x, first_y, context->line1, flags);
    return;
  }

  if (texts.value.text.IsEmpty()) return;
  int32_t value_x = x;
  uint32_t value_flags = flags;
  const int32_t area_width = area.x2 - area.x1;
  const int32_t area_height = area.y2 - area.y1;
  if (texts.scrolling && texts.value.width > area_width) {
    // One pixel per 100 ms to and fro over the overflow and 10 pixels more.
    const int32_t travel = texts.value.width - area_width + 10;
    const int32_t step = static_cast<int32_t>((SystemClock().NowMs() / 100) % static_cast<uint32_t>(2 * travel));
    // A value of 150 in an area of 100 has a travel of 60 and a cycle of 120 steps, 12 seconds.
    // Step 30 shifts it left by 30; step 90, on the way back, by 120 - 90 = 30.
    value_x -= step < travel ? step : 2 * travel - step;
  }
  if (box->centred) {
    // A value too wide for the area keeps its left start, so centring never undoes the sliding
    // offset.
    if (texts.value.width < area_width) {
      value_x = area.x1 + area_width / 2;
      value_flags |= kTextCentreX;
    }
    if (texts.value.height < area_height) {
      // The bottom flag has to go when the middle one is set, as each gives y another meaning.
      value_flags = (value_flags & ~kTextBottomEnd) | kTextCentreY;
      y = area.y1 + area_height / 2;
    }
  }
  if (context->caption_first && box->show_caption) {
    port.SetFont(static_cast<int32_t>(texts.caption.font));
    const String caption = texts.caption.text + String(": ");
    port.DrawText(x, y, caption, flags);
    // Measured again because the stored caption width lacks the colon and blank.
    const int32_t shift = Measure(static_cast<int32_t>(texts.caption.font), caption).width + kSpacing;
    x += shift;
    value_x += shift;
  }
  port.SetFont(value_font);
  port.DrawText(value_x, y, texts.value.text, value_flags);
  // Counted from x and not from value_x, so the unit stands still while the value slides.
  x += texts.value.width + kSpacing;
  port.SetFont(static_cast<int32_t>(texts.unit.font));
  port.DrawText(x, y, texts.unit.text, flags);
  if (!context->caption_first && box->show_caption) {
    // An empty unit takes no spacing, the same rule by which PrepareDigitalValue adds up the
    // width.
    if (texts.unit.width > 0) x += texts.unit.width + kSpacing;
    port.SetFont(static_cast<int32_t>(texts.caption.font));
    port.DrawText(x, y, texts.caption.text, flags);
  }
}

void DrawBoxedCharacters(GraphicsPort& port, int32_t font, Point position, const String& text) {
  // Light characters on dark boxes.
  port.SetColour(kTextSlot, 1);
  port.SetColour(kFillSlot, 2);
  port.SetFont(font);
  int32_t x = position.x;
  // Stops at the first character that would start beyond the screen's last column; the rest is
  // dropped.
  for (int i = 0; i < text.Length() && x <= kScreenLast; ++i) {
    const String character(*text.At(i));
    TextSize size = Measure(font, character);
    // The box reaches one pixel past the character's width and the next one starts two further on:
    // a character 10 wide at x 0 has its box from 0 to 11, and the next begins at 13.
    const int32_t right = std::min<int32_t>(x + size.width + 1, kScreenLast);
    port.DrawBox(x, position.y, right, position.y + size.height, kBoxFill);
    port.DrawText(x + 1, position.y, character, 0);
    x += size.width + 3;
  }
  // Puts back the overlay's usual colours. DrawOverlayList sets the text colour only once, at its
  // start, so a change left here would carry over to later texts.
  port.SetColour(kTextSlot, kTextColour);
  port.SetColour(kFillSlot, kStandardFill);
}

void DrawOverlayBoxBody(OverlayBox* box, OverlayContext* context) {
  // A dial or bar whose widget could not be made is drawn as text, provided the box has a size.
  if (box->display_kind == kDigitalDisplay || !box->gauge) {
    DrawOverlayDigital(box, context);
    return;
  }
  GraphicsPort& port = context->port;
  Point top_left{box->x, box->y};
  // For a freely placed gauge x and y are the top left corner, whatever the anchors say.
  if (!box->free_position) {
    const Rect area = AreaOf(*box);
    top_left = Point{area.x1, area.y1};
  }
  const Rect clip{static_cast<int16_t>(top_left.x - 2), static_cast<int16_t>(top_left.y - 2),
                  static_cast<int16_t>(top_left.x + box->width + 2), static_cast<int16_t>(top_left.y + box->height + 2)};
  port.SetClipRect(&clip);
  if (box->key.data_id == kTrimTabsItem) {
    DataValue port_tab, starboard_tab;
    // The box's own key stands for the pair; the two readings are items 76 and 77 of the same
    // device and instance, fetched at each draw.
    GetSourceValue(port_tab, DataSourceKey{box->key.device, kPortTrimTabItem, box->key.instance});
    GetSourceValue(starboard_tab, DataSourceKey{box->key.device, kStarboardTrimTabItem, box->key.instance});
    DrawTrimTabPair(port, *BarOf(*box), static_cast<int32_t>(box->texts.value.font),
                    static_cast<int32_t>(box->texts.caption.font), static_cast<float>(port_tab.value),
                    static_cast<float>(starboard_tab.value), static_cast<int>(context->language), top_left);
    return;
  }
  if (box->display_kind == kBarDisplay) {
    BarOf(*box)->DrawAt(1, &top_left);
  } else {
    DialOf(*box)->DrawAt(1, &top_left);
  }
}

void DrawTrimTabPair(GraphicsPort& port, const ProgressBar& bar, int32_t value_font, int32_t caption_font,
                     float port_value, float starboard_value, int language, Point top_left) {
  const float values[2] = {port_value, starboard_value};
  const LocalizedText* captions[2] = {&kPortSideText, &kStarboardSideText};
  const int32_t w = bar.width;
  port.SetFont(value_font);
  int32_t text_height = 0;
  for (int side = 0; side < 2; ++side) {
    // A reading that is not finite counts as 0, both in the text and on the bar below.
    const float v = std::isfinite(values[side]) ? values[side] : 0.0f;
    const String text = FormatDoubleToWidth(v, 3, 0) + String("%");
    // The port text's height places both bars, so they stay level.
    if (side == 0) text_height = std::max<int32_t>(Measure(value_font, text).height, 0);
    // Centres each text over its bar: with bars 36 wide they lie at 18 and 3 * 36 / 2 + 5 = 59,
    // the second bar spanning 41 to 77.
    const int32_t x = top_left.x + (side == 0 ? w / 2 : 3 * w / 2 + kSpacing);
    port.DrawText(x, top_left.y, text, kTextCentreX | kTextHalo);
  }
  for (int side = 0; side < 2; ++side) {
    // Each side is drawn from a throwaway copy, so the box's one bar can serve both and its own
    // caption and value stay untouched.
    RefPtr<ProgressBar> copy = CopyBar(bar);
    if (!copy) return;
    copy->show_value = 0;
    copy->caption_below = 1;
    copy->SetFont(caption_font);
    copy->SetCaption(captions[side]->Text(language));
    const float v = std::isfinite(values[side]) ? values[side] : 0.0f;
    copy->SetValue(static_cast<int32_t>(v));
    const Point at{static_cast<int16_t>(top_left.x + (side == 0 ? 0 : w + kSpacing)),
                   static_cast<int16_t>(top_left.y + text_height + kSpacing)};
    copy->DrawAt(1, &at);
  }
}
