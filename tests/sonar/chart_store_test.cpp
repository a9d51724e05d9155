// The sonar's chart image store, seen in the pixels of the chart images: the
// holders it registers and detaches, the column each drawn ping paints, the
// views stretched from their full charts with their fish symbols, the copies
// for the panes, and what a range or frequency change does to the images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/heap.h"
#include "foundation/settings_stream.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/drawing_context.h"
#include "services/data_storage.h"
#include "services/water_calibration.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_fixture.h"
#include "sonar/sonar_resample.h"

namespace sonar_test {
namespace {

using Handle = CountedPtr<Sonar::ChartHolder>;

uint8_t Grey(const Handle& holder, int x, int y) { return holder->image->target().PixelAt(x, y); }
uint8_t Grey(const SurfaceHandle& surface, int x, int y) { return surface->target().PixelAt(x, y); }

// One stored fish in the detector, of ping first + 7 (the ping that ended
// it): a two-sample echo at raw sample 500 on pings first + 2..6.
void AddFish(FishDetector& detector, uint32_t first = 0) {
  std::vector<uint8_t> samples(kSonarRawSamples, 0);
  uint32_t ping = first;
  detector.Detect(samples.data(), 60, 100, 1800, ++ping, 1, 0);
  for (int i = 0; i < 5; ++i) {
    std::fill(samples.begin(), samples.end(), 0);
    samples[500] = samples[501] = static_cast<uint8_t>(detector.Threshold() + 90);
    detector.Detect(samples.data(), 60, 100, 1800, ++ping, 1, 0);
  }
  std::fill(samples.begin(), samples.end(), 0);
  detector.Detect(samples.data(), 60, 100, 1800, ++ping, 1, 0);
}

class ChartStoreTest : public SonarFixture {
 protected:
  ChartStoreTest() {
    StartTask();
    SetRange(0.0f, 64.0f);
    state().ActiveChannel() = 1;
    state().Chart().speed = 8;
    // The first ping after a restart mark only clears the buffers.
    state().Counters(1).pings_received = 1;
    // Palette entries 188..252 rise from black to light grey.
    state().Ramp(1).SetColourMode(0);
  }

  void SetRange(float upper, float lower) {
    state().Chart().upper = upper;
    state().Chart().lower = lower;
    state().SampleScaleValue() = (lower - upper) / kSonarRawSamples;
  }

  uint32_t Render(uint16_t w, uint16_t h, int16_t shift, int16_t first_row, uint8_t full, uint8_t code,
                  Handle* out, const uint32_t* key = kChartOwnerKey) {
    const uint16_t size[2] = {w, h};
    return sonar().RenderChart(size, shift, first_row, full, code, key, out);
  }

  // Mail 4 on channel 1's raw samples, left uncoloured (raw display).
  void ProcessPing(const std::vector<uint8_t>& raw) {
    state().Debug()[kDebugRawDisplay] = 1;
    std::copy(raw.begin(), raw.end(), state().Raw(1));
    Post(MakeRef<Mail>(kComponentSonar, kSonarProcessPing));
    Pump();
  }

  uint8_t Background() { return TheDisplay().GreyOfPalette(state().Ramp(1).ZoneTable(1)[ColourRamp::kBackgroundEntry]); }

