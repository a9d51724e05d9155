/*
 * Builds the popup for the menu on top of MenuServer's stack and keeps it in step with that stack.
 * Populate picks the menu and BuildRows turns stored and registered entries into child windows,
 * which from then on are reached only by events sent through SendToRow. The key handlers either
 * move the selection, hand the key to the selected row or change the stack; closing goes through
 * MenuServer, which asks GroupManager to remove the popup. Draw publishes the height of the
 * selected row, and Layout of a submenu page reads it back, so a parent has to be drawn before its
 * submenu is placed.
 */
#include "ui/menu_page.h"

#include "graphics/callout.h"
#include "services/data_storage.h"
#include "text/menu_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/sonar_layout.h"

namespace {

// Width in the low half, height in the high half; Layout and BuildRows replace both.
constexpr uint32_t kOneByOne = 1 | (1u << 16);
constexpr uint32_t kContextMenu = 0;
constexpr uint32_t kMainMenu = 1;
constexpr uint32_t kMenuGroup = 0;
constexpr uint32_t kRowGroup = 4;
constexpr int16_t kSubmenuX = 316;
constexpr int16_t kScreenSide = 480;
constexpr int16_t kRowWidth = 316;
constexpr int32_t kMenuFont = 12;
constexpr int16_t kHintX = 160;
constexpr int16_t kHintBelow = 40;
constexpr uint32_t kPagesPress = 15;
constexpr uint32_t kPagesRelease = 16;

bool TopLevel(uint32_t menu) { return menu == 0 || menu == 1 || menu == 7 || menu == 8; }

}  // namespace

RefPtr<Window> MakeMenuPage(const PageArguments& arguments) { return MakeRef<MenuPage>(arguments); }

MenuPage::MenuPage(const PageArguments& a)
    : Window(a.key, 0, kOneByOne, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  Layout();
}

// Runs from the constructor, before there are rows, so bottom is provisional here and BuildRows
// sets it again once the height is known.
void MenuPage::Layout() {
  w = kWidth;
  x = 0;
  y = 0;
  if (!TopLevel(MenuServer::MenuStackTop())) {
    x = kSubmenuX;
    y = MenuServer::GetRowY();
    // With these constants 316 + 320 = 636 passes 480, so a submenu moves to x 160 and its right
    // edge is 160 + 320 - 1 = 479, the last column.
    if (x + kWidth > kScreenSide) x = kHintX;
  }
  right = static_cast<int16_t>(x + w - 1);
  bottom = static_cast<int16_t>(y + h - 1);
}

Window* MenuPage::Row(int16_t index) const {
  if (index < 0 || index >= row_count_ || !rows_[index]) return nullptr;
  return rows_[index]->window.get();
}

void MenuPage::SendToRow(int16_t index, uint32_t event) {
  if (index < 0 || index >= row_count_ || !rows_[index]) return;
  // The copied handle keeps the row alive until DispatchEvent returns, even if the event makes the
  // page drop its rows.
  RefPtr<PageHandle> row = rows_[index];  // the row may close the menu
  SonarLayout::Active().DispatchEvent(&row->window, event, 0, 0);
}

// ---- rows ----

void MenuPage::Populate() {
  uint32_t menu = MenuServer::MenuStackTop();
  {
    MutexGuard guard(MenuServer::TheMutex());
    // A context menu for which nothing is registered gives way to the main menu; BuildRows then
    // writes that choice back to the stack.
    if (menu == kContextMenu && MenuServer::RegisteredCount() == 0) menu = kMainMenu;
  }
  MenuServer::GetHint(&hint_flag_, &hint_);
  // With the flag set, the standard text in the window's language replaces the text given to
  // SetHint.
  if (hint_flag_) hint_ = MenuText(kMenuTextMenuHint).Text(static_cast<int>(language));
  BuildRows(menu);
}

