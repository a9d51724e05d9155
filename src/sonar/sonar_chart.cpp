// The chart image store of the `Sonar` object: registering and detaching
// chart holders, painting the column of each drawn ping, the fish symbols of
// the views, the copies the panes ask for, and what a range or frequency
// change does to the images.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "foundation/rounding.h"
#include "foundation/unit_conversions.h"
#include "foundation/unit_settings.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/drawing_context.h"
#include "graphics/image_draw.h"
#include "graphics/ring_draw.h"
#include "graphics/scroll_zoom.h"
#include "graphics/surface_blit.h"
#include "graphics/text_draw.h"
#include "services/event_generator.h"
#include "services/water_calibration.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_resample.h"

namespace {

constexpr int32_t kFullChartSurface = 0;
constexpr int32_t kViewSurface = 2;
// Keeps the shifted width in DrawChartRect within 32 bits: the largest 16-bit width, 65535,
// shifted by 15 is 2147450880, just below the signed limit.
constexpr int32_t kLargestShift = 15;
// Range limits are compared as thousandths of a foot when a chart is rescaled.
constexpr float kRescaleUnitsPerFoot = 1000.0f;
constexpr int32_t kLabelAboveSymbol = 16;
constexpr int32_t kLabelLeftOfSymbol = 10;

// Brings any offset, negative ones included, into 0..size - 1. The remainder in C++ takes the sign
// of the dividend, so -1 with a size of 100 gives -1 first and 99 after the correction. The size
// must be positive.
int32_t Wrap(int32_t v, int32_t size) {
  v %= size;
  return v < 0 ? v + size : v;
}

// Columns first..first + count - 1 of a ring image (wrapping), all rows.
void FillRingColumns(DrawingContext& image, int32_t first, int32_t count, uint8_t grey) {
  const int32_t width = image.target().width();
  const int32_t height = image.target().height();
  for (int32_t i = 0; i < count && i < width; ++i) {
    const int32_t x = Wrap(first + i, width);
    image.FillRect(x, 0, x, height - 1, grey);
  }
}

bool SameKey(const uint32_t a[2], const uint32_t b[2]) { return a[0] == b[0] && a[1] == b[1]; }

}  // namespace

// Each step of shift halves the feet per row. A source at 0.5 ft per row with shift 0 gives a view
// with shift 2 a scale of 0.125 ft per row, four view rows to one source row.
float ChartViewFeetPerRow(float source_feet_per_row, int32_t view_shift, int32_t source_shift) {
  return std::ldexp(source_feet_per_row, source_shift - view_shift);
}

// The owner is null once the holder has been detached or the Sonar object is gone; then there is
// no list left to leave.
void Sonar::ChartHolder::OnLastUseReleased() {
  if (owner) owner->DetachChart(this);
}

// Holders can outlive this object in the hands of the panes. Clearing their back pointers keeps a
// later release from calling into a destroyed Sonar.
Sonar::~Sonar() {
  for (int16_t i = 0; i < chart_holder_count_; ++i) chart_holders_[i]->owner = nullptr;
}

// ---- registering ----

void Sonar::RegisterFishSymbols() {
  const int32_t list = kFishSymbolList;
  const std::span<const BuiltinImage> fish = FishImages();
  // If the list cannot be reserved, the detectors keep the symbol sizes they had.
  if (ReserveImageList(&list, static_cast<uint32_t>(fish.size()), 0) != 0) return;
  FishSymbolSize sizes[FishDetector::kSymbolSizes] = {};
  for (int32_t i = 0; i < static_cast<int32_t>(fish.size()) && i < FishDetector::kSymbolSizes; ++i) {
    SetImageConverted(&list, &i, fish[i].Bitmap(), fish[i].Origin());
    sizes[i] = {fish[i].width, fish[i].height};
  }
  for (FishDetector& detector : fish_detectors_) detector.SetSymbolSizes(sizes);
}

// The background comes from ramp 1 for both channels, so cleared areas match whichever channel is
// drawn.
uint8_t Sonar::ChartBackgroundGrey() {
  return TheDisplay().GreyOfPalette(ramps_[1].ZoneTable(1)[ColourRamp::kBackgroundEntry]);
}

