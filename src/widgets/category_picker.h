#pragma once
// A scrollable tree of categories and entries, one per line: ENT or Right
// expands a category, Left collapses it (or, on an entry inside it, its
// category); ENT checks and unchecks an entry. In single-check mode
// checking an entry unchecks the one checked before; in limit mode up to a
// maximum may be checked at once.
//
// Entries are named by their index, given in order of creation. The lines
// are the entries in depth-first order, skipping the children of collapsed
// categories. Up and Down move the selected line as in the lists (faster
// while held); the horizontal bar only reserves its band and is never
// drawn. Unknown indexes make the queries answer 0 or false and change
// nothing.

#include <cstdint>

#include "widgets/category_node.h"
#include "widgets/row_list.h"

class CategoryPicker : public RowList {
 public:
  // No limit on the entries checked at once.
  static constexpr uint16_t kNoCheckLimit = 0xFFFF;

  // `caption_shown`: the caption above the list; `frame_style`: the box
  // style of the list's frame.
  CategoryPicker(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown, int32_t frame_style);

  WidgetKind GetKind() const override { return kKindCategoryPicker; }
  void Draw(uint8_t active) override;
  // The help callout beside the selected line.
  void ShowHelp() override;
  // On the press: a category expands or collapses, an entry is checked or
  // unchecked (see the class comment).
  void OnKeyEnter(uint8_t pressed) override;
  // True on a category's line.
  bool WantsEnter() const override;
  bool OnKeyLeft(uint8_t pressed) override;
  bool OnKeyRight(uint8_t pressed) override;

  // A new entry (a child of the entry `parent_index` unless `top_level`),
  // with `sorted` placed among its siblings in natural order ("Item 2"
  // before "Item 10"). An entry whose parent is not found is counted but
  // shows nowhere. Returns its index, or -1 when the heap is exhausted.
  int32_t AddItem(const String& text, int32_t parent_index, uint8_t top_level, uint8_t placeholder, uint8_t checked,
                  uint8_t expanded, uint8_t sorted);
  // A top-level entry, and the list drawn flat (without connectors).
  int32_t AddTopLevel(const String& text, uint8_t checked);
  // Removes an entry (pages remove only entries without children); the
  // checked count, the widest text and the selected line stay.
  void RemoveItem(int16_t index);
  void Clear();

  // The selected entry's index; 0 when no entry is selected.
  uint32_t GetSelectedId() const;
  bool IsSelectedChecked() const;
  bool IsSelectedExpanded() const;
  // False for a top-level or unknown entry.
  bool GetParentId(int16_t index, uint16_t* parent_index) const;
  // The entry's children, all or only those without the placeholder mark.
  uint16_t CountChildren(int16_t index, uint8_t all) const;
  // The placeholder mark.
  uint8_t GetItemFlag(int16_t index) const;
  // Expands every ancestor of the entry and selects its line.
  void RevealItem(int16_t index, uint8_t centre);
  // Makes `line` the top line; the selected line stays.
  void SetSelection(uint16_t line);
  // The entries' font; the line height follows it.
  void SetItemFont(int32_t new_font);
  void SetMaxChecked(const uint16_t* maximum);
  // Not 0: limit mode; 0: single-check mode.
  void SetLimitChecked(const uint32_t* limit);
  // 0 also hides the bar.
  void SetVScrollAllowed(uint8_t allow);
  void SetHScrollAllowed(uint8_t allow);
  void SetCheckedCount(uint16_t count) { checked_count = count; }
  // Checks or unchecks the selected entry without counting it.
  void SetSelectedChecked(uint8_t checked);
  // Single-check mode: the text of the entry checked last; limit mode: the
  // selected entry's text (empty when none).
  String GetCheckedText() const;
  void AppendToItemText(int32_t index, const String& text);
  // Pixels the list needs to show every line.
  int32_t ContentHeight() const;

  // Selects a line (kept within the lines), scrolled into view, centred
  // when asked.
  void SelectLine(int32_t line, uint8_t centre);
  void Select(int32_t index, uint8_t centre) override { SelectLine(index, centre); }
  void Relayout() override;
  int32_t RowCount() const override { return line_count; }
  int32_t VisibleRows() const override;

  // Walks over the lines (visible entries) or all entries from the first.
  int32_t CountVisibleLines() const;
  // The line of an entry; -1 when it does not show.
  int32_t LineOfNode(const CategoryNode* node) const;
  CategoryNode* NodeAtLine(int32_t line) const;
  CategoryNode* FindByIndex(int32_t index) const;
  CategoryNode* GetSelectedNode() const { return NodeAtLine(selected); }

  CategoryNodeList top_level;
  RefPtr<CategoryNode> checked_entry;  // the entry checked last in single-check mode
  uint16_t max_checked = kNoCheckLimit;
  uint16_t checked_count = 0;
  uint16_t next_index = 0;
  uint16_t entry_count = 0;
  int32_t line_count = 0;  // entries on lines
  uint8_t wrap = 0;        // kept for pages; nothing uses it
  int32_t entry_font = kDefaultWidgetFont;
  int32_t frame_style;
  uint8_t flat = 0;  // drawn without connectors
  String status_text;
  uint32_t limit_mode = 0;

 private:
  // The frame's inside, less the bands of shown bars.
  RowArea LinesArea() const;
  // A category expanded or collapsed, and the lines counted again.
  void SetExpanded(CategoryNode* node, uint8_t expanded);
  void CheckEntry(CategoryNode* node);
  void DrawRows(const RowArea& area, const FocusLook& look);
  void DrawConnectors(const CategoryNode& node, int32_t left, int32_t top, int32_t bottom);
};
