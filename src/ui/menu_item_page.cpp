/*
 * Runs one menu row from a constant catalogue that maps item ids to texts and member-function
 * pointers. Populate copies the record of the window's id into the row, and drawing and key
 * handling then work from that copy. Keys go through Act, which refuses greyed rows and otherwise
 * calls the row's action. Actions open pages or menus, show a dialog whose answer returns through
 * OnDialogResult, or change a setting. Check marks and greying are read back from the services
 * when the row is activated or a settings event arrives.
 */
#include "ui/menu_item_page.h"

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/callout.h"
#include "graphics/text_draw.h"
#include "pages/tests_server.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data_settings.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane_records.h"
#include "text/menu_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"
#include "ui/reset_options.h"
#include "ui/resize_mode.h"

namespace {

constexpr uint32_t kEventSettingsUpdated = 42;
constexpr uint32_t kEventZoomChord = 25;
// One-element lists that the constructor assigns to event_ids, matching its event_count of 1.
constexpr uint32_t kEvents42[1] = {kEventSettingsUpdated};
constexpr uint32_t kEvents25[1] = {kEventZoomChord};
constexpr uint32_t kTransducerTypeItem = 1018;
constexpr uint32_t kRefusedItem = 2066;
constexpr uint32_t kZoomChordItem = 2055;
constexpr int32_t kRowFont = 12;
constexpr uint32_t kCheckBoxFont = 12;
constexpr uint32_t kGreyedFlag = 0x20;
constexpr int32_t kTextColour = 7;

// Item numbers of stored settings. They are named constants because MarkItemChanged is given their
// address.
constexpr uint32_t kPopupHelpItem = 44;
constexpr uint32_t kFeaturesItem = 5;
constexpr uint32_t kNoise200Item = 6;
constexpr uint32_t kChartItem = 7;
constexpr uint32_t kNoise50Item = 71;

constexpr uint32_t kInfoIcon = 70;
constexpr uint32_t kQuestionIcon = 72;
// Button numbers as ConfirmResetOptions receives them; they follow the order in which the texts
// are passed to the box.
constexpr uint16_t kYes = 1;
constexpr uint16_t kNoButton = 2;
constexpr char kBuildText[] = "Build: PC-Win32";

// The row counts named items only and is not the item id, since empty slots take no text row: id 8
// uses row 7, and id 1000 uses row 16. Name and help share the same row number.
constexpr const LocalizedText* Name(int row) { return &kMenuTexts[kMenuTextItemNames + row]; }
constexpr const LocalizedText* Help(int row) { return &kMenuTexts[kMenuTextItemHelps + row]; }

using P = MenuItemPage;

// The last three operations default to null, so a catalogue line lists them only as far as the
// last one it needs and passes nullptr for gaps.
constexpr MenuItem Item(int row, uint32_t kind, MenuItemAction action, MenuItemConfirmed confirmed = nullptr,
                        MenuItemTest greyed = nullptr, MenuItemTest checked = nullptr) {
  return MenuItem{Name(row), Help(row), kind, 0, action, confirmed, greyed, checked};
}

// Holds an id's place in the tables so that the index stays equal to the id. Its null name is what
// FindMenuItem tests.
constexpr MenuItem kEmpty{};

// Ids 0..26; the text rows follow the ids of the named items.
const MenuItem kGeneralItems[27] = {
    Item(0, kMenuItemPage, nullptr),
    Item(1, kMenuItemPage, &P::SoftwareInformation),
    Item(2, kMenuItemPage, &P::OpenPageAction<5>),
    Item(3, kMenuItemPage, &P::OpenPageAction<6>),
    Item(4, kMenuItemCommand, &P::AskResetOptions, &P::ConfirmResetOptions),
    Item(5, kMenuItemSubmenu, &P::PushMenuAction<2>),
    Item(6, kMenuItemCheckBox, &P::TogglePopupHelp, nullptr, nullptr, &P::PopupHelpOn),
    kEmpty,
    Item(7, kMenuItemPage, &P::OpenPageAction<12>),
    kEmpty,
    kEmpty,
    Item(8, kMenuItemPage, &P::OpenPageAction<22>, nullptr, &P::NeverGreyed),
    Item(9, kMenuItemPage, &P::StartResize),
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    Item(10, kMenuItemPage, &P::Customize, nullptr, &P::NothingSelectable),
    kEmpty,
    kEmpty,
    kEmpty,
    Item(11, kMenuItemSubmenu, &P::PushMenuAction<13>),
    Item(12, kMenuItemPage, &P::CloseMenusAndOpenPage<46>),
    Item(13, kMenuItemPage, &P::CloseMenusAndOpenPage<47>),
    Item(14, kMenuItemPage, &P::CloseMenusAndOpenPage<49>),
    Item(15, kMenuItemSubmenu, &P::PushMenuAction<14>),
    kEmpty,
};

// Ids 1000..1023.
const MenuItem kSonarItems[24] = {
    Item(16, kMenuItemCheckBox, &P::ToggleSimulator, nullptr, nullptr, &P::SimulatorOn),
    Item(17, kMenuItemPage, &P::CloseMenusAndOpenPage<1008>),
    Item(18, kMenuItemPage, &P::CloseMenusAndOpenPage<1009>),
    Item(19, kMenuItemCommand, &P::ResetWaterDistanceAction),
    Item(20, kMenuItemPage, &P::OpenPageAction<1001>),
    Item(21, kMenuItemPage, &P::OpenPageAction<1002>),
    Item(22, kMenuItemCommand, &P::DepthCursor),
    Item(23, kMenuItemPage, &P::CloseMenusAndOpenPage<1003>),
    Item(24, kMenuItemCheckBox, &P::ToggleAutoSensitivity, nullptr, nullptr, &P::AutoSensitivityOn),
    Item(25, kMenuItemPage, &P::CloseMenusAndOpenPage<1004>),
    Item(26, kMenuItemPage, &P::CloseMenusAndOpenPage<1005>),
    Item(27, kMenuItemCheckBox, &P::ToggleAutoRange, nullptr, nullptr, &P::AutoRangeOn),
    Item(28, kMenuItemPage, &P::OpenPageAction<1007>),
    Item(29, kMenuItemCheckBox, &P::ToggleStopChart, nullptr, nullptr, &P::ChartStopped),
    Item(30, kMenuItemPage, &P::CloseMenusAndOpenPage<1006>),
    kEmpty,
    Item(31, kMenuItemPage, &P::OpenPageAction<1000>),
    Item(32, kMenuItemPage, &P::OpenPageAction<1010>),
    Item(33, kMenuItemPage, &P::OpenPageAction<1016>),
    Item(34, kMenuItemSubmenu, &P::PushMenuAction<6>),
    Item(35, kMenuItemPage, &P::CloseMenusAndOpenPage<1018>),
    kEmpty,
    kEmpty,
    Item(36, kMenuItemPage, &P::OpenPageAction<1020>),
};

// The preset stays 0 if the sonar leaves the output untouched.
uint32_t ActivePreset() {
  uint32_t preset = 0;
  Sonar::Instance().GetActivePreset(&preset);
  return preset;
}

}  // namespace