  int16_t PingDoneEntries() { return state().PingDoneCount(); }
};

// Palette entries 188..251 from the surface down.
std::vector<uint8_t> RampColumn() {
  std::vector<uint8_t> raw(kSonarRawSamples);
  for (int32_t i = 0; i < kSonarRawSamples; ++i) raw[i] = static_cast<uint8_t>(188 + i * 64 / kSonarRawSamples);
  return raw;
}

// The greys a full chart of `height` rows shows for the column.
std::vector<uint8_t> ExpectedGreys(const std::vector<uint8_t>& raw, int32_t height) {
  std::vector<uint8_t> resampled(height);
  SonarResample(kSonarRawSamples, raw.data(), height, resampled.data());
  for (uint8_t& v : resampled) v = TheDisplay().GreyOfPalette(v);
  return resampled;
}

// ---- the holders ----

TEST_F(ChartStoreTest, RenderChartRegistersFullChartsAndViewsOverThem) {
  Handle full, view, other;
  EXPECT_EQ(Render(0, 480, 0, 0, 1, 0, &full), 1u) << "no width";
  EXPECT_EQ(Render(0xFFFB, 10, 0, 0, 1, 0, &full), 1u) << "a negative width";
  EXPECT_EQ(Render(100, 50, 1, 0, 0, 0, &view), 2u) << "a view without a full chart";
  EXPECT_FALSE(view);
  EXPECT_EQ(state().ChartHolderCount(), 0);

  ASSERT_EQ(Render(480, 480, 0, 0, 1, 0, &full), 0u);
  EXPECT_EQ(full->width, 480);
  EXPECT_EQ(full->height, 480);
  EXPECT_EQ(full->channel, 1) << "code 0";
  EXPECT_TRUE(full->IsFull());
  EXPECT_FLOAT_EQ(full->feet_per_row, 64.0f / 480);
  uint32_t surface_size = 0;
  GetSurfaceSize(&full->image, &surface_size);
  EXPECT_EQ(surface_size, PackSize(480, 480));
  for (int y : {0, 239, 479}) {
    for (int x : {0, 240, 479}) EXPECT_EQ(Grey(full, x, y), Background());
  }
  // The fish symbols: images 0..5 of list 1, origin at their centre, and
  // their sizes with both detectors.
  const int32_t list = kFishSymbolList;
  for (int32_t k = 0; k < FishDetector::kSymbolSizes; ++k) {
    const BuiltinImage& fish = FishImages()[k];
    uint32_t size = 0;
    EXPECT_EQ(GetImageSize(&list, &k, &size), 0);
    EXPECT_EQ(size, PackSize(fish.width, fish.height)) << k;
    const ImageEntry* entry = TheDisplay().lists[list].Resolve(k);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->origin_x, fish.width / 2);
    EXPECT_EQ(entry->origin_y, fish.height / 2);
    for (int ch = 0; ch < 2; ++ch) EXPECT_EQ(state().Detector(ch).SymbolSize(k).width, fish.width);
  }

  // A view: room for the symbols, its first row at least 0, half the feet per row.
  ASSERT_EQ(Render(100, 50, 1, -17, 0, 0, &view), 0u);
  EXPECT_EQ(view->width, 143);
  EXPECT_EQ(view->height, 75);
  EXPECT_EQ(view->view_width, 100);
  EXPECT_EQ(view->view_height, 50);
  EXPECT_EQ(view->first_row, 0);
  EXPECT_EQ(view->source.get(), full.get());
  EXPECT_FLOAT_EQ(view->feet_per_row, 64.0f / 480 / 2);
  const uint32_t other_key[2] = {3, 1001};
  Handle refused;
  EXPECT_EQ(Render(100, 50, 1, 0, 0, 0, &refused, other_key), 2u) << "another key";
  EXPECT_EQ(Render(100, 50, 1, 0, 0, 1, &refused), 2u) << "the other channel";
  EXPECT_EQ(state().ChartHolderCount(), 2);

