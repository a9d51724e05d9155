/*
 * Drives an echo chart pane: it turns a stored zoom level, one first row per level and a cursor
 * row into views of images that the sonar renders. Activation loads the preset, units, chart
 * record and view record, then binds one or two images from them, so those loads must come first.
 * Arrow keys move the cursor or shift the zoom window, zoom keys change the level and bind again,
 * and each of these saves the view. Shifting is refused while the automatic depth range is on, and
 * a dialog may offer to switch it off. One event table is shared by all chart panes.
 */
#include "sonar/sonar_chart_pane.h"

#include <algorithm>
#include <iterator>

#include "foundation/rounding.h"
#include "foundation/unit_conversions.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/source_values.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "text/menu_texts.h"
#include "text/sonar_menu_texts.h"
#include "text/sonar_pane_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"

namespace {

// Blink phase, first temperature report, (chart update once an image is
// bound), depth range changed, display options saved. One table for every
// chart pane.
uint32_t chart_events[] = {1, 2, 1, 8, 9};
constexpr uint32_t kChartUpdateEvent = 3;
constexpr uint32_t kFirstTemperatureEvent = 2;
constexpr uint32_t kDepthRangeChangedEvent = 8;

// Counted in quarter rows, since MoveKey divides by 4: 4 moves one row per key event and 80 moves
// twenty.
constexpr uint16_t kStartAcceleration = 4;
constexpr uint16_t kMostAcceleration = 80;
// The bottom stays a fifth of the view above its lower edge, with a dead
// band of 10 rows.
constexpr int32_t kBottomMarginPercent = 20;
constexpr int32_t kTrackDeadBand = 10;

constexpr uint32_t kDepthItem = 10;
constexpr DataSourceKey kOwnDepth{{0, 0}, kDepthItem, 0};

constexpr uint32_t kFeaturesItem = 5;
constexpr uint32_t kChartItem = 7;

// The auto-range question: the system's question boxes' options.
constexpr uint32_t kQuestionIcon = 72;
constexpr uint16_t kYesButton = 1;
constexpr uint16_t kNoButton = 2;

// EXIT released this often in a row on a product of type 0 shows page 5 of
// layout group 2.
constexpr uint16_t kExitPresses = 4;
constexpr uint32_t kExitGroup = 2;
constexpr uint32_t kExitPage = 5;

// The MENU entries {group 4, id}, their priorities, and the products that
// have them.
enum class MenuCondition : uint8_t { kAlways, kProductType0, kNmea2000 };
struct MenuRow {
  uint32_t id;
  int16_t priority;
  MenuCondition condition;
};
constexpr MenuRow kMenuRows[] = {
    {1007, 200, MenuCondition::kAlways},        // Sensitivity
    {1008, 201, MenuCondition::kAlways},        // Auto Sensitivity
    {1009, 202, MenuCondition::kAlways},        // Grayline
    {1010, 203, MenuCondition::kAlways},        // Depth Range
    {1011, 204, MenuCondition::kAlways},        // Auto Depth Range
    {1012, 205, MenuCondition::kProductType0},  // Upper And Lower Limits
    {1013, 206, MenuCondition::kAlways},        // Stop Chart
    {1014, 207, MenuCondition::kAlways},        // Chart Speed
    {1006, 208, MenuCondition::kAlways},        // Depth Cursor
    {11, 209, MenuCondition::kAlways},          // Overlay Data
    {1004, 211, MenuCondition::kAlways},        // Sonar Features
    {25, 212, MenuCondition::kNmea2000},        // NMEA 2000
    {1020, 213, MenuCondition::kAlways},        // Ping Speed
};
constexpr uint32_t kMenuRowGroup = 4;

// Key repeat {key code, value}: LEFT, RIGHT, UP, DOWN, ZOUT, ZIN.
struct RepeatRow {
  uint32_t key_code;
  uint32_t value;
};
constexpr RepeatRow kRepeats[] = {{2, 20}, {3, 20}, {0, 20}, {1, 20}, {9, 200}, {10, 200}};

}  // namespace

const uint32_t* SonarChartPane::EventList() { return chart_events; }

SonarChartPane::SonarChartPane(const PageArguments& a)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  // The chart must be able to become the active window beside a focusable
  // gauge pane (its keys and MENU entries come with that).
  focusable = 1;
  // This is the address of the shared table, not a copy, so the entry that BindChartImages
  // rewrites changes for every chart pane.
  event_ids = chart_events;
  event_count = static_cast<int16_t>(std::size(chart_events));
}

