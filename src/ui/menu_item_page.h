#pragma once
// `MenuItemPage` (page {4, item id}): one row of a menu, made by the page
// factory and driven by the menu page through window events. The item id
// picks a record of the static catalogue: the row's name and help text, its
// kind (a page, a command, a check box, a submenu) and up to four
// operations of the row: the action of ENT, LEFT and RIGHT, the confirmed
// action that takes the answer of a box the action opened, the greyed test
// and the check-state test. An absent operation is a null member pointer.
//
// General items have ids 0..26, the sonar's 1000..1023; empty slots have no
// name, and any other id makes an empty row.

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "ui/page_factory.h"
#include "ui/window.h"
#include "widgets/check_box.h"

class MenuItemPage;

// The row's operations (pointers to its members; null: absent).
using MenuItemAction = void (MenuItemPage::*)(uint32_t key_code);
using MenuItemConfirmed = void (MenuItemPage::*)(uint16_t button);
using MenuItemTest = bool (MenuItemPage::*)();

enum MenuItemKind : uint32_t {
  kMenuItemPage = 0,     // opens a page: the name is shown with "..."
  kMenuItemCommand = 1,
  kMenuItemCheckBox = 2,
  kMenuItemSubmenu = 3,  // an arrow on the right
};

struct MenuItem {
  const LocalizedText* name;  // null: an empty slot
  const LocalizedText* help;
  uint32_t kind;
  uint32_t spare;
  MenuItemAction action;
  MenuItemConfirmed confirmed;
  MenuItemTest greyed;
  MenuItemTest checked;
};

// The catalogue's record of an item id, null for an empty slot or an id
// outside both catalogues.
const MenuItem* FindMenuItem(uint32_t id);

class MenuItemPage : public Window {
 public:
  static constexpr int16_t kRowHeight = 25;
  static constexpr uint32_t kKeyCodeEnterOrRight = 3;
  static constexpr uint32_t kKeyCodeLeft = 2;

  explicit MenuItemPage(const PageArguments& arguments);

  void OnDialogResult(uint16_t button) override;
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyEnter(uint8_t pressed) override;
  void OnActivate() override;
  void Populate() override;
  void Draw() override;
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // GroupManager mail 2 {1, page}: the page opens as a popup.
  void OpenPage(uint32_t page);
  // The action for ENT (code 3) on the release, for other codes on the
  // press. Nothing calls it at present.
  void ActOnKey(uint8_t pressed, uint32_t key_code);

  const String& Name() const { return name_; }
  const String& Help() const { return help_; }
  uint32_t Kind() const { return kind_; }
  uint8_t Greyed() const { return greyed_; }
  CheckBox* Box() const { return check_box_.get(); }

  // ---- the catalogue's operations ----
  template <uint32_t Page>
  void OpenPageAction(uint32_t) {
    OpenPage(Page);
  }
  template <uint32_t Page>
  void CloseMenusAndOpenPage(uint32_t) {
    CloseAllMenus();
    OpenPage(Page);
  }
  template <uint32_t Menu>
  void PushMenuAction(uint32_t) {
    OpenMenu(Menu);
  }
  void SoftwareInformation(uint32_t);
  void AskResetOptions(uint32_t);
  void ConfirmResetOptions(uint16_t button);
  void TogglePopupHelp(uint32_t);
  bool PopupHelpOn();
  void StartResize(uint32_t);
  void Customize(uint32_t);
  bool NothingSelectable();
  bool NeverGreyed() { return false; }
  void ToggleSimulator(uint32_t);
  bool SimulatorOn();
  void ResetWaterDistanceAction(uint32_t);
  void DepthCursor(uint32_t);
  void ToggleAutoSensitivity(uint32_t);
  bool AutoSensitivityOn();
  void ToggleAutoRange(uint32_t);
  bool AutoRangeOn();
  void ToggleStopChart(uint32_t);
  bool ChartStopped();

 private:
  void Act(uint32_t key_code);
  void CloseAllMenus();
  void ReadStates();

  uint8_t drawn_active_ = 1;  // the active flag of the last draw
  String name_;
  uint32_t kind_ = kMenuItemCommand;
  MenuItemAction action_ = nullptr;
  MenuItemTest greyed_test_ = nullptr;
  MenuItemTest checked_test_ = nullptr;
  MenuItemConfirmed confirmed_ = nullptr;
  String help_;
  RefPtr<CheckBox> check_box_;
  uint8_t greyed_ = 0;
};

// The page factory's maker of {4, any id}.
RefPtr<Window> MakeMenuItemPage(const PageArguments& arguments);
