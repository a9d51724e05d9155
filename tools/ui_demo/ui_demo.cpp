// Shows a page without the rest of the firmware's screen: ui_demo [output
// folder]. A demo page is built from its widget table through the page
// factory (from a row this tool adds), opened, and played a scripted key
// sequence through the factory's dispatcher; then an event the page lists is
// raised. The page's "Ask" button then asks a question in a message box,
// whose chosen button the page prints; the answer makes the page show a
// notice that closes itself after 5000 ms of ticks run by hand. The demo
// keeps the popups that the mails push and drops them on their close mails,
// as GroupManager does. Every frame is written as a PNG (ui_demo_NN_step.png)
// and the GroupManager mails each step sent are printed.
//
// The page's "Popup" button opens the demo popup (mail 2); the popup takes
// ENT and EXIT, printing each, and EXIT closes it.
//
// Last, the gauge setup page is opened over the demo page for a depth dial
// (its four pages, and the preview following a change), a depth bar and a
// voltage text box, each closed with EXIT.
//
// ui_demo --data-pages [folder] writes the data overlay pages instead
// (ui_demo_data_pages.cpp).
//
// ui_demo --window [--pane ID] [--popup ID] runs the firmware in the
// emulator window instead and shows the demo page through GroupManager, over
// a blank pane or the pane {0, ID}; over a blank pane it opens the demo
// popup, or with --popup the system's page {1, ID} (e.g. 43, 45: the Device
// Status pages, for no device) (ui_demo_window.cpp).
//
// ui_demo --reprogram <image file> [folder] plays a reprogramming of two bus
// devices on the Software Update page (ui_demo_reprogram.cpp).
//
// ui_demo --test-pages [output folder] shows the pages that nothing in the
// unit opens: the NMEA Test Page {1, 31} with "1234" added three times by
// MENU, then the card-format error popup over it, closed by EXIT; then
// Storage Used (as {1, 902}) and Copying {1, 20} at 2 of 5 (40 %), whose
// EXIT only beeps.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "kernel/mailbox.h"
#include "nmea/data/overlay_box.h"
#include "pages/card_format_error_popup.h"
#include "pages/gauge_setup_page.h"
#include "pages/nmea_test_page.h"
#include "pages/settings/copying_page.h"
#include "pages/settings/storage_used_page.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "services/component_registry.h"
#include "services/event_generator.h"
#include "sonar/sonar_chart_pane_records.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/message_box.h"
#include "ui_demo.h"
#include "ui/page_factory.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/label.h"
#include "widgets/standard_colours.h"

namespace {

// A line of the demo's output, written out at once: in the window mode the
// output is a file that tests read while the program runs.
template <typename... Args>
void Print(const char* format, Args... args) {
  std::printf(format, args...);
  std::fflush(stdout);
}

constexpr uint32_t kDemoEvents[] = {kDisplayOptionsChangedEvent};

const LocalizedText kTitle = {{"Demo Page"}};
const LocalizedText kDepthAlarm = {{"Depth Alarm (ft)"}};
const LocalizedText kAlarmOn = {{"Alarm On"}};
const LocalizedText kShowTemperature = {{"Show Temperature"}};
const LocalizedText kStatus = {{"Waiting for an event"}};
const LocalizedText kDepthHelp = {{"The depth at which the shallow alarm sounds."}};
const LocalizedText kPopupTitle = {{"Demo Popup"}};
const LocalizedText kPopupText = {{"Opened over the page by mail 2"}};
const LocalizedText kAsk = {{"Ask"}};
const LocalizedText kAskHelp = {{"Asks a question in a message box."}};
const LocalizedText kOpenPopup = {{"Popup"}};
const LocalizedText kOpenPopupHelp = {{"Opens the demo popup over the page."}};

enum DemoWidget : int8_t {
  kDepth = 0,
  kAlarm = 1,
  kTemperature = 2,
  kStatusLabel = 3,
  kAskButton = 4,
  kPopupButton = 5
};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
const WidgetDescriptor kDemoTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kTitle, nullptr},
    {kKindDropDown, kDepth, -1, kAlarm, -1, kAskButton, 0, 12, 0, 40, 60, 240, 44, &kDepthAlarm, &kDepthHelp},
    {kKindCheckBox, kAlarm, kDepth, kTemperature, -1, kPopupButton, 0, 12, 0, 40, 130, 240, 24, &kAlarmOn, nullptr},
    {kKindCheckBox, kTemperature, kAlarm, -1, -1, -1, 0, 12, 0, 40, 170, 300, 24, &kShowTemperature, nullptr},
    {kKindLabel, kStatusLabel, -1, -1, -1, -1, 0, 12, 0, 40, 240, 400, 24, &kStatus, nullptr},
    {kKindPushButton, kAskButton, -1, kPopupButton, kDepth, -1, 0, 12, 0, 350, 72, 100, 30, &kAsk, &kAskHelp},
    {kKindPushButton, kPopupButton, kAskButton, -1, kAlarm, -1, 0, 12, 0, 350, 127, 100, 30, &kOpenPopup,
     &kOpenPopupHelp},
};
constexpr int16_t kDemoRecords = sizeof(kDemoTable) / sizeof(kDemoTable[0]);