// The editing page must not reach a list that went with its pane.
SonarChartPane::~SonarChartPane() {
  // The comparison matters because another pane may have made its own list current since; that one
  // must stay.
  if (CurrentOverlayList() == &boxes_) SetCurrentOverlayList(nullptr);
}

// The level the pane really shows, which can differ from the stored one: 0 while the zone alarm is
// being adjusted, and at least 1 in the split zoom pane. Key handling and shifting use this value,
// so they act on what the user sees.
int16_t SonarChartPane::EffectiveLevel() const {
  if (ZoneAdjusting()) return 0;
  int16_t level = static_cast<int16_t>(view_.zoomLevel);
  if (id == kSplitZoomPane) level = std::max<int16_t>(level, 1);
  return level;
}

// Level z has H x 2^z rows, of which H are visible. With H = 200 the last first rows are 0, 200
// and 600 for levels 0, 1 and 2. The outer max covers a pane lower than its 33 frame rows, where H
// is negative.
int32_t SonarChartPane::LastFirstRow(int32_t z) const {
  return std::max<int32_t>(0, (static_cast<int32_t>(chart_height_) << z) - chart_height_);
}

void SonarChartPane::Populate() {
  // Must run before the view record is loaded, because HoldView limits rows by this height. A pane
  // 233 rows high gets 200 chart rows.
  chart_height_ = static_cast<int16_t>(h - kFrameRows);
  acceleration_ = kStartAcceleration;
}

// ---- records and activation ----

void SonarChartPane::HoldView() {
  // The level is limited before anything uses it as an index into firstRow, which is read here for
  // levels 0 to 2.
  view_.zoomLevel = std::min<uint16_t>(view_.zoomLevel, kHighestLevel);
  for (int32_t z = 0; z <= kHighestLevel; ++z) {
    view_.firstRow[z] = static_cast<uint16_t>(std::min<int32_t>(view_.firstRow[z], LastFirstRow(z)));
  }
  // The inner max keeps the limit at 0 when the pane has no chart rows, so the unsigned cursor row
  // cannot receive a negative number.
  view_.cursorRow = static_cast<uint16_t>(std::min<int32_t>(view_.cursorRow, std::max(0, chart_height_ - 1)));
}

void SonarChartPane::LoadRecords() {
  LoadViewSettings(owner, record_field_, &view_);
  HoldView();
  LoadDisplayOptions(owner, record_field_, &options_);
}

void SonarChartPane::SaveView() { SaveViewSettings(owner, record_field_, &view_); }

void SonarChartPane::LoadBoxes() {
  uint32_t group = 0;
  uint32_t page = 0;
  DataStorage::GetCurrentGroup(&group);
  DataStorage::GetGroupCurrentPage(&group, &page);
  // The layout is chosen by group, page and pane id together, so the page has to be looked up for
  // the current group first.
  LoadOverlayLayout(&boxes_, OverlayInstanceFor(group, page, id));
  if (port) overlay_.Setup(static_cast<int>(language), *port);
}

// Reads by preset_, so OnActivate fetches the active preset beforehand. The results feed the image
// binding (features) and the depth scale (chart limits).
void SonarChartPane::ReadChartRecords() {
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = static_cast<uint16_t>(preset_);
  sonar.GetFeatures(preset, &features_);
  sonar.GetChartSettings(preset, &chart_);
  chart_running_ = chart_.running;
}

void SonarChartPane::UpdateDepthScaleRange() {
  float keel = 0.0f;
  {
    // The lock is held just for reading the keel offset and is released before the scale is
    // computed.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    keel = EventGenerator::Instance().Live().KeelOffset();
  }
  const float f = static_cast<float>(depth_factor_);
  // The keel offset is added before the unit factor, so it is in the same unit as the chart
  // limits. It moves top and bottom alike and leaves the span unchanged: limits 0 and 20 with an
  // offset of 0.5 and a factor of 1 give 0.5, 20.5 and a span of 20.
  top_ = (chart_.upper + keel) * f;
  bottom_ = (static_cast<float>(ChartSpanToRange(chart_.upper, chart_.lower)) + keel) * f;
  span_ = bottom_ - top_;
}

