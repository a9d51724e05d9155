/*
 * Prepares what the flasher's ring is drawn from and ties the pane to the menu, the keys and the
 * data boxes. Populate derives the geometry from the pane's size: radii, circle tables, ring map
 * and centre font. OnActivate reads the settings of the active preset and works out the depth
 * scale and title; the depth range event runs it again. Becoming active publishes boxes_ as the
 * current overlay list, which the destructor withdraws. Chart depths and the keel offset are held
 * in feet, while top_, bottom_ and span_ are in display units.
 */
#include "sonar/flasher_pane.h"

#include <algorithm>
#include <cstddef>

#include "foundation/unit_conversions.h"
#include "graphics/display_api.h"
#include "graphics/text_api.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/data/sonar_layout_record.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "text/sonar_layout_texts.h"
#include "text/sonar_pane_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"

namespace {

using V = SonarValue;

constexpr SonarRecordField kFlasherFields[] = {
    {"spare", V::F32, V::F32, offsetof(FlasherSettings, spare), 0, 0, 0, 0},
    {"ring layout", V::I16, V::I32, offsetof(FlasherSettings, ring_layout), 0, 0, 0, 0},
};

// Sonar chart update, blink phase, depth range changed.
constexpr uint32_t kFlasherEvents[] = {3, 1, 8};
// Must stay equal to DepthRangePage::kRangeChangedEvent and stay listed in kFlasherEvents, or a
// new range would not reload the scale.
constexpr uint32_t kDepthRangeChangedEvent = 8;

constexpr int32_t kLabelFont = 19;
constexpr int32_t kCentreFont = 26;
constexpr int32_t kTitleFont = 10;
constexpr int32_t kTitleImageList = 0;
constexpr int32_t kTitleImage = 239;

// The MENU entries {group 4, id} and their priorities.
struct MenuRow {
  uint32_t id;
  int16_t priority;
};
constexpr MenuRow kMenuRows[] = {
    {1007, 200},  // Sensitivity
    {1008, 201},  // Auto Sensitivity
    {1009, 202},  // Grayline
    {1010, 203},  // Depth Range
    {1011, 204},  // Auto Depth Range
    {1012, 205},  // Upper And Lower Limits
    {1013, 206},  // Stop Chart
    {1014, 207},  // Chart Speed
    {11, 209},    // Overlay Data
    {1004, 212},  // Sonar Features
    {25, 213},    // NMEA 2000 (only with an NMEA 2000 level)
    {1020, 215},  // Ping Speed
};
constexpr uint32_t kNmea2000MenuRow = 25;

// Key repeat {key code, period ms}: LEFT, RIGHT, UP, DOWN, ZOUT, ZIN.
struct RepeatRow {
  uint32_t key_code;
  uint32_t period_ms;
};
constexpr RepeatRow kRepeats[] = {{2, 200}, {3, 200}, {0, 20}, {1, 20}, {9, 200}, {10, 200}};

int32_t TextWidth(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.width;
}

}  // namespace

const SonarRecordLayout kFlasherSettingsLayout = {"flasher", kFlasherSettingsItem, 0, kFlasherFields, 1,
                                                  sizeof(FlasherSettings)};

FlasherPane::FlasherPane(const PageArguments& a)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  event_ids = kFlasherEvents;
  event_count = static_cast<int16_t>(std::size(kFlasherEvents));
  level_index_ = SonarLayoutFlag(LoadSonarLayoutRecord()) ? 2 : 1;
}

FlasherPane::~FlasherPane() {
  // The global list points into this object, so it must not outlive it. The test leaves the list
  // alone when another pane has already set its own.
  if (CurrentOverlayList() == &boxes_) SetCurrentOverlayList(nullptr);
}

void FlasherPane::LoadSettings(const MailboxAddress&, FlasherSettings* out) {
  *out = FlasherSettings();
  // out already holds the defaults, so a record that cannot be loaded leaves 60.0 and layout 0 in
  // place.
  if (!LoadSonarRecord(kFlasherSettingsLayout, 0, out)) DataStorage::MarkItemChanged(&kFlasherSettingsItem, 0);
}