void MenuPage::BuildRows(uint32_t menu) {
  GroupManager& manager = GroupManager::Running();
  {
    // Held from the count to the end of the walk, so that no other task changes the list in
    // between. The MenuServer calls inside take the mutex again.
    MutexGuard guard(MenuServer::TheMutex());
    // Draw and OnKeyMenu ask the stack which menu is shown, so it must name the menu built here.
    MenuServer::ReplaceTop(menu);
    rows_top_ = 3;
    uint16_t stored = 0;
    DataStorage::GetWindowCount(&kMenuGroup, &menu, &stored);
    int32_t count = stored;
    if (menu == kContextMenu) count += MenuServer::RegisteredCount();
    const int32_t height = count * kRowHeight + 4;
    // Moves the page up before the slots take their y from it. Ten rows need 254, so a page at y
    // 300 would end at 553 and moves to 472 - 254 = 218. From 19 rows (479) on it starts at 0.
    if (y + height - 1 > kScreenSide - 1) y = static_cast<int16_t>(height > 472 ? 0 : 472 - height);
    row_count_ = 0;
    current_ = 0;
    if (count > kMaxRows) count = kMaxRows;
    RefPtr<MenuEntry> entry;
    for (int32_t i = 0; i < count; ++i) {
      uint32_t key[2] = {0, 0};
      DataSourceKey options{0xFFFFFFFF, 255, 79, 0};
      // Stored rows come first: with 3 stored and 2 registered, i = 0 to 2 read the storage and 3
      // and 4 walk the list.
      if (i < stored) {
        uint16_t position[2], size[2];
        uint32_t stored_options[4];
        if (DataStorage::GetWindow(&kMenuGroup, &menu, static_cast<int16_t>(i), key, position, size,
                                   stored_options) != 0) {
          continue;
        }
        // Only menu rows: a stored menu naming another class gets no row.
        if (key[0] != kRowGroup) continue;
        options = DataSourceKey{stored_options[0], static_cast<uint8_t>(stored_options[1]), stored_options[2],
                                static_cast<uint8_t>(stored_options[3])};
      } else {
        // A null entry yields the head, so the first call starts the walk and each later one steps
        // on.
        MenuServer::NextEntry(&entry, entry);
        if (!entry) break;
        key[0] = entry->group;
        key[1] = entry->id;
      }
      GroupManagerWindowSlot slot;
      slot.x = static_cast<uint16_t>(x + 3);
      // Counts the rows made so far, not i, so a skipped entry leaves no gap.
      slot.y = static_cast<uint16_t>(y + rows_top_ + kRowHeight * row_count_);
      slot.width = kRowWidth;
      slot.height = kRowHeight;
      RefPtr<PageHandle> handle = MakeRef<PageHandle>();
      if (!handle) continue;
      manager.CreatePage(&slot, handle, key, options);
      if (handle->failed || !handle->window.get()) continue;
      rows_[row_count_] = handle;
      // Counted before the open event, because SendToRow ignores an index outside row_count_.
      ++row_count_;
      SendToRow(static_cast<int16_t>(row_count_ - 1), kEventOpen);
    }
    // Releases what a longer menu left behind when the page is rebuilt in place.
    for (int i = row_count_; i < kMaxRows; ++i) rows_[i] = nullptr;
    row_end_ = static_cast<int16_t>(row_count_ - 1);
  }
  if (row_count_ == 0) MenuServer::PopMenu();
  // Ten rows give 9 * 25 + 3 + 29 = 257.
  int32_t height = opaque ? kScreenSide : row_end_ * kRowHeight + rows_top_ + 29;
  if (height > kScreenSide) height = kScreenSide;
  h = static_cast<int16_t>(height);
  bottom = static_cast<int16_t>(y + h - 1);
  if (bottom >= kScreenSide - 1) {
    y = static_cast<int16_t>(kScreenSide - h < 0 ? 0 : kScreenSide - h);
    bottom = kScreenSide - 1;
  }
}

void MenuPage::MoveSelection(int16_t delta) {
  // Remembered so that a partial draw can repaint the row that loses the selection.
  previous_ = current_;
  current_ = static_cast<int16_t>(current_ + delta);
  // With five rows, 4 + 1 becomes 0 and 0 - 1 becomes 4. A larger step past an end also lands on
  // the first or last row, without carrying the remainder.
  if (current_ >= row_count_) current_ = 0;
  if (current_ < 0) current_ = static_cast<int16_t>(row_count_ - 1);
  Invalidate();
}

// ---- drawing ----