// The order carries dependencies: the preset selects the records, the unit factor scales the depth
// range, and the features and view record decide which images are bound and from which row.
void SonarChartPane::OnActivate() {
  Sonar& sonar = Sonar::Instance();
  sonar.GetActivePreset(&preset_);
  sonar.SetDualWanted(id == kSplitFrequencyPane ? 1 : 0);
  LoadUnitSettings(&units_);
  depth_factor_ = UnitFactor(UnitQuantity::kDepth, units_);
  LoadBoxes();
  ReadChartRecords();
  LoadRecords();
  BindChartImages();
  UpdateDepthScaleRange();
  zoom_max_ = kHighestLevel;
  uint8_t scrolling = 0;
  sonar.QueryChartScrolling(&scrolling);
  int32_t chart = 0;
  uint8_t position = 0;
  sonar.GetSimulatorSettings(&simulator_on_, &chart, &position);
}

// Each event reloads just what depends on it; other events, such as the blink phase and chart
// update, do nothing here.
void SonarChartPane::OnDeviceDatabaseNotice(uint32_t event) {
  if (event == kFirstTemperatureEvent) {
    LoadBoxes();
  } else if (event == kDepthRangeChangedEvent) {
    ReadChartRecords();
    UpdateDepthScaleRange();
    BindChartImages();
  } else if (event == kDisplayOptionsChangedEvent) {
    // Remembered before LoadRecords overwrites both, so that the comparison below can tell whether
    // the bound images still show the right level.
    const uint16_t level = view_.zoomLevel;
    const bool adjusting = ZoneAdjusting();
    LoadRecords();
    // The images show the levels they were bound at: a new stored level or
    // the zone alarm's adjusting (which shows level 0) binds them again.
    if (level != view_.zoomLevel || adjusting != ZoneAdjusting()) BindChartImages();
  }
}

// ---- chart images ----

uint32_t SonarChartPane::RenderChartImage(const uint16_t size[2], int16_t shift, int16_t first_row,
                                          uint8_t channel_code, CountedPtr<Sonar::ChartHolder>* out) {
  const uint32_t key[2] = {owner.slot, owner.generation};
  return Sonar::Instance().RenderChart(size, shift, first_row, 0, channel_code, key, out);
}

void SonarChartPane::MoveChartView(int32_t image, int16_t first_row) {
  // An image can be empty after a failed bind, so the move is skipped then.
  if (images_[image].get()) Sonar::Instance().DrawChartColumns(images_[image].get(), first_row);
}

void SonarChartPane::CopyChartView(int32_t image, int16_t x, int16_t y, uint16_t width, uint16_t rows) {
  if (!port) return;
  const SurfaceHandle surface = port->GetSurface();
  const int16_t at[2] = {x, y};
  const uint16_t size[2] = {width, rows};
  // Copying starts at the image's own origin because the first row was already applied when the
  // image was rendered or moved.
  const int16_t from[2] = {0, 0};
  Sonar::Instance().DrawChartRect(&surface, at, size, 0, images_[image].get(), from);
}

void SonarChartPane::BindChartImages() {
  images_[0] = CountedPtr<Sonar::ChartHolder>(RefPtr<Sonar::ChartHolder>());
  images_[1] = CountedPtr<Sonar::ChartHolder>(RefPtr<Sonar::ChartHolder>());
  // Stays 0 unless every image the pane needs is bound; until then MoveKey refuses to move
  // anything and TrackBottomInZoom returns early.
  chart_ready_ = 0;
  const uint16_t height = static_cast<uint16_t>(std::max<int16_t>(h, 0));
  auto bind = [&](int32_t image, int16_t level, uint8_t code) {
    const uint16_t size[2] = {static_cast<uint16_t>(std::max<int32_t>(chart_width_, 0)), height};
    // The image covers the whole pane height, so it starts 17 rows above the first chart row.
    // First row 0 gives -17, which puts that row 17 rows below the frame's top.
    const int16_t row = static_cast<int16_t>(view_.firstRow[level] - kTopMargin);
    return RenderChartImage(size, level, row, code, &images_[image]) == 0 && images_[image].get();
  };
  bool bound = false;
  const int16_t stored = ZoneAdjusting() ? 0 : static_cast<int16_t>(view_.zoomLevel);
  if (id == kSplitZoomPane) {
    chart_width_ = (w >> 1) - 1;
    const int16_t zoomed = ZoneAdjusting() ? 0 : std::max<int16_t>(1, stored);
    // The first result is kept in a variable so that the second image is bound even if the first
    // fails; a plain && of the two calls would skip it.
    const bool left = bind(0, zoomed, features_.bytes[1]);
    bound = bind(1, 0, features_.bytes[1]) && left;
  } else if (id == kSplitFrequencyPane) {
    chart_width_ = (w >> 1) - 1;
    const bool left = bind(0, stored, 1);
    bound = bind(1, stored, 0) && left;
  } else {
    chart_width_ = w - 1;
    bound = bind(0, EffectiveLevel(), features_.bytes[1]);
  }
  if (!bound) return;
  chart_ready_ = 1;
  // The table lists the blink event twice, so overwriting the first entry with 3 still leaves one
  // for blinking. A later failed bind does not set it back.
  chart_events[0] = kChartUpdateEvent;
}