const WidgetDescriptor kPopupTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kPopupTitle, nullptr},
    {kKindLabel, 0, -1, -1, -1, -1, 0, 12, 0, 20, 50, 320, 24, &kPopupText, nullptr},
};

class DemoPage : public Window {
 public:
  explicit DemoPage(const PageArguments& a)
      : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
    selectable = 1;
    focusable = 1;
    event_ids = kDemoEvents;
    event_count = 1;
  }

  void CreateWidgets() override {
    widgets = slots_;
    navigation = rows_;
    widget_count = kDemoRecords;
    BuildWidgets(kDemoTable);
  }
  void Populate() override {
    if (auto* depth = static_cast<DropDown*>(slots_[kDepth].get())) {
      for (const char* value : {"5", "10", "15", "20", "30"}) depth->AddItem(String(value));
      depth->Select(1);
    }
  }
  void OnControlAction(uint16_t widget) override { Print("  page: OnControlAction(%u)\n", widget); }
  void OnButton(uint16_t widget) override {
    Print("  page: OnButton(%u)\n", widget);
    if (widget == kPopupButton) GroupManagerProxy().OpenPopup(kDemoPopupKey);
    if (widget == kAskButton) Ask();
  }
  // The answer to the question brings the notice.
  void OnDialogResult(uint16_t button) override {
    Print("  page: OnDialogResult(%u)\n", button);
    if (!asking_) return;
    asking_ = false;
    const String none;
    MakeDialog<MessageBox>(RefPtr<Window>(this), String("Note"), String("This box closes itself after five seconds."),
                           70, 5000, 1, 0, none, none, none, none, 0);
  }
  void OnDeviceDatabaseNotice(uint32_t event) override {
    Print("  page: OnDeviceDatabaseNotice(%u)\n", event);
    if (slots_[kStatusLabel]) slots_[kStatusLabel]->SetCaption(String("Display options changed"));
  }

 private:
  // A two-button question: "Yes" (button 1, focused) and "No" (button 2).
  void Ask() {
    asking_ = true;
    const String none;
    MakeDialog<MessageBox>(RefPtr<Window>(this), String("Depth Alarm"), String("Sound the alarm at 15 ft?"), 72, 0,
                           1, 1, String("Yes"), String("No"), none, none, 0);
  }

  bool asking_ = false;
  RefPtr<Widget> slots_[kDemoRecords];
  NavigationRow rows_[kDemoRecords] = {};
};

RefPtr<Window> MakeDemoPage(const PageArguments& arguments) { return MakeRef<DemoPage>(arguments); }

// A centred 360 x 120 popup of a title and a label, whatever place it is
// given.
class DemoPopup : public Window {
 public:
  explicit DemoPopup(const PageArguments& a)
      : Window(a.key, 0, PackSize(360, 120), 1, a.parent, a.mutex, a.port, a.factory, a.language) {}
  void CreateWidgets() override {
    widgets = slots_;
    widget_count = 2;
    BuildWidgets(kPopupTable);
  }
  // ENT is taken and shown; EXIT closes the popup.
  void OnKeyEnter(uint8_t pressed) override {
    if (!pressed) Print("  popup: ENT\n");
  }
  void OnKeyExit(uint8_t pressed) override {
    if (!pressed) Print("  popup: EXIT\n");
    Window::OnKeyExit(pressed);
  }

 private:
  RefPtr<Widget> slots_[2];
};

RefPtr<Window> MakeDemoPopup(const PageArguments& arguments) { return MakeRef<DemoPopup>(arguments); }