// The sonar table is indexed from 1000, so id 1018 is its entry 18. Id 7 hits an empty slot and id
// 27 lies outside both ranges; both give null, so callers must test the result.
const MenuItem* FindMenuItem(uint32_t id) {
  const MenuItem* item = nullptr;
  if (id < 27) item = &kGeneralItems[id];
  if (id >= 1000 && id < 1024) item = &kSonarItems[id - 1000];
  return item && item->name ? item : nullptr;
}

RefPtr<Window> MakeMenuItemPage(const PageArguments& arguments) { return MakeRef<MenuItemPage>(arguments); }

// The base window gets the place and the shared drawing objects from the arguments; the catalogue
// is not read until Populate.
MenuItemPage::MenuItemPage(const PageArguments& a)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  drawn_active_ = 1;
  // Opening a menu ends resize mode.
  resizeMode = 0;
  event_count = 1;
  event_ids = kEvents42;
  // Choosing a transducer type needs at least two sonar frequencies, so with fewer the row is made
  // unavailable.
  if (id == kTransducerTypeItem && GetProductSonarFrequencies() < 2) available = 0;
  if (id == kRefusedItem) available = 0;
  // This row listens for event 25 in place of 42, so a settings update does not refresh its
  // states.
  if (id == kZoomChordItem) event_ids = kEvents25;
}

// ---- events ----

