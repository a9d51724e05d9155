#pragma once
// `MenuPage` (page {1, 0}): the popup of one menu. MenuServer opens one per
// menu on its stack; the page reads the top menu, makes its rows (menu item
// windows {4, item}) from the stored layout page {0, menu} and, for the
// context menu 0, from the rows the active window registered, and drives
// them through window events: UP and DOWN move the selection, ENT, LEFT and
// RIGHT go to the selected row, EXIT closes the menu, MENU switches between
// the context menu and the main menu in place.
//
// Lock order: the dispatch and page mutexes (held while the page's events
// are delivered), then MenuServer's. The rows made under it take the first
// two again on the same task (kernel mutexes are recursive).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "ui/group_manager.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class MenuPage : public Window {
 public:
  static constexpr int kMaxRows = 40;
  static constexpr int16_t kWidth = 320;
  static constexpr int16_t kRowHeight = 25;
  static constexpr int16_t kNone = -1;

  explicit MenuPage(const PageArguments& arguments);

  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  void OnKeyPages(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnActivate() override;
  void PostSelfRequests() override;
  void Populate() override;
  void Draw() override;

  // Top-level menus at (0, 0); a submenu beside its parent at the parent's
  // selected row.
  void Layout();
  // The rows of `menu` (the stored ones, then for menu 0 the registered
  // ones; at most 40). An empty menu closes itself.
  void BuildRows(uint32_t menu);
  // The selection moves by `delta`, wrapping at both ends.
  void MoveSelection(int16_t delta);

  int16_t RowCount() const { return row_count_; }
  int16_t Current() const { return current_; }
  // The window of a row, null outside the rows.
  Window* Row(int16_t index) const;
  const String& Hint() const { return hint_; }

 private:
  // One event to a row through the page factory's dispatch entry.
  void SendToRow(int16_t index, uint32_t event);

  int16_t current_ = 0;
  int16_t row_count_ = 0;
  RefPtr<PageHandle> rows_[kMaxRows];
  int16_t row_end_ = -1;
  uint8_t key_pressed_ = 0;  // an arrow was pressed: the hint goes
  uint8_t hint_flag_ = 0;
  String hint_;
  uint8_t full_redraw_ = 0;
  int16_t previous_ = kNone;  // the row selected before the last move
  int16_t rows_top_ = 3;
};

// The page factory's maker of {1, 0}.
RefPtr<Window> MakeMenuPage(const PageArguments& arguments);