std::string Describe(const Mail& mail) {
  std::string text = "mail " + std::to_string(mail.message_id);
  switch (mail.message_id) {
    case kGroupManagerOpenPopup:
    case kGroupManagerClosePopup: {
      const auto& key = static_cast<const PageKeyMail&>(mail);
      return text + " {" + std::to_string(key.group) + ", " + std::to_string(key.id) + "}";
    }
    case kGroupManagerOpenPopupWindow: {
      const auto& push = static_cast<const OpenPopupWindowMail&>(mail);
      return text + " OpenPopupWindow {" + std::to_string(push.group) + ", " + std::to_string(push.id) + "} #" +
             std::to_string(push.window_id.serial);
    }
    case kGroupManagerRequestRedraw:
      return text + " RequestRedraw level " + std::to_string(static_cast<const RequestRedrawMail&>(mail).level);
    case kGroupManagerBeep:
      return text + " Beep";
    case kGroupManagerInvalidateWindow:
      return text + " InvalidateWindow #" +
             std::to_string(static_cast<const InvalidateWindowMail&>(mail).window_id.serial);
    case kGroupManagerSendToWindow: {
      const auto& repeat = static_cast<const SendToWindowMail&>(mail);
      return text + " SendToWindow key " + std::to_string(repeat.key_code) + " every " +
             std::to_string(repeat.period_ms) + " ms";
    }
    default:
      return text;
  }
}

struct Demo {
  std::string folder;
  SurfaceHandle surface;
  Mailbox group_manager;
  CountedPtr<Window> page;
  CountedPtr<Window> popup;  // the pushed box, while it is open
  Mailbox generator;         // EventGenerator's own mailbox: its timers
  int frame = 0;

  void PrintMails() {
    RefPtr<Mail> mail;
    while (group_manager.Take(&mail) == 0 && mail) {
      std::printf("  %s\n", Describe(*mail).c_str());
      if (mail->message_id == kGroupManagerOpenPopupWindow) {
        popup = static_cast<const OpenPopupWindowMail&>(*mail).window;
        SonarLayout::Active().DispatchEvent(&popup, kEventOpen, 0, 0);
      } else if (mail->message_id == kGroupManagerClosePopup && popup) {
        popup = CountedPtr<Window>();  // the last use closes the box
      }
    }
  }

  // EventGenerator's 5 ms ticks for `ms`, its timer mails handled.
  void RunTicks(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) {
      EventGenerator::Instance().OnTick();
      RefPtr<Mail> mail;
      while (generator.Take(&mail) == 0 && mail) EventGenerator::Instance().Dispatch(mail);
    }
    PrintMails();
  }

  bool WriteFrame(const char* step) {
    SonarLayout::Active().DispatchEvent(&page, kEventDrawActive, 0, 0);
    if (popup) SonarLayout::Active().DispatchEvent(&popup, kEventDrawActive, 0, 0);
    char name[64];
    std::snprintf(name, sizeof(name), "ui_demo_%02d_%s.png", frame++, step);
    std::string path = folder + "/" + name;
    std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
    lcd::ExpandFrame(surface->target().pixels(), lcd::BuildPalette(10, 10, true), argb.data(), lcd::kWidth);
    bool written = png_file::Write(path, argb.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth);
    std::printf("  frame %s%s\n", path.c_str(), written ? "" : " (not written)");
    return written;
  }

  // Press and release of one key on the top window, then a frame named
  // `step`.
  bool Key(const char* step, const char* what, uint32_t press_event) {
    std::printf("%s\n", what);
    {
      CountedPtr<Window> top = popup ? popup : page;
      SonarLayout::Active().DispatchEvent(&top, press_event, 0, 0);
      SonarLayout::Active().DispatchEvent(&top, press_event + 1, 0, 0);
    }
    PrintMails();
    return WriteFrame(step);
  }
};

void PrintApplied(Window&, OverlayBox& box) {
  Print("  applied: box at (%d, %d), style kind %u, bezel %u\n", box.x, box.y, box.style.kind, box.style.full_dial);
}

// The gauge setup page over the demo page for one box, opened as the data
// information page opens it; `keys` run before EXIT closes it.
bool ShowGaugeSetup(Demo& demo, const char* name, const OverlayBox& box,
                    const std::vector<std::pair<const char*, uint32_t>>& keys) {
  Print("gauge setup: %s\n", name);
  MakeDialog<GaugeSetupPage>(RefPtr<Window>(demo.page.get()), box, &PrintApplied);
  demo.PrintMails();
  bool ok = static_cast<bool>(demo.popup);
  const std::string opened = std::string("gauge_") + name;
  ok &= demo.WriteFrame(opened.c_str());
  for (const auto& [what, event] : keys) ok &= demo.Key((std::string("gauge_") + name).c_str(), what, event);
  ok &= demo.Key((std::string("gauge_") + name + "_closed").c_str(), "EXIT (the page closes)", kEventExitPress);
  return ok && !demo.popup;
}