void MenuItemPage::Populate() {
  // An id without a record leaves the defaults: no name, no action and the command kind.
  const MenuItem* item = FindMenuItem(id);
  if (item) {
    const int lang = static_cast<int>(language);
    name_ = item->name->Text(lang);
    kind_ = item->kind;
    help_ = item->help->Text(lang);
    action_ = item->action;
    confirmed_ = item->confirmed;
    greyed_test_ = item->greyed;
    checked_test_ = item->checked;
    // The test pointers are members of this class and must be called on this row; without a test
    // the row is never greyed.
    greyed_ = greyed_test_ ? (this->*greyed_test_)() : 0;
    // The box needs a port to draw on, so a row without one keeps no box and goes without a check
    // mark. The box is inset 3 pixels on each side: a row 200 wide gets a box 194 wide, packed
    // with the height in the high half.
    if (checked_test_ && port) {
      check_box_ = MakeRef<CheckBox>(Point{static_cast<int16_t>(x + 3), y},
                                     static_cast<uint32_t>(w - 6) | (static_cast<uint32_t>(h) << 16), *port);
      if (check_box_) {
        check_box_->SetFont(kCheckBoxFont);
        check_box_->SetCaption(name_);
        check_box_->is_checked = (this->*checked_test_)();
      }
    }
    // Added after the lookup, so Name() returns the text with the dots, while the catalogue text
    // stays as it is.
    if (kind_ == kMenuItemPage) name_ += String("...");
  }
  active = 0;
}

// Asks the services again rather than trusting the row's last values, because a setting can change
// elsewhere while the menu is open.
void MenuItemPage::ReadStates() {
  if (greyed_test_) greyed_ = (this->*greyed_test_)();
  if (check_box_ && checked_test_) check_box_->is_checked = (this->*checked_test_)();
}

void MenuItemPage::OnActivate() { ReadStates(); }

// Other events are ignored.
void MenuItemPage::OnDeviceDatabaseNotice(uint32_t event) {
  if (event == kEventSettingsUpdated) ReadStates();
}

// ---- keys ----

void MenuItemPage::Act(uint32_t key_code) {
  // The greyed state is the one read last by Populate or ReadStates; it is not tested again at the
  // key press.
  if (greyed_) {
    BeepOnce();
    return;
  }
  // The box handles the key first. The toggle actions work out the new value from the stored
  // setting and not from the box, so the setting decides what the next ReadStates shows.
  if (check_box_) check_box_->OnKeyEnter(0);
  // The action gets the key code, though the catalogue's operations do not use it, so LEFT does
  // the same as ENT. A row without an action, such as id 0, is only redrawn.
  if (action_) (this->*action_)(key_code);
  Invalidate();
}

// ENT acts on the press; its release clears the beep latch.
void MenuItemPage::OnKeyEnter(uint8_t pressed) {
  if (pressed) Act(kKeyCodeEnterOrRight);
  else beep_latch = 0;
}

void MenuItemPage::OnKeyLeft(uint8_t pressed) {
  if (pressed) Act(kKeyCodeLeft);
  else beep_latch = 0;
}

// RIGHT works the other way round from ENT and LEFT: it acts on the release and clears the latch
// on the press. It passes the same key code as ENT.
void MenuItemPage::OnKeyRight(uint8_t pressed) {
  if (!pressed) Act(kKeyCodeEnterOrRight);
  else beep_latch = 0;
}

void MenuItemPage::ActOnKey(uint8_t pressed, uint32_t key_code) {
  const bool on_release = key_code == kKeyCodeEnterOrRight;
  if ((pressed != 0) != on_release && action_) (this->*action_)(key_code);
}

void MenuItemPage::OnDialogResult(uint16_t button) {
  // Rows that open a box just to inform, such as the software information, have no confirmed
  // operation, so the answer is dropped.
  if (confirmed_) (this->*confirmed_)(button);
}

// ---- drawing ----

void MenuItemPage::Draw() {
  if (!port) return;
  GraphicsPort& out = *port;
  drawn_active_ = active;
  const Rect row{x, y, right, bottom};
  out.SetClipRect(&row);
  // The bar depends on both flags: an active row gets fill 11, a row that is current but not
  // active gets fill 13, and any other row gets no bar.
  if (active || current) out.DrawBox(x, y, right, bottom, active ? kBoxFill11 : kBoxFill13);
  if (check_box_) {
    if (greyed_) check_box_->enabled = 0;
    check_box_->focused = current;
    check_box_->Draw(active);
  } else {
    uint32_t flags = kTextCapTop;
    // The alternative colour marks a current row that is not active, in step with the two fills
    // above.
    if (current) flags |= active ? kTextFlagColours : kTextFlagColours | kTextAltColour;
    if (greyed_) flags |= kGreyedFlag;
    out.DrawText(x + 21, y + 3, name_, flags);
  }
  if (kind_ == kMenuItemSubmenu) {
    // Three arrow images match the row's look: plain when the row is not current, otherwise one
    // for active and one for inactive.
    const int32_t image = !current ? kImageArrowRight : active ? kImageArrowRightActive : kImageArrowRightInactive;
    out.DrawImage(right - 10, (y + bottom) / 2 - 5, image, false, false);
  }
  if (greyed_) out.SetColour(kSlotText, kTextColour);
  if (help_shown && !help_.IsEmpty()) {
    // Both corners are packed with x in the low half, here 0, and y in the high half. A row from y
    // 50 to 75 passes 3276800 and 4915200.
    DrawTextBox(out, help_, static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16,
                static_cast<uint32_t>(static_cast<uint16_t>(bottom)) << 16, kRowFont);
  }
}

