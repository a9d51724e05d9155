#pragma once
// A list of text entries, one of them selected. In edit mode Up and Down
// move the selection (faster while held) and Left and Right scroll wide
// entries sideways; a drop-down owns one as its open list.

#include <cstdint>

#include "widgets/list_item_pages.h"
#include "widgets/row_list.h"

class ListBox : public RowList {
 public:
  // Entries past this many are refused: pages keep selections as i16.
  static constexpr int32_t kMaxEntries = 32767;

  // `frame_style`: the box style of the entries' frame.
  ListBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row, int32_t frame_style);

  WidgetKind GetKind() const override { return kKindListBox; }
  void Draw(uint8_t active) override;
  // The help callout beside the selected row.
  void ShowHelp() override;

  void Clear();
  // False when the entry is refused (too many, or no memory).
  bool AddItem(const String& text, uint32_t enabled);
  // Replaces the text of an existing entry (its width is not measured
  // again); an index at or past the end appends; a negative one changes
  // nothing.
  void SetItemText(int32_t index, const String& text);
  int32_t GetCount() const { return items.Count(); }
  // The selected entry's text; empty for an empty list.
  String GetSelectedText() const;
  void Select(int32_t index, uint8_t centre) override;
  // The entries' font; the row height follows it.
  void SetItemFont(int32_t new_font);
  // Scrolls so that `index` is the top row, as far as the entries reach.
  void SetFirstVisible(int32_t index);
  // Pixels the list needs to show every entry (a drop-down sizes its list
  // by it).
  int32_t TotalHeight() const;
  void SetAllowVScroll(uint8_t allow);
  void SetAllowHScroll(uint8_t allow);

  void Relayout() override;
  int32_t RowCount() const override { return items.Count(); }
  int32_t VisibleRows() const override;

  ListItemPages items;
  int32_t item_font = -1;
  int32_t frame_style;

 private:
  // The entries' part of the list, inside the frame and beside the bars.
  RowArea EntriesArea() const;
  void DrawEntries(const RowArea& area, const FocusLook& look);
};