// Creates and registers either a full chart, which pings are painted into, or a view that copies
// from the full chart of the same key and channel. Returns 0 on success, 2 when a view finds no
// such full chart, and 1 for a bad size or shift, a full list or a failed allocation. The holder
// joins the list last, so a refused call leaves the list unchanged.
uint32_t Sonar::RenderChart(const uint16_t size[2], int16_t zoom_shift, int16_t first_row, uint8_t full,
                            uint8_t channel_code, const uint32_t* key, CountedPtr<ChartHolder>* holder) {
  // The caller's previous holder goes first (it may free a place).
  *holder = CountedPtr<ChartHolder>(RefPtr<ChartHolder>());
  MutexGuard guard(mutex_);
  // Sizes are taken as signed 16-bit numbers: a width of 40000 turns into -25536 and is refused
  // below.
  const int32_t width = static_cast<int16_t>(size[0]);
  const int32_t height = static_cast<int16_t>(size[1]);
  if (chart_holder_count_ >= kMaxChartHolders || width <= 0 || height <= 0) return 1;
  if (zoom_shift < 0 || zoom_shift > kLargestShift) return 1;
  const int16_t channel = SonarChannelOfCode(channel_code);
  RefPtr<ChartHolder> source;
  if (!full) {
    for (int16_t i = 0; i < chart_holder_count_ && !source; ++i) {
      ChartHolder& candidate = *chart_holders_[i];
      if (candidate.IsFull() && SameKey(candidate.key, key) && candidate.channel == channel) {
        source = chart_holders_[i];
      }
    }
    if (!source) return 2;
  }
  const uint32_t image_width = static_cast<uint32_t>(full ? width : width + kChartViewExtraWidth);
  const uint32_t image_height = static_cast<uint32_t>(full ? height : height + kChartViewExtraHeight);
  const uint32_t packed = PackSize(image_width, image_height);
  const int32_t kind = full ? kFullChartSurface : kViewSurface;
  SurfaceHandle image;
  if (CreateSurface(&packed, 0, &kind, &image) != 0) return 1;
  // One column buffer serves all full charts. It is replaced when a taller chart arrives and is
  // not shrunk, so it holds the rows of the tallest one created.
  if (full && (!chart_column_ || chart_column_.ArrayCount() < static_cast<int32_t>(image_height))) {
    RefPtr<uint8_t> column = MakeRefArray<uint8_t>(image_height);
    if (!column) return 1;
    chart_column_ = column;
  }
  RefPtr<ChartHolder> made = MakeRef<ChartHolder>();
  if (!made) return 1;
  made->owner = this;
  made->key[0] = key[0];
  made->key[1] = key[1];
  made->width = static_cast<uint16_t>(image_width);
  made->height = static_cast<uint16_t>(image_height);
  made->view_width = static_cast<int16_t>(width);
  made->view_height = static_cast<int16_t>(height);
  made->image = image;
  // Null for a full chart. A view goes back to its source for pixels, shift and row scale whenever
  // it is copied, painted or rescaled.
  made->source = source;
  made->zoom_shift = static_cast<uint16_t>(zoom_shift);
  made->channel = static_cast<uint16_t>(channel);
  if (full) {
    RegisterFishSymbols();
    // The whole range is spread over the image rows: 0 to 60 ft on 240 rows is 0.25 ft per row.
    made->feet_per_row = (chart_.lower - chart_.upper) / static_cast<float>(image_height);
    FillRingColumns(*image, 0, made->width, ChartBackgroundGrey());
  } else {
    // The panes ask for the row above their frame's top margin, which is
    // negative at the top of the chart.
    made->first_row = std::max<int16_t>(0, first_row);
    made->feet_per_row = ChartViewFeetPerRow(source->feet_per_row, made->zoom_shift, source->zoom_shift);
    CopyFromSource(*made, 0, made->height);
    DrawAllFishSymbols(*made);
  }
  chart_holders_[chart_holder_count_++] = made;
  *holder = CountedPtr<ChartHolder>(made);
  return 0;
}