int32_t FlasherPane::LabelRadius(int32_t characters) const {
  return label_radii_[std::clamp(characters, 1, 4) - 1];
}

void FlasherPane::Populate() {
  int32_t list = kTitleImageList;
  int32_t image = kTitleImage;
  uint32_t image_size = 0;
  // Without an image the width is 0 and MakeTitle gives the title the whole pane width.
  image_width_ = GetImageSize(&list, &image, &image_size) == 0 ? static_cast<int16_t>(SizeWidth(image_size)) : 0;
  // The smaller half-side decides, so the ring fits both ways: a 400 x 300 pane gives R = 130 and
  // r = 97. A tiny pane can make these zero or negative, which the ring map step and DialFits()
  // check for.
  outer_ = std::min(w / 2 - 20, h / 2 - 20);
  inner_ = 3 * outer_ / 4;
  const int32_t zero_width = TextWidth(kLabelFont, String("0"));
  String digits;
  for (int32_t i = 0; i < 4; ++i) {
    digits += '0';
    TextSize size;
    int32_t font = kLabelFont;
    MeasureText(&font, digits, &size);
    // Pulls the label's centre inwards by half its larger side, the width being padded by one and
    // a half zeros. With r = 97, two digits 16 wide and 14 high and a zero of 8, that is 87 - 28 /
    // 2 = 73.
    label_radii_[i] = (inner_ - 10) - std::max<int32_t>(size.width + (3 * zero_width) / 2, size.height) / 2;
  }
  LoadBoxes();
  const int32_t radii[7] = {inner_,          outer_,         inner_ - 10,   label_radii_[0],
                            label_radii_[1], label_radii_[2], label_radii_[3]};
  for (int32_t i = 0; i < 7; ++i) quarters_[i] = MakeFlasherQuarter(radii[i]);
  int32_t font = kCentreFont;
  String fitted;
  TextSize size;
  FitText(&font, String("00.0"), 3 * inner_ / 2 - 4, std::max(inner_, 1), &centre_font_, &fitted, &size);
  digit_height_ = size.height;
  // Dropped first, so that a pane too small or a failed allocation leaves no map and a count of 0
  // rather than those of an earlier size.
  ring_map_ = RefPtr<uint8_t>();
  ring_map_bytes_ = 0;
  if (outer_ >= 1) {
    ring_map_ = MakeRefArray<uint8_t>(static_cast<uint32_t>(outer_ * outer_));
    if (ring_map_) ring_map_bytes_ = BuildFlasherRingMap(ring_map_.get(), outer_, inner_);
  }
}

void FlasherPane::LoadBoxes() {
  uint32_t group = 0;
  uint32_t page = 0;
  DataStorage::GetCurrentGroup(&group);
  DataStorage::GetGroupCurrentPage(&group, &page);
  // The boxes belong to the current group and page as well as to this pane's id, so OnActivate
  // loads them again after Populate did.
  LoadOverlayLayout(&boxes_, OverlayInstanceFor(group, page, id));
  if (port) overlay_.Setup(static_cast<int>(language), *port);
}