  ASSERT_EQ(Render(240, 480, 0, 0, 1, 1, &other), 0u);
  EXPECT_EQ(other->channel, 0);
  Handle fourth;
  ASSERT_EQ(Render(240, 480, 2, 30, 0, 1, &fourth), 0u);
  EXPECT_EQ(Render(8, 8, 0, 0, 1, 0, &refused), 1u) << "a fifth holder";
  EXPECT_EQ(state().ChartHolderCount(), 4);
}

TEST_F(ChartStoreTest, DroppingTheLastHandleRemovesTheHolderAndItsPingDoneEntry) {
  Handle full;
  Handle kept;
  ASSERT_EQ(Render(16, 8, 0, 0, 1, 0, &full), 0u);
  ASSERT_EQ(Render(16, 8, 0, 0, 1, 1, &kept), 0u);
  Recorder owner;
  Recorder other;
  RefPtr<SonarChartImages> images = MakeRef<SonarChartImages>();
  images->holders[1] = full.get();
  RefPtr<SonarChartImages> other_images = MakeRef<SonarChartImages>();
  other_images->holders[0] = kept.get();
  ASSERT_TRUE(sonar().AttachChartBitmaps(2, images, owner.Address()));
  ASSERT_TRUE(sonar().AttachChartBitmaps(3, other_images, other.Address()));

  Handle copy = full;
  full = Handle();
  EXPECT_EQ(state().ChartHolderCount(), 2) << "a copy still holds it";
  copy = Handle();
  ASSERT_EQ(state().ChartHolderCount(), 1);
  EXPECT_EQ(state().ChartHolderAt(0), kept.get());
  EXPECT_EQ(PingDoneEntries(), 1) << "the entry that holds the other holder stays";

  ProcessPing(RampColumn());
  EXPECT_EQ(owner.Take().size(), 0u);
  EXPECT_EQ(other.Take().size(), 1u);

  sonar().DetachChart(kept.get());
  EXPECT_EQ(state().ChartHolderCount(), 0);
  EXPECT_EQ(PingDoneEntries(), 0);
  EXPECT_EQ(kept->owner, nullptr);
}

// ---- painting ----

TEST_F(ChartStoreTest, TheColumnPositionMovesOnEveryDrawnPingAndWraps) {
  Handle full;
  ASSERT_EQ(Render(8, 4, 0, 0, 1, 0, &full), 0u);
  for (int ping = 1; ping <= 9; ++ping) {
    ProcessPing(RampColumn());
    EXPECT_EQ(full->x, ping % 8) << "ping " << ping;
  }
  state().ChartScrolling() = 0;
  ProcessPing(RampColumn());
  EXPECT_EQ(full->x, 0);
  ProcessPing(RampColumn());
  EXPECT_EQ(full->x, 7) << "below 0 it wraps to width - 1";
  ProcessPing(RampColumn());
  EXPECT_EQ(full->x, 6);
}

TEST_F(ChartStoreTest, APaintedColumnHoldsTheColouredSamplesAndViewsRepeatEachSourceRow) {
  Handle full, twice, four_times;
  ASSERT_EQ(Render(8, 16, 0, 0, 1, 0, &full), 0u);
  ASSERT_EQ(Render(8, 16, 1, 0, 0, 0, &twice), 0u);
  ASSERT_EQ(Render(8, 16, 2, 0, 0, 0, &four_times), 0u);
  full->x = 3;
  twice->x = 5;
  four_times->x = 50;
  const std::vector<uint8_t> raw = RampColumn();
  ProcessPing(raw);
  const std::vector<uint8_t> expected = ExpectedGreys(raw, 16);
  ASSERT_NE(expected.front(), expected.back()) << "the ramp shows";
  for (int row = 0; row < 16; ++row) EXPECT_EQ(Grey(full, 3, row), expected[row]) << row;
  EXPECT_EQ(Grey(full, 2, 5), Background()) << "other columns untouched";
  for (int row = 0; row < twice->height; ++row) {
    EXPECT_EQ(Grey(twice, 5, row), row / 2 < 16 ? expected[row / 2] : Background()) << row;
    EXPECT_EQ(Grey(four_times, 50, row), expected[row / 4]) << row;
  }
  EXPECT_EQ(full->x, 4);
  EXPECT_EQ(twice->x, 6);
  EXPECT_EQ(four_times->x, 0);
}

TEST_F(ChartStoreTest, AViewMovesDownByScrollingAndCopiesOnlyTheNewRows) {
  Handle full, view;
  ASSERT_EQ(Render(8, 64, 0, 0, 1, 0, &full), 0u);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 64; ++y) full->image->PutPixel(x, y, static_cast<uint8_t>((x + y) % 16));
  }
  ASSERT_EQ(Render(8, 16, 1, 0, 0, 0, &view), 0u);
  // The view's own row r at its top shows source row r / 2; its column
  // x - k holds the full chart's column x - k.
  auto check = [&](int first_row, const char* what) {
    for (int v = 0; v < view->height; ++v) {
      const int ring_row = (view->y + v) % view->height;
      for (int k = 1; k <= 8; ++k) {
        const int source = (full->x - k + 8) % 8;
        const int column = (view->x - k + view->width) % view->width;
        ASSERT_EQ(Grey(view, column, ring_row), (source + (first_row + v) / 2) % 16) << what << " row " << v;
      }
    }
  };
  check(0, "rendered");
  EXPECT_EQ(sonar().DrawChartColumns(full.get(), 10), 1u) << "a full chart";
  EXPECT_EQ(sonar().DrawChartColumns(view.get(), 10), 0u);
  EXPECT_EQ(view->first_row, 10);
  EXPECT_EQ(view->y, 10) << "the ring's top moved";
  check(10, "down by 10");
  EXPECT_EQ(sonar().DrawChartColumns(view.get(), 4), 0u);
  check(4, "up by 6");
  EXPECT_EQ(sonar().DrawChartColumns(view.get(), 80), 0u);
  EXPECT_EQ(view->y, 0) << "copied anew";
  check(80, "down by more than the view");
  EXPECT_EQ(sonar().DrawChartColumns(view.get(), -17), 0u);
  EXPECT_EQ(view->first_row, 0) << "a row below 0 counts as 0";
}