void Sonar::DetachChart(ChartHolder* holder) {
  if (!holder) return;
  // What the list and the subscribers let go of is released after the mutex.
  RefPtr<ChartHolder> removed;
  RefPtr<SubscriberContext> dropped[kListCapacity];
  int32_t dropped_count = 0;
  // Locals are destroyed in reverse order, so the guard, declared after the two holders of
  // references, unlocks before they let go.
  MutexGuard guard(mutex_);
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    if (chart_holders_[i].get() != holder) continue;
    removed = chart_holders_[i];
    // The last holder fills the gap, so the order of the list is not kept and no loop may rely on
    // full charts standing before their views.
    chart_holders_[i] = chart_holders_[chart_holder_count_ - 1];
    chart_holders_[--chart_holder_count_] = nullptr;
    break;
  }
  // Every ping-done context is a SonarChartImages (AttachChartBitmaps).
  for (int16_t i = 0; i < ping_done_list_.Count(); ++i) {
    Subscriber* entry = ping_done_list_.At(i);
    const auto* images = static_cast<const SonarChartImages*>(entry->context.get());
    if (!images || !images->Holds(holder)) continue;
    if (dropped_count < kListCapacity) dropped[dropped_count++] = entry->context;
    ping_done_list_.RemoveAt(i);
  }
  // Done even when the holder was not in the list, so that its last release does not come back
  // here.
  holder->owner = nullptr;
}

void Sonar::SetChartRowScales() {
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& holder = *chart_holders_[i];
    if (holder.IsFull()) holder.feet_per_row = (chart_.lower - chart_.upper) / static_cast<float>(holder.height);
  }
  // A second pass, because the scale of a view is derived from that of its source, which has to be
  // up to date first.
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& view = *chart_holders_[i];
    if (!view.IsFull()) {
      view.feet_per_row = ChartViewFeetPerRow(view.source->feet_per_row, view.zoom_shift, view.source->zoom_shift);
    }
  }
}

// ---- views ----

// View column x + k x step holds the source's column x + k x step: the newest
// columns of both line up, as painting keeps them.
void Sonar::CopyFromSource(ChartHolder& view, int32_t first, int32_t count) {
  const ChartHolder& source = *view.source;
  DrawingContext& to = *view.image;
  const Bitmap4& from = source.image->target();
  if (!to.target().pixels() || !from.pixels()) return;
  const uint8_t background = ChartBackgroundGrey();
  // View columns older than the source can supply are filled with the background.
  const int32_t shared_columns = std::min<int32_t>(view.width, source.width);
  // The position x is the column the next ping will take, so the newest painted one is a step
  // behind it and k starts at 1. When scrolling with x at 0 in a width of 100, the newest column
  // is 99.
  const int32_t step = chart_scrolling_ ? -1 : 1;  // from the newest column to older ones
  for (int32_t v = first; v < first + count; ++v) {
    const int32_t ty = Wrap(view.y + v, view.height);
    const int32_t row = ChartSourceRow(view.first_row + v, view.zoom_shift, source.zoom_shift);
    // Rows above or below the source image have no data and are cleared across the whole view.
    if (row < 0 || row >= source.height) {
      to.FillRect(0, ty, view.width - 1, ty, background);
      continue;
    }
    const int32_t sy = Wrap(source.y + row, source.height);
    for (int32_t k = 1; k <= view.width; ++k) {
      const uint8_t grey = k <= shared_columns ? from.PixelAt(Wrap(source.x + step * k, source.width), sy) : background;
      to.PutPixel(Wrap(view.x + step * k, view.width), ty, grey);
    }
  }
}

// Moves a view up or down its chart, copying only the rows that come into sight. The image is a
// ring, so the rows kept stay in place and just the origin y moves. Returns 1 for a missing holder
// or a full chart, which has no source to copy from.
uint32_t Sonar::DrawChartColumns(ChartHolder* holder, int16_t first_row) {
  MutexGuard guard(mutex_);
  if (!holder || holder->IsFull()) return 1;
  const int32_t row = std::max<int32_t>(0, first_row);
  const int32_t d = row - holder->first_row;
  if (d == 0) return 0;
  const int32_t height = holder->height;
  // Set before the copying, as is y below, because CopyFromSource uses both to find its rows.
  holder->first_row = static_cast<int16_t>(row);
  if (std::abs(d) > height) {
    holder->y = 0;
    CopyFromSource(*holder, 0, height);
  } else {
    holder->y = static_cast<int16_t>(Wrap(holder->y + d, height));
    // Going from row 20 to 25 in a view of 100 rows moves y on by 5 and copies view rows 95 to 99;
    // going back by 5 copies rows 0 to 4.
    if (d > 0) {
      CopyFromSource(*holder, height - d, d);
    } else {
      CopyFromSource(*holder, 0, -d);
    }
  }
  // The copied rows come without symbols, and a symbol may straddle old and new rows, so all of
  // them are drawn again.
  DrawAllFishSymbols(*holder);
  return 0;
}