bool ShowGaugeSetups(Demo& demo) {
  const DataSourceKey depth{kNullDevice, 10, 0};
  const DataSourceKey voltage{kNullDevice, 9, 0};
  bool ok = ShowGaugeSetup(demo, "dial", OverlayBox(depth, 3, kDialDisplay, 0, 1, 0, 0),
                           {{"DOWN x5 (to Show Bezel)", kEventDownPress},
                            {"", kEventDownPress},
                            {"", kEventDownPress},
                            {"", kEventDownPress},
                            {"", kEventDownPress},
                            {"ENT (Show Bezel off: applied, and the preview follows)", kEventEnterPress},
                            {"UP x4 (to Min & Max Page)", kEventUpPress},
                            {"", kEventUpPress},
                            {"", kEventUpPress},
                            {"", kEventUpPress},
                            {"ENT (the Min & Max page)", kEventEnterPress},
                            {"DOWN, ENT (the Thresholds page)", kEventDownPress},
                            {"", kEventEnterPress},
                            {"DOWN, ENT (the Text page)", kEventDownPress},
                            {"", kEventEnterPress}});
  ok &= ShowGaugeSetup(demo, "bar", OverlayBox(depth, 3, kBarDisplay, 0, 1, 0, 0), {});
  ok &= ShowGaugeSetup(demo, "text", OverlayBox(voltage, 3, 0, 0, 1, 0, 0), {});
  return ok;
}

}  // namespace

void AddDemoPageRows() {
  AddPageClass({kDemoKey[0], kDemoKey[1], kDemoKey[1], false, false, &MakeDemoPage});
  AddPageClass({kDemoPopupKey[0], kDemoPopupKey[1], kDemoPopupKey[1], false, false, &MakeDemoPopup});
}

namespace {

// The screen and GroupManager's mailbox of a run without the window.
bool StartDemo(Demo& demo, const char* folder) {
  demo.folder = folder;
  RegisterBuiltinImages();
  uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
  int32_t kind = kSurfaceOwn;
  if (CreateSurface(&size, 1, &kind, &demo.surface) != 0) {
    std::fprintf(stderr, "ui_demo: no surface\n");
    return false;
  }
  ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority,
                               demo.group_manager.Address(), {1, 0});
  return true;
}

// Makes the page of `key` through the page factory into demo.page. The
// page's port is the factory's shared one: the standard colours go on it
// before anything draws.
bool MakePage(Demo& demo, const uint32_t key[2]) {
  uint8_t focusable = 0, selectable = 0, opaque = 0;
  const MailboxAddress owner{0, 0};
  uint32_t result = PageFactory(&demo.surface, key, 0, PackSize(lcd::kWidth, lcd::kHeight), 0, &owner, nullptr,
                                &demo.page, &focusable, &selectable, &opaque);
  if (result != 0) {
    std::fprintf(stderr, "ui_demo: the page factory answered %u\n", result);
    return false;
  }
  SetStandardColours(*demo.page->port);
  std::printf("page {%u, %u} made: id #%u, focusable %u, selectable %u, opaque %u\n", key[0], key[1],
              demo.page->window_id.serial, focusable, selectable, opaque);
  return true;
}

constexpr uint32_t kNmeaTestKey[2] = {1, 31};
constexpr uint32_t kStorageUsedDemoKey[2] = {1, 902};

int32_t TwoOfFiveCopied() { return 2; }
RefPtr<Window> MakeStorageUsedPage(const PageArguments& a) { return MakeRef<StorageUsedPage>(a); }
RefPtr<Window> MakeCopyingPage(const PageArguments& a) {
  return MakeRef<CopyingPage>(a, String("SONAR.LOG"), 5, &TwoOfFiveCopied);
}

// The page of `key` (from `make`) made by the page factory and opened.
bool ShowProgressPage(Demo& demo, const uint32_t key[2], PageMaker make) {
  AddPageClass({key[0], key[1], key[1], false, false, make});
  if (!MakePage(demo, key)) return false;
  SonarLayout::Active().DispatchEvent(&demo.page, kEventOpen, 0, 0);
  demo.PrintMails();
  return true;
}