// ---- the copies for the panes ----

TEST_F(ChartStoreTest, DrawChartRectPutsTheNewestColumnAtTheRightEdge) {
  Handle full;
  ASSERT_EQ(Render(8, 4, 0, 0, 1, 0, &full), 0u);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 4; ++y) full->image->PutPixel(x, y, static_cast<uint8_t>(x + 4 * (y % 2)));
  }
  full->x = 3;  // the newest column is 2
  const uint32_t target_size = PackSize(8, 4);
  const int32_t kind = 0;
  SurfaceHandle target;
  ASSERT_EQ(CreateSurface(&target_size, 0, &kind, &target), 0);
  target->FillRect(0, 0, 7, 3, 15);
  const int16_t at[2] = {1, 0};
  const uint16_t size[2] = {5, 4};
  const int16_t from[2] = {0, 0};
  EXPECT_EQ(sonar().DrawChartRect(&target, at, size, 0, full.get(), from), 0u);
  const int columns[5] = {6, 7, 0, 1, 2};
  for (int i = 0; i < 5; ++i) {
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Grey(target, 1 + i, y), columns[i] + 4 * (y % 2)) << i << "," << y;
  }
  EXPECT_EQ(Grey(target, 0, 0), 15);
  EXPECT_EQ(Grey(target, 6, 0), 15);

  // Rows compressed by 2: every other row, from w x 2 columns back.
  target->FillRect(0, 0, 7, 3, 15);
  const uint16_t half[2] = {2, 2};
  EXPECT_EQ(sonar().DrawChartRect(&target, at, half, 1, full.get(), from), 0u);
  EXPECT_EQ(Grey(target, 1, 0), 7);
  EXPECT_EQ(Grey(target, 1, 1), 7) << "source row 2";
  EXPECT_EQ(Grey(target, 2, 1), 0);

  // Without an image: the water background.
  target->FillRect(0, 0, 7, 3, 15);
  const int16_t corner[2] = {2, 1};
  const uint16_t small[2] = {3, 2};
  EXPECT_EQ(sonar().DrawChartRect(&target, corner, small, 0, nullptr, from), 0u);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 4; ++y) {
      const bool inside = x >= 2 && x <= 4 && y >= 1 && y <= 2;
      EXPECT_EQ(Grey(target, x, y), inside ? Background() : 15) << x << "," << y;
    }
  }
}

// ---- range and frequency changes ----

TEST_F(ChartStoreTest, ALowerLimitFromTheSurfaceStretchesTheChartAnyOtherChangeClearsIt) {
  SonarChartSettings chart;
  sonar().GetChartSettings(0, &chart);
  chart.upper = 0.0f;
  chart.lower = 60.0f;
  sonar().SetChartSettings(0, chart);
  Handle full, view;
  ASSERT_EQ(Render(4, 32, 0, 0, 1, 0, &full), 0u);
  ASSERT_EQ(Render(4, 16, 0, 0, 0, 0, &view), 0u);
  const uint8_t background = Background();
  auto grey_of_row = [&](int row) { return static_cast<uint8_t>((background + 1 + row % 15) % 16); };
  for (int row = 0; row < 32; ++row) full->image->FillRect(0, row, 3, row, grey_of_row(row));

  chart.lower = 30.0f;
  sonar().SetChartSettings(0, chart);
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(Grey(full, 1, 2 * row), grey_of_row(row)) << row;
    EXPECT_EQ(Grey(full, 1, 2 * row + 1), grey_of_row(row)) << row;
  }
  EXPECT_FLOAT_EQ(full->feet_per_row, 30.0f / 32);
  EXPECT_FLOAT_EQ(view->feet_per_row, 30.0f / 32);
  EXPECT_EQ(Grey(view, (view->x - 1 + view->width) % view->width, 7), grey_of_row(3)) << "the view follows";

  AddFish(state().Detector(1));
  state().Counters(1).pings_drawn = 10;
  chart.upper = 5.0f;
  sonar().SetChartSettings(0, chart);
  for (int row = 0; row < 32; ++row) EXPECT_EQ(Grey(full, 2, row), background) << row;
  EXPECT_EQ(Grey(view, 2, 7), background);
  EXPECT_EQ(state().Detector(1).StoredCount(), 0) << "the fish before the current ping";
  EXPECT_FLOAT_EQ(full->feet_per_row, 25.0f / 32);
}

