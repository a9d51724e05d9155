#pragma once
// The sonar's chart images: the holders that `Sonar::RenderChart` registers
// (up to four), the context that carries chart images with a ping-done
// subscription, and the one rule that maps the rows of a view onto the rows
// of its source.
//
// A holder's image is a ring in x: after every drawn ping of its channel the
// column at `x` is painted and `x` moves on by one (backwards while the chart
// scrolling byte is 0), so the newest column lies just before `x`. A full
// chart shows the whole chart range in its rows (row 0 at the upper limit). A
// view shows its source magnified 2^(own shift - source shift) times, from
// its own row `first_row` at the top; its image is also a ring in y, whose
// top row lies at image row `y`.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/drawing_context.h"
#include "graphics/surface_handle.h"
#include "kernel/subscriber_list.h"
#include "sonar/sonar.h"

// The owner key under which the live data hub registers its two full charts,
// and which the panes that GroupManager makes carry as their owner: a view
// under it links to the hub's full chart of its channel.
constexpr uint32_t kChartOwnerKey[2] = {0, 0};

// Room around a view for fish symbols (the largest symbol's size).
constexpr int32_t kChartViewExtraWidth = 43;
constexpr int32_t kChartViewExtraHeight = 25;

// The image list of the fish symbols, and the font and logical colours of
// their depth labels.
constexpr int32_t kFishSymbolList = 1;
constexpr int32_t kFishLabelFont = 10;
constexpr int32_t kFishLabelTextColour = 26;
constexpr int32_t kFishLabelHaloColour = 27;

struct Sonar::ChartHolder : public CountedObject {
  // The holder leaves its sonar's list when the last handle goes.
  void OnLastUseReleased() override;
  bool IsFull() const { return !source; }

  Sonar* owner = nullptr;  // null once detached
  uint32_t key[2] = {};
  uint16_t width = 0;  // the image
  uint16_t height = 0;
  int16_t view_width = 0;  // as the caller asked
  int16_t view_height = 0;
  int16_t x = 0;          // the next column to paint
  int16_t y = 0;          // the image row of the view's top row (0 for full charts)
  int16_t first_row = 0;  // the view's own row shown at its top
  SurfaceHandle image;
  RefPtr<ChartHolder> source;  // the full chart of a view; null for a full chart
  uint16_t zoom_shift = 0;
  float feet_per_row = 0.0f;
  uint16_t channel = 0;  // 1 - channel code
};

// The source row that the view's own row `row` shows: each source row fills
// 2^(view shift - source shift) view rows (a view of a smaller shift than its
// source takes every 2^(source shift - view shift)-th row).
inline int32_t ChartSourceRow(int32_t row, int32_t view_shift, int32_t source_shift) {
  const int32_t s = view_shift - source_shift;
  return s >= 0 ? row >> s : row << -s;
}

// A view's feet per row from its source's: source x 2^(source shift - view shift).
float ChartViewFeetPerRow(float source_feet_per_row, int32_t view_shift, int32_t source_shift);

template <class Action>
void Sonar::ForEachFullChart(Action action) {
  MutexGuard guard(mutex_);
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    ChartHolder& holder = *chart_holders_[i];
    if (!holder.IsFull()) continue;
    if (holder.image) action(holder, *holder.image);
  }
}