void FlasherPane::OnActivate() {
  Sonar& sonar = Sonar::Instance();
  // Must come first: the features and chart settings below are fetched for this preset.
  sonar.GetActivePreset(&preset_);
  level_index_ = SonarLayoutFlag(LoadSonarLayoutRecord()) ? 2 : 1;
  // Set both ways, so that opening the single pane also withdraws a dual request left by pane
  // 1006.
  sonar.SetDualWanted(id == kDualPane ? 1 : 0);
  LoadUnitSettings(&units_);
  depth_factor_ = UnitFactor(UnitQuantity::kDepth, units_);
  LoadBoxes();
  const uint16_t preset = static_cast<uint16_t>(preset_);
  sonar.GetFeatures(preset, &features_);
  sonar.GetChartSettings(preset, &chart_);
  chart_running_ = chart_.running;
  LoadSettings(owner, &settings_);
  // The ring has palettes of its own; the custom ones are the sonar's.
  PaletteSource custom1;
  PaletteSource custom2[3];
  sonar.GetCustomPalette1(&custom1);
  sonar.GetCustomPalette2(custom2);
  palettes_.ApplyCustomPalette1(custom1);
  palettes_.ApplyCustomPalette2(custom2);
  {
    // The lock covers just the read of the live keel offset and ends with this block, before the
    // text work and the further Sonar calls.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    keel_ = EventGenerator::Instance().Live().KeelOffset();
  }
  const float f = static_cast<float>(depth_factor_);
  keel_suffix_ = String();
  // A negative number brings its own minus sign, so only this case adds a sign. An offset of 0
  // leaves the suffix empty.
  if (keel_ > 0.0f) keel_suffix_ = String(" (K+") + String(keel_ * f, 1) + String(")");
  if (keel_ < 0.0f) keel_suffix_ = String(" (K") + String(keel_ * f, 1) + String(")");
  // The keel offset shifts both ends alike and leaves the span as it was: a range of 0 to 60 with
  // keel 2 and factor 1 runs from 2 to 62, span 60.
  top_ = (chart_.upper + keel_) * f;
  bottom_ = (static_cast<float>(ChartSpanToRange(chart_.upper, chart_.lower)) + keel_) * f;
  span_ = bottom_ - top_;
  simulator_on_ = 0;
  if (chart_running_) {
    int32_t chart = 0;
    uint8_t position = 0;
    sonar.GetSimulatorSettings(&simulator_on_, &chart, &position);
  }
  // Comes last because the title is built from chart_running_, keel_suffix_ and simulator_on_.
  MakeTitle();
}

void FlasherPane::MakeTitle() {
  const int lang = static_cast<int>(language);
  if (!chart_running_) {
    title = kFlasherStoppedTitle.Text(lang);
  } else {
    title = kFlasherTitle.Text(lang) + keel_suffix_;
    if (simulator_on_) title += String(" - [") + kSimulatorModeText.Text(lang) + String("]");
  }
  int32_t limit = w - image_width_;
  if (TextWidth(kTitleFont, title) <= limit) return;
  // Room for the dots is set aside before characters are cut from the end. A limit of 280 with
  // dots 12 wide leaves 268 for the text; the length test ends the loop even when the limit is
  // negative.
  limit -= TextWidth(kTitleFont, String("... "));
  while (title.Length() > 0 && TextWidth(kTitleFont, title) > limit) title.Erase(title.Length() - 1, title.Length() - 1);
  title += String("...");
}

void FlasherPane::OnDeviceDatabaseNotice(uint32_t event) {
  if (event == kDepthRangeChangedEvent) OnActivate();
}

void FlasherPane::OnBecomeActive() {
  // The pane's rectangle is filled in before the list is published, so whoever reads the current
  // list finds this pane's place in it.
  boxes_.pane = Rect{x, y, right, bottom};
  SetCurrentOverlayList(&boxes_);
  const bool bus = GetProductN2kLevel() != 0;
  for (const MenuRow& row : kMenuRows) {
    if (row.id == kNmea2000MenuRow && !bus) continue;
    const uint32_t key[2] = {4, row.id};
    MenuServerProxy(owner).RegisterWindow(key, row.priority);
  }
}

void FlasherPane::PostSelfRequests() {
  for (const RepeatRow& row : kRepeats) GroupManagerProxy().SendToWindow(PageKey(), row.key_code, 1, row.period_ms);
}

void FlasherPane::AdjustSensitivity(uint8_t pressed, int16_t step) {
  // Key releases also arrive here and are ignored, so pressing and letting go changes the level
  // once.
  if (!pressed) return;
  uint8_t limited = 0;
  Sonar::Instance().AdjustSensitivity(&level_index_, 0, step, &limited);
  if (limited) Beep();
}

RefPtr<Window> MakeFlasherPane(const PageArguments& arguments) { return MakeRef<FlasherPane>(arguments); }