void MenuPage::Draw() {
  // Set even without a port. A submenu at this y has its first row 3 lower, level with the
  // selected one.
  MenuServer::SetRowY(static_cast<int16_t>(y + current_ * kRowHeight));
  if (!port) return;
  GraphicsPort& out = *port;
  // A partial draw touches just the row left and the row entered; OnActivate forces the full one.
  if (!full_redraw_ && partial) {
    const Rect whole{x, y, right, bottom};
    out.SetClipRect(&whole);
    out.SetFont(kMenuFont);
    if (previous_ != kNone) SendToRow(previous_, kEventDrawInactive);
    previous_ = kNone;
  } else {
    previous_ = kNone;
    full_redraw_ = 0;
    DrawFrame(1, -1);
    out.SetFont(kMenuFont);
    for (int16_t i = 0; i < row_count_; ++i) {
      if (i != current_) SendToRow(i, kEventDrawInactive);
    }
  }
  if (row_count_ > 0) {
    // Help takes precedence over the covered look.
    const uint32_t event = help_shown ? kEventDrawHelp : current && !active ? kEventDrawCovered : kEventDrawActive;
    SendToRow(current_, event);
  }
  // key_pressed_ is not reset by a rebuild, so after the first arrow key the hint stays away for
  // the life of the page.
  if (MenuServer::MenuStackTop() == kContextMenu && !key_pressed_ && !help_shown) {
    const uint32_t point =
        static_cast<uint16_t>(x + kHintX) | (static_cast<uint32_t>(static_cast<uint16_t>(bottom + kHintBelow)) << 16);
    DrawTextBoxAtPoint(out, hint_, point);
  }
}

void MenuPage::OnActivate() {
  full_redraw_ = 1;
  for (int16_t i = 0; i < row_count_; ++i) SendToRow(i, kEventSettingsChanged);
}

void MenuPage::PostSelfRequests() {
  for (uint32_t code = 0; code < 4; ++code) GroupManagerProxy().SendToWindow(PageKey(), code, 1, kKeyRepeatMs);
}

// ---- keys ----

void MenuPage::OnKeyUp(uint8_t pressed) {
  if (!pressed) return;
  key_pressed_ = 1;
  MoveSelection(-1);
}

void MenuPage::OnKeyDown(uint8_t pressed) {
  if (!pressed) return;
  key_pressed_ = 1;
  MoveSelection(1);
}

void MenuPage::OnKeyLeft(uint8_t pressed) {
  if (pressed) key_pressed_ = 1;
  // In a submenu LEFT goes back one menu and the row sees neither press nor release; at depth 1
  // the row gets both.
  if (MenuServer::GetDepth() > 1) {
    if (pressed) MenuServer::PopMenu();
    return;
  }
  SendToRow(current_, pressed ? kEventLeftPress : kEventLeftPress + 1);
}

void MenuPage::OnKeyRight(uint8_t pressed) {
  if (pressed) key_pressed_ = 1;
  SendToRow(current_, pressed ? kEventRightPress : kEventRightPress + 1);
}

// The row acts on its ENT press, which the release of ENT gives it.
void MenuPage::OnKeyEnter(uint8_t pressed) { SendToRow(current_, pressed ? kEventEnterPress + 1 : kEventEnterPress); }

void MenuPage::OnKeyExit(uint8_t pressed) {
  if (!pressed) MenuServer::PopMenu();
}

void MenuPage::OnKeyPages(uint8_t pressed) {
  if (pressed) return;
  // The press was ignored, so after the menus are closed both halves of the key are sent on, press
  // first.
  MenuServer::CloseAll();
  GroupManagerProxy().SelectionKey(kPagesPress);
  GroupManagerProxy().SelectionKey(kPagesRelease);
}

// Switching calls BuildRows directly, without the fallback in Populate, so a context menu that
// yields no rows closes. A context menu without the hint flag, or a submenu, only beeps.
void MenuPage::OnKeyMenu(uint8_t pressed) {
  if (pressed) return;
  const uint32_t top = MenuServer::MenuStackTop();
  if (top == kContextMenu && hint_flag_) {
    BuildRows(kMainMenu);
    InvalidateAll();
  } else if (top == kMainMenu) {
    BuildRows(kContextMenu);
    InvalidateAll();
  } else {
    Beep();
  }
}