// ---- actions ----

void MenuItemPage::OpenPage(uint32_t page) {
  // Group 1 holds the pages that menu rows open. The request is one-way mail, so the page may not
  // exist yet when this returns.
  const uint32_t key[2] = {1, page};
  GroupManagerProxy().OpenPopup(key);
}

void MenuItemPage::CloseAllMenus() { MenuServerProxy(owner).CloseAll(); }

void MenuItemPage::SoftwareInformation(uint32_t) {
  String product;
  String build_date;
  uint32_t first = 0, second = 0;
  uint16_t version[3] = {0, 0, 0};
  // The call fills five outputs, but only the product name and the version numbers go into the
  // text.
  Tests::Instance().GetSoftwareVersion(&product, &first, &second, version, &build_date);
  const int lang = static_cast<int>(language);
  String text = product;
  text += '\n';
  text += MenuText(kMenuTextVersion).Text(lang);
  text += ' ';
  // Puts a dot before each number except the first, so {2, 5, 14} reads "2.5.14".
  for (int i = 0; i < 3; ++i) {
    if (i > 0) text += '.';
    text.AppendInt(version[i]);
  }
  text += '\n';
  text += String(kBuildText);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), MenuText(kMenuTextSoftwareInformation).Text(lang), text, kInfoIcon, 0,
                         1, 0, none, none, none, none, 0);
}

// Only asks. The row's confirmed operation, ConfirmResetOptions, does the work once the box
// reports its button.
void MenuItemPage::AskResetOptions(uint32_t) {
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), MenuText(kMenuTextWarning).Text(lang),
                         MenuText(kMenuTextResetQuestion).Text(lang), kQuestionIcon, 0, 1, kNoButton,
                         MenuText(kMenuTextYes).Text(lang), MenuText(kMenuTextNo).Text(lang), none, none, 0);
}

void MenuItemPage::ConfirmResetOptions(uint16_t button) {
  // Any answer other than button 1 leaves the options as they are.
  if (button == kYes) ResetOptions(owner);
}

void MenuItemPage::TogglePopupHelp(uint32_t) {
  // The new value is the opposite of what GroupManager holds now. It travels by one-way mail, so
  // PopupHelpOn may still give the old value just after this.
  GroupManagerProxy().SetPopupHelp(PopupHelpOn() ? 0 : 1);
  DataStorage::MarkItemChanged(&kPopupHelpItem, 0);
}

bool MenuItemPage::PopupHelpOn() { return GroupManager::Running().PopupHelp() != 0; }

void MenuItemPage::StartResize(uint32_t) {
  CloseAllMenus();
  // Set after the menus are told to close, because the constructor of a menu row clears
  // resizeMode.
  resizeMode = 1;
}

void MenuItemPage::Customize(uint32_t) {
  CloseAllMenus();
  GroupManagerProxy().SelectWindow(0, 0);
}

// Greys the customize row when GroupManager counts no window to select.
bool MenuItemPage::NothingSelectable() { return GroupManager::Running().CountSelectable() == 0; }

void MenuItemPage::ToggleSimulator(uint32_t) {
  // Only the on state is inverted; the other two arguments are passed as 0.
  Sonar::Instance().SetSimulatorSettings(SimulatorOn() ? 0 : 1, 0, 0);
  GroupManagerProxy().Redraw();
}

bool MenuItemPage::SimulatorOn() {
  uint8_t on = 0, simulate_position = 0;
  int32_t chart = 0;
  Sonar::Instance().GetSimulatorSettings(&on, &chart, &simulate_position);
  return on != 0;
}