// Between pings painting has moved the column position on and counted the
// ping.
void Sonar::DrawAllFishSymbols(ChartHolder& view) {
  const uint32_t drawn = counters_[view.channel].pings_drawn;
  // The last painted ping has the number drawn - 1. With no ping drawn yet that would wrap to a
  // huge unsigned number, hence the test.
  if (features_.bytes[2] && drawn > 0) DrawFishSymbols(view, drawn - 1, view.x + (chart_scrolling_ ? -1 : 1), 0);
}

// Each symbol ends just before the column of the ping that ended its fish.
// The fish from the ping in the view's left edge (as asked: its extra
// columns are the room that the oldest symbols reach into) or from `since`,
// whichever is later.
void Sonar::DrawFishSymbols(ChartHolder& view, uint32_t newest_ping, int32_t newest_column, uint32_t since) {
  DrawingContext& image = *view.image;
  if (!image.target().pixels()) return;
  const FishDetector& detector = fish_detectors_[view.channel];
  const int32_t back = chart_scrolling_ ? -1 : 1;  // from the newest column to older ones
  const uint32_t shown = static_cast<uint32_t>(view.view_width);
  // With 320 columns shown, newest ping 500 gives a left edge of 181. While fewer pings than
  // columns exist the edge is 0, which also keeps the unsigned subtraction from wrapping.
  const uint32_t left_edge = newest_ping + 1 >= shown ? newest_ping + 1 - shown : 0;
  uint16_t index = detector.FindSince(std::max(left_edge, since));
  if (index == FishDetector::kNotFound) return;
  image.SetImageList(kFishSymbolList);
  const uint8_t labels = features_.bytes[3];
  double unit_factor = 1.0;
  float keel_offset = 0.0f;
  // The unit and keel offset are loaded only when depth labels are switched on.
  if (labels) {
    UnitSettings units;
    LoadUnitSettings(&units);
    unit_factor = UnitFactor(UnitQuantity::kDepth, units);
    WaterCalibration calibration;
    LoadWaterCalibration(&calibration);
    keel_offset = calibration.keel_offset;
    SetFont(image, kFishLabelFont);
    image.SetColour(kSlotText, kFishLabelTextColour);
    image.SetColour(kSlotHalo, kFishLabelHaloColour);
  }
  // The stored fish lie after the tail up to the head, the head included.
  const int32_t count = (detector.Head() - index + FishDetector::kHistorySize) % FishDetector::kHistorySize + 1;
  // The count allows for the history wrapping round: with a size of 64, an index of 60 and a head
  // of 3, it is (3 - 60 + 64) % 64 + 1 = 8, for 60 to 63 and 0 to 3.
  for (int32_t n = 0; n < count; ++n) {
    FishRecord& fish = fish_detectors_[view.channel].History(index + n);
    fish.drawn = 1;
    // Later fish have no column yet, and the unsigned difference of the ping numbers below would
    // wrap for them.
    if (fish.ping > newest_ping) continue;
    // The symbol grows with the zoom: size class 1 in a view with shift 2 uses symbol 3.
    const int32_t symbol = static_cast<int32_t>(fish.size_class) + view.zoom_shift;
    const int32_t symbol_width = detector.SymbolSize(symbol).width;
    // The depth counts from the top of the chart. At 0.5 ft per row, 12 ft is chart row 24, which
    // is view row 14 when the view starts at row 10.
    const int32_t row = RoundFloatToInt(fish.depth / view.feet_per_row) - view.first_row;
    const int32_t ping_column = newest_column + back * static_cast<int32_t>(newest_ping - fish.ping);
    // The position is the left edge of the symbol. A 12-column symbol for a ping in column 50
    // covers 38 to 49 when scrolling; in the other direction, where older columns lie to the
    // right, it starts at 51.
    const int32_t column = chart_scrolling_ ? ping_column - symbol_width : ping_column + 1;
    // Tested against the height asked for, not that of the image, whose extra rows take the part
    // of a symbol that hangs over the bottom.
    if (row >= 0 && row < view.view_height) {
      DrawRingImage(image, Point{static_cast<int16_t>(Wrap(column, view.width)),
                                 static_cast<int16_t>(Wrap(view.y + row, view.height))},
                    symbol);
    }
    // The label has its own test: a symbol at row 10 gets none, as the label would start at -6,
    // while one just below the view can still show its label.
    const int32_t label_row = row - kLabelAboveSymbol;
    if (labels && label_row >= 0 && label_row < view.view_height) {
      // The chart's upper limit is added because the fish depth counts from there, and the keel
      // offset before converting to the shown unit.
      const double depth = (static_cast<double>(keel_offset) + chart_.upper + fish.depth) * unit_factor;
      if (!std::isfinite(depth)) continue;
      DrawRingText(image,
                   Point{static_cast<int16_t>(Wrap(column - kLabelLeftOfSymbol, view.width)),
                         static_cast<int16_t>(Wrap(view.y + label_row, view.height))},
                   String(static_cast<int>(RoundDoubleToInt(depth))));
    }
  }
}

