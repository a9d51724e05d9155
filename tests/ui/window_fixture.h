#pragma once
// What window tests share: a 480 x 480 screen in the standard colours, the
// page mutex, a mailbox standing in for GroupManager (component 11) whose
// mails are read back as short texts, and `TestWindow`, a window that
// records the calls of its slots.
//
// Mail texts: the id, then the payload, e.g. "1 {2, 7}", "2 {1, 1010}", "13",
// "15 {1, 3} key 0 on 200", "23 #4 level 2", "11 level 2",
// "4 {1, 3} #0 opaque 0 uses 1", "10 at 120,0" ("10 at 120,0 again" from the
// Data Viewer), "3 {1, 44} for 4194346@42 item 79/0" (the options' device id
// and address, data id and instance).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/localized_text.h"
#include "kernel/mailbox.h"
#include "kernel/mutex.h"
#include "ui/sonar_layout.h"
#include "ui/widget_descriptor.h"
#include "ui/window.h"
#include "widgets/widget_fixture.h"

namespace ui_test {

// A page key {group, id}.
struct Key {
  uint32_t group;
  uint32_t id;
  const uint32_t* get() const { return &group; }
};

// The mails sent to component 11 since the last call, as texts; the windows
// that mails 4 push go to *pushed when it is given, and those mails
// themselves to *openings (for a test that hands them on to a manager), and
// every mail taken to *all when it is given.
class GroupManagerMails {
 public:
  GroupManagerMails();
  std::vector<std::string> Take(std::vector<RefPtr<Window>>* pushed = nullptr,
                                std::vector<RefPtr<Mail>>* openings = nullptr,
                                std::vector<RefPtr<Mail>>* all = nullptr);

 private:
  Mailbox box_;
};

// A window with room for eight widgets that records what reaches its slots
// ("action 2", "button 0", "edit enter 1", "notice 9", "dialog 3",
// "activate", "close", "become active").
class TestWindow : public Window {
 public:
  static constexpr int kCapacity = 8;

  TestWindow(Key key, int x, int y, int w, int h, uint8_t centred, Mutex* mutex, const RefPtr<GraphicsPort>& port,
             SonarLayout* factory = &SonarLayout::Active(), uint32_t language = 0);
  // A dialog of `parent`; `refuse` clears `available`.
  TestWindow(const RefPtr<Window>& parent, Key key, bool refuse);
  ~TestWindow() override { ++destroyed; }
  static inline int destroyed = 0;

  // Builds from `table` (its `count` records) when opened.
  void UseTable(const WidgetDescriptor* table, int16_t count, bool with_navigation = true);
  // Sets the navigation rows without a table.
  void UseNavigation() { navigation = rows; }

  void CreateWidgets() override;
  void OnControlAction(uint16_t widget) override { calls.push_back("action " + std::to_string(widget)); }
  void OnButton(uint16_t widget) override { calls.push_back("button " + std::to_string(widget)); }
  void OnEditEnter(uint16_t widget) override { calls.push_back("edit enter " + std::to_string(widget)); }
  void OnDeviceDatabaseNotice(uint32_t event) override { calls.push_back("notice " + std::to_string(event)); }
  void OnDialogResult(uint16_t button) override { calls.push_back("dialog " + std::to_string(button)); }
  void OnActivate() override { calls.push_back("activate"); }
  void OnClose() override { calls.push_back("close"); }
  void OnBecomeActive() override { calls.push_back("become active"); }

  std::vector<std::string> TakeCalls();

  RefPtr<Widget> slots[kCapacity];
  NavigationRow rows[kCapacity] = {};
  std::vector<std::string> calls;

 private:
  const WidgetDescriptor* table_ = nullptr;
  int16_t table_count_ = 0;
  bool table_navigation_ = true;
};

// The screen, the page mutex and the mail capture of a test.
struct WindowBench {
  WindowBench();

  // A heap window of the test class at (x, y), w x h.
  RefPtr<TestWindow> Make(Key key, int x, int y, int w, int h, uint8_t centred = 0);

  widget_test::WidgetCanvas canvas{480, 480};
  RefPtr<GraphicsPort> port;
  Mutex mutex;
  GroupManagerMails mails;
};

// An English-only text.
LocalizedText English(const char* text);

}  // namespace ui_test
