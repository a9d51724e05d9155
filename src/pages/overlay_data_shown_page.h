#pragma once
// "Overlay Data Shown" {1, 22}: the data boxes of the overlay of the pane
// that was active last (`CurrentOverlayList`), one row each with its size,
// and a last row that adds a box. LEFT and RIGHT change the selected box's
// size, ENT opens the box's Data Information page (or, on the last row, the
// Data Viewer), and in move mode (started from Data Information) the arrow
// keys move the box over its pane. Every change is stored at once (settings
// item 84) and the screen redrawn.
//
// The pane owns the list and can go while the page is open: the page checks
// before every change that `CurrentOverlayList` still names the list it
// opened with; when it does not, it shows only the add row, keys beep and
// nothing is stored.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/data/overlay_box_array.h"
#include "nmea/data_source_key.h"
#include "pages/data/overlay_edit_state.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class ColumnList;

class OverlayDataShownPage : public Window {
 public:
  enum WidgetId : int8_t { kList = 0, kSizeSelector = 1, kTitle = 2 };
  static constexpr int kWidgets = 3;
  static constexpr int16_t kLargestMoveStep = 15;

  explicit OverlayDataShownPage(const PageArguments& arguments);

  // Stores the list, marks items 84 and 1 changed and redraws; in move mode
  // only ends the move, else closes.
  void Dismiss() override;
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  // A gauge box's widget made again for its size class, the list stored and
  // the rows rebuilt.
  void OnActivate() override;
  void CreateWidgets() override;
  // The list of the pane shown (its number by the layout page and the
  // pane's id), then the rows.
  void Populate() override;
  // The page, or while a box moves only its outline, blinking.
  void Draw() override;

  // ENT: a box row opens its Data Information page, the add row the Data
  // Viewer; in move mode the move ends.
  void OnListEnter();
  // The rows from the list: name and size, then the add row; the selection
  // on the selected box.
  void RebuildList();

  // The operations the opened pages call back, each under the page mutex.
  // A copy of `box` at the end of the list.
  static void AddBox(Window& page, const OverlayBox& box);
  // Removes the first box of the key's data id, instance and device.
  static void RemoveBox(Window& page, const DataSourceKey& key);
  // The selected box follows the arrow keys.
  static void StartMove(Window& page);
  // `box` in place of the selected box.
  static void ReplaceBox(Window& page, const OverlayBox& box);
  // The four, as the opened pages receive them.
  static const OverlayEditOperations& Operations();

  // The pane's list is still the one the page opened with.
  bool ListValid() const;
  int32_t ListNumber() const { return list_number_; }
  int16_t Selected() const { return selected_; }
  uint8_t MoveMode() const { return move_mode_; }
  uint8_t Moving() const { return moving_; }
  int16_t MoveStep() const { return move_step_; }

 private:
  ColumnList* List() const;
  // The selected box, null on the add row or without a list.
  OverlayBox* SelectedBox() const;
  void Store();
  void Changed();
  void EndMove();
  // List mode: the selection one row up or down.
  void MoveSelection(int32_t step);
  // List mode: the selected box one size class smaller or larger.
  void ChangeSize(int32_t step);
  // Move mode, on a press: the box `step` pixels further along one axis.
  void MoveBox(int32_t dx, int32_t dy);
  // Move mode: a press moves, a release ends the step.
  void MoveKey(uint8_t pressed, int32_t dx, int32_t dy);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  OverlayBoxArray* list_ = nullptr;  // the pane's, not owned
  int32_t list_number_ = -1;
  int16_t selected_ = 0;
  uint8_t move_mode_ = 0;
  int16_t move_step_ = 0;
  uint8_t moving_ = 0;
};

RefPtr<Window> MakeOverlayDataShownPage(const PageArguments& arguments);
