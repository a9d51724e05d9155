#pragma once
// A caption over a box showing the selected entry of a list the drop-down
// owns. While it is edited the list opens below the box (or above it, when
// there is no room below) with at most five rows, and takes the arrow keys.

#include <cstdint>

#include "widgets/list_box.h"

class DropDown : public KeyedControl {
 public:
  // Rows the open list shows at the most.
  static constexpr int32_t kOpenRows = 5;

  DropDown(Point pos, uint32_t size, const GraphicsPort& port);

  WidgetKind GetKind() const override { return kKindDropDown; }
  void Draw(uint8_t active) override;
  void OnResize() override { LayoutList(); }
  // The open list's help while editing.
  void ShowHelp() override;
  void SetHelpText(const String& text) override;

  bool OnKeyDown(uint8_t pressed) override { return list.OnKeyDown(pressed); }
  bool OnKeyUp(uint8_t pressed) override { return list.OnKeyUp(pressed); }
  bool OnKeyLeft(uint8_t pressed) override { return list.OnKeyLeft(pressed); }
  bool OnKeyRight(uint8_t pressed) override { return list.OnKeyRight(pressed); }
  // Keeps the selection that `CancelEdit` goes back to.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;

  void Clear() { list.Clear(); }
  void AddItem(const String& text);
  void Select(int32_t index) { list.Select(index, 1); }
  uint16_t GetSelection() const { return static_cast<uint16_t>(list.selected); }
  String GetSelectedText() const { return list.GetSelectedText(); }
  // The font of the shown value and of the list's entries.
  void SetValueFont(int32_t new_font);
  // Places the open list below the box, or above it when it fits only there.
  void LayoutList();

  uint16_t saved_selection = 0;
  ListBox list;
  int32_t value_font = kDefaultWidgetFont;

 private:
  // The line between the caption and the value box.
  int32_t ValueTop() const { return y1 + text_height + 4; }
};