int ShowTestPages(const char* folder) {
  Demo demo;
  if (!StartDemo(demo, folder)) return 1;
  AddPageClass({kNmeaTestKey[0], kNmeaTestKey[1], kNmeaTestKey[1], false, false, &MakeNmeaTestPage});
  if (!MakePage(demo, kNmeaTestKey)) return 1;
  bool ok = true;
  std::printf("open\n");
  SonarLayout::Active().DispatchEvent(&demo.page, kEventOpen, 0, 0);
  demo.PrintMails();
  ok &= demo.WriteFrame("nmea_open");
  for (int i = 0; i < 3; ++i) {
    SonarLayout::Active().DispatchEvent(&demo.page, kEventMenuPress, 0, 0);
    SonarLayout::Active().DispatchEvent(&demo.page, kEventMenuPress + 1, 0, 0);
  }
  std::printf("MENU three times\n");
  ok &= demo.WriteFrame("nmea_entries");
  std::printf("card-format error\n");
  MakeCardFormatErrorPopup(RefPtr<Window>(demo.page.get()));
  demo.PrintMails();
  ok &= demo.WriteFrame("card_format_error");
  ok &= demo.Key("card_format_error_closed", "EXIT (the popup closes)", kEventExitPress);
  ok &= !demo.popup;
  demo.page->Close();

  std::printf("Storage Used\n");
  ok &= ShowProgressPage(demo, kStorageUsedDemoKey, &MakeStorageUsedPage);
  ok &= demo.WriteFrame("storage_used");
  demo.page->Close();
  std::printf("Copying, 2 of 5\n");
  ok &= ShowProgressPage(demo, kCopyingPageKey, &MakeCopyingPage);
  ok &= demo.WriteFrame("copying");
  ok &= demo.Key("copying_exit", "EXIT (a beep: the copy cannot be left)", kEventExitPress);
  demo.page->Close();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--window") {
    uint32_t pane = 0;
    uint32_t popup = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
      const auto value = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
      if (std::string(argv[i]) == "--pane") pane = value;
      if (std::string(argv[i]) == "--popup") popup = value;
    }
    RunWindowMode(argv[0], pane, popup);
  }
  if (argc > 1 && std::string(argv[1]) == "--test-pages") return ShowTestPages(argc > 2 ? argv[2] : ".");
  if (argc > 1 && std::string(argv[1]) == "--data-pages") return RunDataPages(argc > 2 ? argv[2] : ".");
  if (argc > 2 && std::string(argv[1]) == "--reprogram") return RunReprogramming(argv[2], argc > 3 ? argv[3] : ".");
  Demo demo;
  if (!StartDemo(demo, argc > 1 ? argv[1] : ".")) return 1;
  AddDemoPageRows();
  if (!MakePage(demo, kDemoKey)) return 1;

  bool ok = true;
  std::printf("open\n");
  SonarLayout::Active().DispatchEvent(&demo.page, kEventOpen, 0, 0);
  demo.PrintMails();
  ok &= demo.WriteFrame("open");
  ok &= demo.Key("focus_down", "DOWN (focus to Alarm On)", kEventDownPress);
  ok &= demo.Key("check", "ENT (Alarm On checked)", kEventEnterPress);
  ok &= demo.Key("focus_up", "UP (focus to Depth Alarm)", kEventUpPress);
  ok &= demo.Key("edit", "ENT (edit the depth)", kEventEnterPress);
  ok &= demo.Key("value_down", "DOWN (depth 15)", kEventDownPress);
  ok &= demo.Key("edit_end", "ENT (editing ends)", kEventEnterPress);
  ok &= demo.Key("edge_beep", "LEFT (no neighbour: one beep)", kEventLeftPress);

  std::printf("event %u raised\n", kDisplayOptionsChangedEvent);
  EventGenerator::Instance().RaiseEvent(kDisplayOptionsChangedEvent);
  demo.PrintMails();
  ok &= demo.WriteFrame("event");

  // The notice's time-out runs on EventGenerator's timers, ticked by hand.
  EventGenerator::Instance().SetOwnMailbox(demo.generator.Address());
  ok &= demo.Key("focus_ask", "RIGHT (focus to Ask)", kEventRightPress);
  ok &= demo.Key("question", "ENT (Ask: a question over the page)", kEventEnterPress);
  ok &= demo.Key("question_no", "RIGHT (focus to No)", kEventRightPress);
  ok &= demo.Key("answered_notice", "ENT (No chosen; a notice closing after 5000 ms follows)", kEventEnterPress);
  std::printf("4995 ms\n");
  demo.RunTicks(4995);
  ok &= demo.WriteFrame("notice_4995ms");
  std::printf("5000 ms\n");
  demo.RunTicks(5);
  ok &= demo.WriteFrame("notice_closed");
  ok &= !demo.popup;
  ok &= demo.Key("focus_popup", "DOWN (focus to Popup)", kEventDownPress);
  ok &= demo.Key("popup_button", "ENT (Popup: mail 2)", kEventEnterPress);
  demo.popup = CountedPtr<Window>();
  ok &= ShowGaugeSetups(demo);

  demo.page->Close();
  return ok ? 0 : 1;
}