// ---- painting ----

void Sonar::PaintChartColumn(int16_t channel) {
  // ApplyFrequencyMode only raises the request. It is carried out here with the next painted
  // column, and the second flag keeps that from being repeated.
  if (operation_flag_clear_request_ && !simulation_.operation_flag_cleared) {
    simulation_.operation_flag_cleared = 1;
    EventGeneratorProxy().SetOperationFlag(0);
  }
  // The full charts are painted first, each from the raw samples resampled to its own height,
  // because the views below read the column just written there.
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& holder = *chart_holders_[i];
    if (!holder.IsFull() || holder.channel != channel || !chart_column_) continue;
    SonarResample(kSonarRawSamples, raw_[channel], holder.height, chart_column_.get());
    const Bitmap8 column(PackSize(1, holder.height), chart_column_);
    DrawBitmap8(*holder.image, holder.x, holder.y, &column, false);
  }
  const uint8_t background = ChartBackgroundGrey();
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& view = *chart_holders_[i];
    // A view whose full chart has been detached is left as it is; DetachChart cleared the owner of
    // that source.
    if (view.IsFull() || view.channel != channel || !view.source->owner) continue;
    const ChartHolder& source = *view.source;
    const Bitmap4& from = source.image->target();
    DrawingContext& to = *view.image;
    for (int32_t v = 0; v < view.height; ++v) {
      const int32_t row = ChartSourceRow(view.first_row + v, view.zoom_shift, source.zoom_shift);
      const uint8_t grey =
          row >= 0 && row < source.height ? from.PixelAt(source.x, Wrap(source.y + row, source.height)) : background;
      to.PutPixel(view.x, Wrap(view.y + v, view.height), grey);
    }
    // The column is painted at x, and the ping counted, after this. The
    // older fish are in the view already: only this ping's are new.
    const uint32_t ping = counters_[channel].pings_drawn;
    if (features_.bytes[2]) DrawFishSymbols(view, ping, view.x, ping);
  }
  // Positions move in a pass of their own, after every view has read its source at the old x. In a
  // width of 320, x goes from 319 to 0 when scrolling and from 0 to 319 otherwise.
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& holder = *chart_holders_[i];
    if (holder.channel != channel) continue;
    if (chart_scrolling_ == 0) {
      holder.x = static_cast<int16_t>(holder.x == 0 ? holder.width - 1 : holder.x - 1);
    } else {
      holder.x = static_cast<int16_t>(holder.x + 1 >= holder.width ? 0 : holder.x + 1);
    }
  }
}

// ---- copies for the panes ----

uint32_t Sonar::DrawChartRect(const SurfaceHandle* target, const int16_t position[2], const uint16_t size[2],
                              int16_t shift, ChartHolder* holder, const int16_t source[2]) {
  MutexGuard guard(mutex_);
  if (!target || !*target) return 0;
  DrawingContext& to = **target;
  const int32_t w = size[0];
  const int32_t h = size[1];
  // Without a chart the rectangle is still filled, so that the pane shows plain background.
  if (!holder || !holder->image) {
    to.FillRect(position[0], position[1], position[0] + w - 1, position[1] + h - 1, ChartBackgroundGrey());
    return 0;
  }
  // The rectangle takes w << s ring columns ending just before x + source[0]. With w 100, s 1 and
  // an offset of 0, the copy starts 200 columns before x.
  const int32_t s = std::clamp<int32_t>(shift, 0, kLargestShift);
  const Point at{position[0], position[1]};
  const Point extent{static_cast<int16_t>(w), static_cast<int16_t>(h)};
  const Point from{static_cast<int16_t>(Wrap(holder->x + source[0] - (w << s), holder->width)),
                   static_cast<int16_t>(Wrap(holder->y + source[1], holder->height))};
  CopyRingRect(to, at, extent, &holder->image, from, s);
  return 0;
}