// ---- MENU and key repeat ----

void SonarChartPane::OnBecomeActive() {
  // The list receives the pane's current rectangle before it becomes the current overlay list, so
  // its users find the position already set.
  boxes_.pane = Rect{x, y, right, bottom};
  SetCurrentOverlayList(&boxes_);
  const bool type0 = GetProductType() == 0;
  const bool bus = GetProductN2kLevel() != 0;
  const MenuServerProxy menus(owner);
  for (const MenuRow& row : kMenuRows) {
    if (row.condition == MenuCondition::kProductType0 && !type0) continue;
    if (row.condition == MenuCondition::kNmea2000 && !bus) continue;
    const uint32_t key[2] = {kMenuRowGroup, row.id};
    menus.RegisterWindow(key, row.priority);
  }
}

void SonarChartPane::PostSelfRequests() {
  for (const RepeatRow& row : kRepeats) GroupManagerProxy().SendToWindow(PageKey(), row.key_code, 1, row.value);
  GroupManagerProxy().SetWindowFlag(PageKey(), 1);
}

// ---- keys ----

void SonarChartPane::OnKeyLeft(uint8_t pressed) {
  // Another key breaks the run of EXIT releases; the arrow keys all restart the count.
  exit_count_ = 0;
  Window::OnKeyLeft(pressed);
}

void SonarChartPane::OnKeyRight(uint8_t pressed) {
  exit_count_ = 0;
  Window::OnKeyRight(pressed);
}

void SonarChartPane::OnKeyExit(uint8_t pressed) {
  if (pressed) {
    beep_latch = 0;
    return;
  }
  // While the cursor is shown, a release hides it and does not count towards the hidden page.
  if (view_.cursorShown) {
    view_.cursorShown = 0;
    exit_count_ = 0;
    beep_latch = 0;
    SaveView();
    Invalidate();
    return;
  }
  ++exit_count_;
  // Compared with ==, so the page is requested on the fourth release and not again on the fifth;
  // the count restarts through an arrow key or by hiding the cursor.
  if (GetProductType() == 0 && exit_count_ == kExitPresses) GroupManagerProxy().ShowPage(kExitGroup, kExitPage);
  BeepOnce();
}

void SonarChartPane::OnKeyZoomIn(uint8_t pressed) {
  if (!pressed) {
    beep_latch = 0;
    return;
  }
  if (EffectiveLevel() >= zoom_max_) {
    BeepOnce();
    return;
  }
  beep_latch = 0;
  // The split zoom pane shows a stored level 0 as 1. Raising it first makes one key press go to 2,
  // instead of to 1 with no visible change.
  if (id == kSplitZoomPane && view_.zoomLevel == 0) view_.zoomLevel = 1;
  ++view_.zoomLevel;
  BindChartImages();
  SaveView();
  Invalidate();
}

void SonarChartPane::OnKeyZoomOut(uint8_t pressed) {
  if (!pressed) {
    beep_latch = 0;
    return;
  }
  const int16_t level = EffectiveLevel();
  // The split zoom pane stops at 1 because its zoomed half never shows less. In each allowed case
  // the stored level is at least 1, so the unsigned decrement cannot wrap.
  const bool allowed = !ZoneAdjusting() && ((id != kSplitZoomPane && level >= 1) || level >= 2);
  if (!allowed) {
    BeepOnce();
    return;
  }
  --view_.zoomLevel;
  beep_latch = 0;
  BindChartImages();
  SaveView();
  Invalidate();
}