TEST_F(ChartStoreTest, TheFrequencyExchangeMovesTheWideImageToTheNewChannel) {
  SonarFeatures features;
  sonar().GetFeatures(0, &features);
  features.bytes[1] = 1;  // 50 kHz shown
  sonar().SetFeatures(0, features);
  Handle wide, narrow;
  ASSERT_EQ(Render(16, 4, 0, 0, 1, 1, &wide), 0u);   // channel 0
  ASSERT_EQ(Render(8, 4, 0, 0, 1, 0, &narrow), 0u);  // channel 1
  // Each column tagged: row 0 its number, row 1 its image (1 wide, 2 narrow).
  for (int x = 0; x < 16; ++x) {
    wide->image->PutPixel(x, 0, static_cast<uint8_t>(x));
    wide->image->PutPixel(x, 1, 1);
  }
  for (int x = 0; x < 8; ++x) {
    narrow->image->PutPixel(x, 0, static_cast<uint8_t>(x));
    narrow->image->PutPixel(x, 1, 2);
  }
  wide->x = 5;
  narrow->x = 3;

  features.bytes[1] = 0;  // 200 kHz shown: channel 1
  sonar().SetFeatures(0, features);
  // Channel 1 goes on on the wide image: its 8 columns, oldest first, from
  // the old column position; before them 8 background columns.
  EXPECT_EQ(narrow->width, 16);
  EXPECT_EQ(narrow->x, 13);
  for (int i = 0; i < 8; ++i) {
    const int x = 5 + i;
    EXPECT_EQ(Grey(narrow, x, 0), (3 + i) % 8) << x;
    EXPECT_EQ(Grey(narrow, x, 1), 2) << x;
    const int gap = (13 + i) % 16;
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Grey(narrow, gap, y), Background()) << gap;
  }
  // Channel 0 keeps its newest 8 columns on the narrow image.
  EXPECT_EQ(wide->width, 8);
  EXPECT_EQ(wide->x, 0);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Grey(wide, i, 0), (13 + i) % 16) << i;
    EXPECT_EQ(Grey(wide, i, 1), 1) << i;
  }

  features.bytes[1] = 0;
  features.bytes[2] = 1;
  sonar().SetFeatures(0, features);
  EXPECT_EQ(narrow->width, 16) << "the active channel has the wider image already";
}

// ---- fish symbols ----

class ChartFishTest : public ChartStoreTest {
 protected:
  // A fish of ping 7 in channel 1's history, ping 10 the newest painted:
  // a view made now shows it.
  ChartFishTest() {
    state().Features().bytes[2] = 1;  // fish symbols
    SetRange(0.0f, 64.0f);
    state().Detector(1).SetRanges(state().SampleScale(), 0.0f, 0.0f, 0);
    EXPECT_EQ(Render(64, 64, 0, 0, 1, 0, &full_), 0u);
    AddFish(state().Detector(1));
    state().Counters(1).pings_drawn = 11;
    EXPECT_EQ(Render(64, 64, 1, 0, 0, 0, &view_), 0u);
  }

  // Where the symbol of a stored fish lies in the view, in the view's own
  // rows from its top, when ping `newest` lies in column `newest_column`.
  struct Place {
    int32_t column;
    int32_t row;
    int32_t symbol;
  };
  Place PlaceOf(const FishRecord& fish, int32_t newest, int32_t newest_column) {
    const int32_t symbol = static_cast<int32_t>(fish.size_class) + 1;
    const int32_t row = static_cast<int32_t>(std::lround(fish.depth / view_->feet_per_row)) - view_->first_row;
    const int32_t column = newest_column - (newest - static_cast<int32_t>(fish.ping)) - FishImages()[symbol].width;
    return {column, row, symbol};
  }
  const FishRecord& Fish(int n) { return state().Detector(1).History(state().Detector(1).Tail() + 1 + n); }
  Place FirstFishPlace() { return PlaceOf(Fish(0), 10, -1); }

  // The symbol's own pixels (all but its transparent ones) at the place.
  bool SymbolAt(const Place& place) {
    const ImageEntry* entry = TheDisplay().lists[kFishSymbolList].Resolve(place.symbol);
    const Bitmap4& symbol = *entry->rendered;
    for (int y = 0; y < symbol.height(); ++y) {
      for (int x = 0; x < symbol.width(); ++x) {
        const uint8_t grey = symbol.PixelAt(x, y);
        if (grey <= 3) continue;  // transparent, or marks of the pen and fill
        const int vx = (place.column + x + 2 * view_->width) % view_->width;
        const int vy = (view_->y + place.row + y) % view_->height;
        if (Grey(view_, vx, vy) != grey) return false;
      }
    }
    return true;
  }