// ---- range and frequency changes ----

void Sonar::CopyViewsAnew() {
  // To be called after the full charts have changed. The symbols go on last, since copying
  // overwrites every row of the view.
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& view = *chart_holders_[i];
    if (view.IsFull()) continue;
    CopyFromSource(view, 0, view.height);
    DrawAllFishSymbols(view);
  }
}

// Stretches or shrinks the history by the ratio of the two lower limits, which only holds for
// charts that start at the surface before and after. Going from 60 to 120 ft passes 120000 over
// 60000.
void Sonar::RescaleCharts(float old_lower, float new_lower) {
  const int32_t num = RoundFloatToInt(new_lower * kRescaleUnitsPerFoot);
  const int32_t den = RoundFloatToInt(old_lower * kRescaleUnitsPerFoot);
  const uint8_t index = ramps_[1].ZoneTable(1)[ColourRamp::kBackgroundEntry];
  ForEachFullChart([&](ChartHolder& holder, DrawingContext& image) {
    image.SetColourIndex(kSlotFill, index);
    ZoomRows(image, 0, holder.height - 1, num, den);
  });
  CopyViewsAnew();
}

// The column positions stay where they are: in a uniformly filled ring the next ping can be
// painted at any x.
void Sonar::ClearCharts() {
  const uint8_t background = ChartBackgroundGrey();
  ForEachFullChart([&](ChartHolder& holder, DrawingContext& image) {
    FillRingColumns(image, 0, holder.width, background);
  });
  CopyViewsAnew();
}

void Sonar::ExchangeChartImages(int16_t channel) {
  ChartHolder* wide = nullptr;    // the other channel's full chart
  ChartHolder* narrow = nullptr;  // the new active channel's
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& holder = *chart_holders_[i];
    if (!holder.IsFull()) continue;
    if (holder.channel == channel) {
      narrow = &holder;
    } else {
      wide = &holder;
    }
  }
  // Nothing is exchanged unless both channels have a full chart and the other one's is wider; the
  // active channel then already has the larger image.
  if (!wide || !narrow || wide->width <= narrow->width) return;
  // With wn 100, wo 300 and the wide x at 50, the new channel's history goes into columns 50 to
  // 149 and gap is 250. Columns 250 to 299 and 0 to 49 go to the narrow image and are then
  // cleared, and x becomes 150.
  const int32_t wn = narrow->width;
  const int32_t wo = wide->width;
  // The new channel's history, oldest column first, after the other's newest.
  CopyRingRect(*wide->image, Point{wide->x, wide->y},
               Point{static_cast<int16_t>(wn), static_cast<int16_t>(wide->height)}, &narrow->image,
               Point{narrow->x, narrow->y}, 0);
  // The other channel's newest columns into the narrow image.
  const int16_t gap = static_cast<int16_t>(Wrap(wide->x - wn, wo));
  // This has to follow the copy above, because it overwrites the narrow image that the copy reads.
  CopyRingRect(*narrow->image, Point{0, 0}, Point{static_cast<int16_t>(wn), static_cast<int16_t>(narrow->height)},
               &wide->image, Point{gap, wide->y}, 0);
  // The columns were laid down from 0 with the oldest first, so when scrolling the next ping
  // belongs at 0, over the oldest.
  narrow->x = 0;
  narrow->y = 0;
  FillRingColumns(*wide->image, gap, wn, ChartBackgroundGrey());
  wide->x = static_cast<int16_t>((wide->x + wn) % wo);
  wide->y = 0;
  // Only the images with their sizes and positions change hands. Each holder keeps its key and
  // channel, so panes and views go on using the holder they have.
  std::swap(wide->image, narrow->image);
  std::swap(wide->width, narrow->width);
  std::swap(wide->height, narrow->height);
  std::swap(wide->view_width, narrow->view_width);
  std::swap(wide->view_height, narrow->view_height);
  std::swap(wide->x, narrow->x);
  std::swap(wide->y, narrow->y);
  // The heights may have changed hands too, so the row scales are worked out again before the
  // views are copied and their symbols placed.
  SetChartRowScales();
  CopyViewsAnew();
}