// Common path of UP and DOWN. A visible cursor moves first and pushes the zoom window once it
// reaches an edge; without a cursor the window moves directly, provided the chart is zoomed.
// Holding the key speeds it up, and releasing it restores the slowest step.
void SonarChartPane::MoveKey(uint8_t pressed, bool up) {
  exit_count_ = 0;
  // A pane of fewer than two chart rows has no window to move.
  if (!chart_ready_ || chart_height_ < 2) {
    if (pressed) BeepOnce();
    else beep_latch = 0;
    return;
  }
  if (!pressed) {
    beep_latch = 0;
    acceleration_ = kStartAcceleration;
    if (up) {
      SaveView();
      Invalidate();
    }
    return;
  }
  const int32_t n = acceleration_ / 4;
  const int32_t last_row = chart_height_ - 1;
  if (view_.cursorShown) {
    const int32_t row = view_.cursorRow;
    if (up) {
      if (row < 1) {
        ShiftZoomWindowUp(n);
      } else if (row - n < 0) {
        // The cursor uses up the rows it has left and the window takes the rest: at row 3 with a
        // step of 5, the window shifts by 2 and the cursor stops at 0.
        ShiftZoomWindowUp(n - row);
        view_.cursorRow = 0;
      } else {
        view_.cursorRow = static_cast<uint16_t>(row - n);
      }
    } else {
      if (row >= last_row) {
        ShiftZoomWindowDown(n);
      } else if (row + n > last_row) {
        // Mirrors the upper edge: with 200 rows, row 197 and a step of 5, the window shifts by 3
        // and the cursor stops at 199.
        ShiftZoomWindowDown(row + n - last_row);
        view_.cursorRow = static_cast<uint16_t>(last_row);
      } else {
        view_.cursorRow = static_cast<uint16_t>(row + n);
      }
    }
  } else if (EffectiveLevel() > 0) {
    if (up) ShiftZoomWindowUp(n);
    else ShiftZoomWindowDown(n);
  } else {
    BeepOnce();
  }
  SaveView();
  Invalidate();
  // Grows by one per key event, so the first four move one row each and the fifth, at 8, moves
  // two.
  if (acceleration_ < kMostAcceleration) ++acceleration_;
}

// Manual shifting and the automatic range exclude each other. A refused shift also drops the key
// speed, and the user is asked about switching the range off just when the chart is zoomed;
// otherwise the key beeps.
bool SonarChartPane::ShiftAllowed() {
  if (!chart_.autoRange) return true;
  acceleration_ = kStartAcceleration;
  if (EffectiveLevel() > 0 && !ZoneAdjusting()) AskAutoRange();
  else BeepOnce();
  return false;
}

// The answer arrives later in OnDialogResult. The shift that raised the question is dropped, so
// after "Yes" the key has to be pressed again.
void SonarChartPane::AskAutoRange() {
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kQuestionTitleText.Text(lang), kAutoRangeQuestion.Text(lang),
                         kQuestionIcon, 0, 1, kNoButton, MenuText(kMenuTextYes).Text(lang),
                         MenuText(kMenuTextNo).Text(lang), none, none, 0);
}

// Moves the window of the shown level towards the surface and keeps the windows of all levels
// nested, so that zooming in or out stays within the same depths.
void SonarChartPane::ShiftZoomWindowUp(int32_t n) {
  if (!ShiftAllowed()) return;
  const int32_t z = EffectiveLevel();
  uint16_t* first = view_.firstRow;
  if (first[z] <= 0) {
    BeepOnce();
    return;
  }
  const uint16_t level0 = first[0];
  beep_latch = 0;
  first[z] = static_cast<uint16_t>(std::max<int32_t>(0, first[z] - n));
  // A coarser window may not start below the shown one. Its limit is the new first row scaled
  // down: row 100 at level 2 is row 50 at level 1.
  for (int32_t k = 0; k < z; ++k) first[k] = std::min<uint16_t>(first[k], static_cast<uint16_t>(first[z] >> (z - k)));
  const int32_t height = chart_height_;
  for (int32_t j = z + 1; j <= zoom_max_; ++j) {
    // A finer window may not reach below the shown one. With H = 200 and first row 50 at level 1,
    // level 2 must end by row 500, so a first row of 350 becomes 300.
    const int32_t bottom_j = (first[z] + height) << (j - z);
    if (first[j] + height > bottom_j) first[j] = static_cast<uint16_t>(bottom_j - height);
  }
  MoveViews(z, level0);
}