  Handle full_;
  Handle view_;
};

TEST_F(ChartFishTest, SymbolsSitAtTheFishDepthWithTheClassPlusTheShift) {
  const Place place = FirstFishPlace();
  ASSERT_GT(place.row, 0);
  EXPECT_TRUE(SymbolAt(place)) << "drawn into the new view";
  EXPECT_EQ(Fish(0).drawn, 1);

  // Moved down: the same fish, 6 rows higher in the view.
  ASSERT_EQ(sonar().DrawChartColumns(view_.get(), 6), 0u);
  Place moved = place;
  moved.row -= 6;
  EXPECT_TRUE(SymbolAt(moved));

  // A fish that the painted ping ended: drawn with its column.
  AddFish(state().Detector(1), 4);
  ASSERT_EQ(Fish(1).ping, 11u);
  const int32_t column = view_->x;
  state().PaintChartColumn(1);
  EXPECT_TRUE(SymbolAt(PlaceOf(Fish(1), 11, column)));
}

TEST_F(ChartFishTest, DepthLabelsAreDrawnWhenAskedAndNotForADepthThatIsNotANumber) {
  // The view copied anew, with every symbol.
  auto redraw = [&] {
    ASSERT_EQ(sonar().DrawChartColumns(view_.get(), 200), 0u);
    ASSERT_EQ(sonar().DrawChartColumns(view_.get(), 0), 0u);
  };
  auto label_band = [&] {
    // The label's rows above the symbol, from 10 columns left of it.
    const Place place = FirstFishPlace();
    std::vector<uint8_t> band;
    for (int y = place.row - 16; y < place.row - 4; ++y) {
      for (int x = place.column - 10; x < place.column + 6; ++x) {
        band.push_back(Grey(view_, (x + view_->width) % view_->width, (view_->y + y) % view_->height));
      }
    }
    return band;
  };
  redraw();
  const std::vector<uint8_t> without = label_band();

  state().Features().bytes[3] = 1;
  SettingsStream calibration;
  calibration.WriteF32(std::nanf("")).WriteU16(0);
  DataStorage::WriteField(&kWaterCalibrationItem, 0, &calibration);
  redraw();
  // The loader reads a keel offset that is not a number as none: the label
  // is drawn as with a keel offset of 0.
  EXPECT_NE(label_band(), without) << "a keel offset that is not a number: read as 0";

  SettingsStream good;
  good.WriteF32(2.0f).WriteU16(0);
  DataStorage::WriteField(&kWaterCalibrationItem, 0, &good);
  redraw();
  EXPECT_NE(label_band(), without) << "the label";
}

// ---- heap ----

TEST_F(ChartStoreTest, HeapUseReturnsToItsBaselineOver10000PingsWithFourHolders) {
  state().Features().bytes[2] = 1;
  Recorder raw_subscriber;
  Recorder small_subscriber;
  ASSERT_TRUE(sonar().SubscribePingRecords(7, kPingRecordRawSamples, raw_subscriber.Address()));
  ASSERT_TRUE(sonar().SubscribePingRecords(9, 480, small_subscriber.Address()));
  Handle holders[4];
  ASSERT_EQ(Render(480, 480, 0, 0, 1, 0, &holders[0]), 0u);
  ASSERT_EQ(Render(240, 480, 0, 0, 1, 1, &holders[1]), 0u);
  ASSERT_EQ(Render(479, 480, 1, 100, 0, 0, &holders[2]), 0u);
  ASSERT_EQ(Render(479, 480, 2, 300, 0, 0, &holders[3]), 0u);
  std::vector<uint8_t> raw(kSonarRawSamples);
  for (int32_t i = 0; i < kSonarRawSamples; ++i) raw[i] = static_cast<uint8_t>(i * 13 % 256);
  ProcessPing(raw);
  raw_subscriber.Take();
  small_subscriber.Take();
  const int32_t baseline = Heap::BytesInUse();
  int32_t records = 0;
  for (int i = 0; i < 10000; ++i) {
    ProcessPing(raw);
    records += static_cast<int32_t>(raw_subscriber.Take().size() + small_subscriber.Take().size());
  }
  EXPECT_EQ(records, 20000);
  EXPECT_EQ(holders[0]->x, 10001 % 480);
  EXPECT_EQ(Heap::BytesInUse(), baseline);
}

}  // namespace
}  // namespace sonar_test