void MenuItemPage::ResetWaterDistanceAction(uint32_t) {
  CloseAllMenus();
  ResetWaterDistance();
}

// The cursor of the sonar chart whose number the live data keeps.
void MenuItemPage::DepthCursor(uint32_t) {
  EventGenerator& events = EventGenerator::Instance();
  uint32_t chart = 0;
  {
    // The mutex covers just the read of the chart number and is released before the view settings
    // are loaded and saved.
    MutexGuard guard(events.TheMutex());
    chart = events.Live().ChartOptionsWord();
  }
  SonarChartView view;
  // The whole record is loaded, changed and saved, so the other view settings of that chart keep
  // their values.
  SonarChartRecords::LoadViewSettings(owner, chart, &view);
  view.cursorShown = 1;
  SonarChartRecords::SaveViewSettings(owner, chart, &view);
  GroupManagerProxy().Redraw();
  CloseAllMenus();
}

void MenuItemPage::ToggleAutoSensitivity(uint32_t) {
  Sonar& sonar = Sonar::Instance();
  const uint32_t preset = ActivePreset();
  SonarNoiseSettings high, low;
  sonar.GetNoiseSettings200(static_cast<uint16_t>(preset), &high);
  sonar.GetNoiseSettings50(static_cast<uint16_t>(preset), &low);
  // The 200 settings decide the new state and both records then get it, which brings them back in
  // step: with 200 on and 50 off, both end up off.
  const uint8_t on = high.automatic_sensitivity ? 0 : 1;
  high.automatic_sensitivity = on;
  low.automatic_sensitivity = on;
  sonar.SetNoiseSettings200(static_cast<uint16_t>(preset), high);
  sonar.SetNoiseSettings50(static_cast<uint16_t>(preset), low);
  // The two records are separate stored items, so each is marked for this preset.
  DataStorage::MarkItemChanged(&kNoise200Item, preset);
  DataStorage::MarkItemChanged(&kNoise50Item, preset);
  InvalidateAll();
}

// Reading the 200 settings is enough, since the toggle writes the same value to both records.
bool MenuItemPage::AutoSensitivityOn() {
  SonarNoiseSettings high;
  Sonar::Instance().GetNoiseSettings200(static_cast<uint16_t>(ActivePreset()), &high);
  return high.automatic_sensitivity != 0;
}

void MenuItemPage::ToggleAutoRange(uint32_t) {
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = static_cast<uint16_t>(ActivePreset());
  SonarChartSettings chart;
  sonar.GetChartSettings(preset, &chart);
  chart.autoRange = chart.autoRange ? 0 : 1;
  sonar.SetChartSettings(preset, chart);
  SonarFeatures features;
  sonar.GetFeatures(preset, &features);
  // The feature bytes follow the new range state. Switching on sets byte 0 to 1 if it was 0;
  // switching off clears bytes 2 and 3 if byte 2 was set. In other cases they stay as they are and
  // are neither written nor marked.
  bool changed = false;
  if (chart.autoRange && features.bytes[0] == 0) {
    features.bytes[0] = 1;
    changed = true;
  } else if (!chart.autoRange && features.bytes[2] != 0) {
    features.bytes[2] = 0;
    features.bytes[3] = 0;
    changed = true;
  }
  if (changed) {
    sonar.SetFeatures(preset, features);
    DataStorage::MarkItemChanged(&kFeaturesItem, preset);
  }
  // The chart settings change on every toggle, so their item is marked whether or not the features
  // were touched.
  DataStorage::MarkItemChanged(&kChartItem, preset);
  GroupManagerProxy().Redraw();
}

bool MenuItemPage::AutoRangeOn() {
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(static_cast<uint16_t>(ActivePreset()), &chart);
  return chart.autoRange != 0;
}

void MenuItemPage::ToggleStopChart(uint32_t) {
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = static_cast<uint16_t>(ActivePreset());
  SonarChartSettings chart;
  sonar.GetChartSettings(preset, &chart);
  // The setting stores running while the row shows stopped, so the flag is inverted between them:
  // running 1 becomes 0 here and ChartStopped then reports a check mark.
  chart.running = chart.running ? 0 : 1;
  sonar.SetChartSettings(preset, chart);
  DataStorage::MarkItemChanged(&kChartItem, preset);
  GroupManagerProxy().Redraw();
}

bool MenuItemPage::ChartStopped() {
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(static_cast<uint16_t>(ActivePreset()), &chart);
  return chart.running == 0;
}