// Counterpart of the upward shift with the limits swapped: coarser windows are pulled down by
// their bottom edge, finer ones by their top edge.
void SonarChartPane::ShiftZoomWindowDown(int32_t n) {
  if (!ShiftAllowed()) return;
  const int32_t z = EffectiveLevel();
  uint16_t* first = view_.firstRow;
  const int32_t last = LastFirstRow(z);
  if (first[z] >= last) {
    BeepOnce();
    return;
  }
  const uint16_t level0 = first[0];
  beep_latch = 0;
  first[z] = static_cast<uint16_t>(std::min<int32_t>(first[z] + n, last));
  const int32_t height = chart_height_;
  for (int32_t k = 0; k < z; ++k) {
    // With H = 200 and first row 300 at level 2, the shown bottom is row 250 at level 1, so a
    // level 1 window starting at 0 moves to 50.
    const int32_t bottom_k = (first[z] + height) >> (z - k);
    if (first[k] + height < bottom_k) first[k] = static_cast<uint16_t>(bottom_k - height);
  }
  for (int32_t j = z + 1; j <= zoom_max_; ++j) {
    first[j] = std::max<uint16_t>(first[j], static_cast<uint16_t>(first[z] << (j - z)));
  }
  MoveViews(z, level0);
}

// Needs the level 0 row from before the shift, so callers save it before changing any first row.
// Both halves of the split frequency pane show the same level and therefore move together.
void SonarChartPane::MoveViews(int32_t z, uint16_t level0_before) {
  const int16_t row = static_cast<int16_t>(view_.firstRow[z] - kTopMargin);
  MoveChartView(0, row);
  if (id == kSplitFrequencyPane) MoveChartView(1, row);
  // The split zoom pane's right half shows level 0, which follows the
  // zoomed window.
  if (id == kSplitZoomPane && view_.firstRow[0] != level0_before) {
    MoveChartView(1, static_cast<int16_t>(view_.firstRow[0] - kTopMargin));
  }
}

void SonarChartPane::OnDialogResult(uint16_t button) {
  if (button != kYesButton) return;
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = static_cast<uint16_t>(preset_);
  SonarFeatures features;
  // Both records are read afresh and written back whole, so settings other than the ones cleared
  // here keep their current values.
  sonar.GetFeatures(preset, &features);
  if (features.bytes[2]) {
    features.bytes[2] = 0;
    features.bytes[3] = 0;
    sonar.SetFeatures(preset, features);
    DataStorage::MarkItemChanged(&kFeaturesItem, preset);
    features_ = features;
  }
  SonarChartSettings chart;
  sonar.GetChartSettings(preset, &chart);
  chart.autoRange = 0;
  sonar.SetChartSettings(preset, chart);
  DataStorage::MarkItemChanged(&kChartItem, preset);
  // The pane's own copy must follow, since ShiftAllowed tests it on the next key.
  chart_ = chart;
  GroupManagerProxy().Redraw();
}

void SonarChartPane::TrackBottomInZoom(int16_t zoom) {
  DataValue value;
  // The depth is multiplied by the unit factor below because top_ and span_ are in display units.
  GetSourceValue(value, kOwnDepth);
  // The margins need a view of at least two rows and a span to map onto.
  if (!chart_ready_ || !value.valid || chart_height_ < 2 || !(span_ > 0.0f)) return;
  // Position of the bottom within the depth range, 0 at the top and 1 at the lower end; a bottom
  // outside the range falls outside 0 to 1 and is caught by the clamp.
  const double rel = (value.value * depth_factor_ - top_) / span_;
  const int32_t height = chart_height_;
  const int32_t margin = height * kBottomMarginPercent / 100;
  const uint16_t level0 = view_.firstRow[0];
  for (int32_t z = zoom_max_; z >= 0; --z) {
    const int32_t rows = height << z;
    // Places the bottom 20 percent above the lower edge. With H = 200, level 1 and a position of
    // 0.75, row 300 plus a margin of 40 minus 200 gives first row 140.
    const int32_t target = std::clamp(RoundDoubleToInt(rows * rel) + margin - height, 0, LastFirstRow(z));
    const int32_t first = view_.firstRow[z];
    // The window moves just far enough to bring the target back to the edge of the dead band: for
    // target 140, a first row of 100 becomes 130, while 135 stays. Small depth changes thus do not
    // shake the chart.
    if (target < first - kTrackDeadBand) view_.firstRow[z] = static_cast<uint16_t>(target + kTrackDeadBand);
    else if (target > first + kTrackDeadBand) view_.firstRow[z] = static_cast<uint16_t>(target - kTrackDeadBand);
  }
  // All levels were updated above, so a later zoom change finds its window already following the
  // bottom; the images are moved for the given level.
  MoveViews(zoom, level0);
  SaveView();
}

RefPtr<Window> MakeSonarChartPane(const PageArguments& arguments) { return MakeRef<SonarChartPane>(arguments); }
