/*
 * Turns a tree of nodes into numbered lines and scrolls, checks and draws them. Selection and
 * scrolling work in line numbers, found by walking the tree with Next(true), while callers name
 * entries by index through FindByIndex. A change that shows or hides entries must bring line_count
 * up to date and then call Relayout, which sizes the bars from it. The keys go through
 * SetExpanded, which does both, or through CheckEntry, which handles the marks of the two check
 * modes. Draw places the rows by the bars' visible flags, so it relies on a layout done before it.
 */
#include "widgets/category_picker.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/callout.h"
#include "graphics/text_api.h"
#include "widgets/line_height.h"
#include "widgets/standard_colours.h"

namespace {

constexpr int32_t kBarBand = ScrollBar::Thickness;
constexpr int32_t kHelpFont = 12;
constexpr int32_t kFrameFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
// Each level of the tree is indented this far.
constexpr int32_t kIndent = 30;
// The dotted connectors: on-bits in pen colour 7, off-bits in palette index 15.
constexpr uint32_t kConnectorDots = 6;
constexpr int32_t kConnectorDotsLength = 4;
constexpr int32_t kConnectorGaps = 15;
constexpr int32_t kConnectorColour = 7;

uint32_t Pack(int32_t x, int32_t y) { return PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

}  // namespace

CategoryPicker::CategoryPicker(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown,
                               int32_t frame_style)
    : RowList(pos, size, port, caption_shown, SizeWidth(size) - 4), frame_style(frame_style) {
  SetItemFont(kDefaultWidgetFont);
  Clear();
}

void CategoryPicker::Clear() {
  top_level.Clear();
  checked_entry = nullptr;
  checked_count = next_index = entry_count = 0;
  line_count = 0;
  wrap = 0;
  ResetScrolling();
}

int32_t CategoryPicker::AddItem(const String& text, int32_t parent_index, uint8_t top, uint8_t placeholder,
                                uint8_t checked, uint8_t expanded, uint8_t sorted) {
  RefPtr<CategoryNode> node = MakeRef<CategoryNode>();
  CategoryNode* parent = top ? nullptr : FindByIndex(parent_index);
  if (parent && !parent->children) parent->children = MakeRef<CategoryNodeList>();
  // Fail before any counter moves, so -1 leaves the counts and the next index unchanged.
  if (!node || (parent && !parent->children)) return -1;
  flat = 0;
  node->text = text;
  node->index = next_index;
  node->expanded = expanded;
  node->placeholder = placeholder;
  node->checked = checked;
  if (checked) ++checked_count;
  if (top) {
    top_level.Append(node);
    ++line_count;
  } else if (parent) {
    node->parent = parent;
    // Stop at the first sibling that sorts after the new text: adding "Item 3" to "Item 2" and
    // "Item 10" stops at "Item 10". Equal texts keep their order of arrival, and without `sorted`
    // the loop does not run and the entry goes last.
    CategoryNode* before = nullptr;
    for (CategoryNode* sibling = parent->children->First(); sorted && sibling && !before;
         sibling = sibling->next.get()) {
      if (sibling->text.CompareNatural(text) > 0) before = sibling;
    }
    parent->children->InsertBefore(before, node);
    // An entry under a collapsed ancestor takes no line; the parent link must already be set for
    // IsShown to see it.
    if (node->IsShown()) ++line_count;
  }
  if (!limit_mode && checked) checked_entry = node;
  TextSize size;
  MeasureText(&entry_font, text, &size);
  widest = std::max<int32_t>(widest, size.width + 6);
  ++entry_count;
  ++next_index;
  Relayout();
  return static_cast<int32_t>(node->index);
}

int32_t CategoryPicker::AddTopLevel(const String& text, uint8_t checked) {
  const int32_t index = AddItem(text, -1, 1, 0, checked, 0, 0);
  // AddItem clears flat, so it is set after the call; a later direct AddItem brings the connectors
  // back.
  if (index >= 0) flat = 1;
  return index;
}

void CategoryPicker::RemoveItem(int16_t index) {
  CategoryNode* node = FindByIndex(index);
  if (!node) return;
  CategoryNode* parent = node->parent;
  node->parent = nullptr;  // the entry may outlive its parent as the checked entry
  (parent ? *parent->children : top_level).Remove(node);  // may release it
  --entry_count;
  line_count = CountVisibleLines();
  Relayout();
}

CategoryNode* CategoryPicker::FindByIndex(int32_t index) const {
  if (index < 0) return nullptr;
  for (CategoryNode* node = top_level.First(); node; node = node->Next(false)) {
    if (node->index == static_cast<uint32_t>(index)) return node;
  }
  return nullptr;
}

int32_t CategoryPicker::CountVisibleLines() const {
  int32_t lines = 0;
  for (const CategoryNode* node = top_level.First(); node; node = node->Next(true)) ++lines;
  return lines;
}

int32_t CategoryPicker::LineOfNode(const CategoryNode* node) const {
  int32_t line = 0;
  for (const CategoryNode* at = top_level.First(); at; at = at->Next(true), ++line) {
    if (at == node) return line;
  }
  return -1;
}

CategoryNode* CategoryPicker::NodeAtLine(int32_t line) const {
  if (line < 0) return nullptr;
  CategoryNode* node = top_level.First();
  for (int32_t i = 0; node && i < line; ++i) node = node->Next(true);
  return node;
}

uint32_t CategoryPicker::GetSelectedId() const {
  const CategoryNode* node = GetSelectedNode();
  return node ? node->index : 0;
}

bool CategoryPicker::IsSelectedChecked() const {
  const CategoryNode* node = GetSelectedNode();
  return node && node->checked;
}

bool CategoryPicker::IsSelectedExpanded() const {
  const CategoryNode* node = GetSelectedNode();
  return node && node->expanded;
}

bool CategoryPicker::GetParentId(int16_t index, uint16_t* parent_index) const {
  const CategoryNode* node = FindByIndex(index);
  if (!node || !node->parent || !parent_index) return false;
  *parent_index = static_cast<uint16_t>(node->parent->index);
  return true;
}

uint16_t CategoryPicker::CountChildren(int16_t index, uint8_t all) const {
  const CategoryNode* node = FindByIndex(index);
  return node ? node->CountChildren(all != 0) : 0;
}

uint8_t CategoryPicker::GetItemFlag(int16_t index) const {
  const CategoryNode* node = FindByIndex(index);
  return node ? node->placeholder : 0;
}

void CategoryPicker::RevealItem(int16_t index, uint8_t centre) {
  CategoryNode* node = FindByIndex(index);
  if (!node) return;
  // Expand first, count next, select last: SelectLine clamps to line_count, so an old count could
  // stop it short of the entry.
  for (CategoryNode* ancestor = node->parent; ancestor; ancestor = ancestor->parent) ancestor->expanded = 1;
  line_count = CountVisibleLines();
  SelectLine(LineOfNode(node), centre);
}

void CategoryPicker::SetSelection(uint16_t line) {
  first_visible = line;
  Relayout();
}

void CategoryPicker::SetItemFont(int32_t new_font) {
  entry_font = new_font;
  // The row height must be set before Relayout, which divides by it.
  row_height = LineHeightOf(entry_font);
  Relayout();
}

void CategoryPicker::SetMaxChecked(const uint16_t* maximum) {
  if (maximum) max_checked = *maximum;
}

void CategoryPicker::SetLimitChecked(const uint32_t* limit) {
  if (limit) limit_mode = *limit;
}

void CategoryPicker::SetVScrollAllowed(uint8_t allow) {
  allow_v_scroll = allow;
  if (!allow) v_scroll.visible = 0;
  Relayout();
}

void CategoryPicker::SetHScrollAllowed(uint8_t allow) {
  allow_h_scroll = allow;
  if (!allow) h_scroll.visible = 0;
  Relayout();
}

void CategoryPicker::SetSelectedChecked(uint8_t checked) {
  if (CategoryNode* node = GetSelectedNode()) node->checked = checked;
}

String CategoryPicker::GetCheckedText() const {
  if (!limit_mode) return status_text;
  const CategoryNode* node = GetSelectedNode();
  return node ? node->text : String();
}

void CategoryPicker::AppendToItemText(int32_t index, const String& text) {
  if (CategoryNode* node = FindByIndex(index)) node->text += text;
}

int32_t CategoryPicker::ContentHeight() const {
  const bool needs_h_bar = allow_h_scroll && width - 4 < widest;
  return line_count * row_height + 4 + (needs_h_bar ? kBarBand : 0);
}

int32_t CategoryPicker::VisibleRows() const {
  // Counts whole rows only: 106 pixels left with 20-pixel rows give 5. A list too short for its
  // caption gives a negative height, hence the floor at 0.
  const int32_t available = height - 4 - CaptionRowHeight() - (h_scroll.visible ? kBarBand : 0);
  return std::max(available / row_height, 0);
}

void CategoryPicker::SelectLine(int32_t line, uint8_t centre) {
  line = std::clamp(line, 0, std::max(line_count - 1, 0));
  const int32_t rows = VisibleRows();
  if (rows >= line_count) {
    first_visible = 0;
  } else if (centre) {
    first_visible = CentredTop(line, rows);
  } else if (line < first_visible) {
    first_visible = line < 1 ? 0 : line - 1;  // one line of context above
  } else if (line >= first_visible + rows - 1) {
    first_visible = line >= line_count - 1 ? line_count - rows : line - rows + 1;  // on the bottom row
  }
  selected = line;
  Relayout();
}

void CategoryPicker::Relayout() {
  const int32_t lines_height = line_count * row_height;
  const int32_t height_left = height - 4 - CaptionRowHeight();
  bool need_v = height_left < lines_height;
  const bool need_h = allow_h_scroll && width - 4 - (need_v ? kBarBand : 0) < widest;
  // Each bar takes room from the other direction, so need_v is tested again once need_h is known.
  // need_h needs no second test: need_v can only turn on here when need_h is already true.
  need_v = height_left - (need_h ? kBarBand : 0) < lines_height;
  LayoutHScroll(width - 4 - (need_v ? kBarBand : 0));
  const int32_t available = height_left - (need_h ? kBarBand : 0);
  // A part line left at the bottom counts as one more line.
  const int32_t total = (line_count + (available % row_height != 0 ? 1 : 0)) * row_height;
  LayoutVScroll(y1 + CaptionRowHeight(), available, total, static_cast<int16_t>(row_height));
  if (allow_v_scroll && available >= total && first_visible != 0) SelectLine(0, 0);
}

void CategoryPicker::SetExpanded(CategoryNode* node, uint8_t expanded) {
  node->expanded = expanded;
  // Relayout works from line_count, so the recount comes first. The selected line number is left
  // alone; a caller that hides the selected entry must move it.
  line_count = CountVisibleLines();
  Relayout();
}

void CategoryPicker::OnKeyEnter(uint8_t pressed) {
  CategoryNode* node = pressed ? GetSelectedNode() : nullptr;
  if (!node) return;
  if (node->IsCategory()) {
    SetExpanded(node, !node->expanded);
  } else {
    CheckEntry(node);
  }
}

void CategoryPicker::CheckEntry(CategoryNode* node) {
  // Only checking is stopped at the limit; with 3 of 3 checked, a checked entry can still be
  // unchecked.
  if (checked_count >= max_checked && !node->checked) {
    status_text.Clear();  // the limit is reached
    return;
  }
  node->checked = !node->checked;
  if (limit_mode) {
    if (node->checked) {
      ++checked_count;
    } else if (checked_count > 0) {
      // SetCheckedCount can put the count below the number of marks; without the test above, 0
      // would wrap round to 65535.
      --checked_count;
    }
  }
  status_text = node->checked ? node->text : String();
  if (!limit_mode) {
    // The reference in checked_entry keeps the old entry alive even if RemoveItem has taken it out
    // of the tree, so its mark can still be written.
    if (node->checked && checked_entry && checked_entry.get() != node) checked_entry->checked = 0;
    checked_entry = RefPtr<CategoryNode>(node);
  }
}

bool CategoryPicker::WantsEnter() const {
  const CategoryNode* node = GetSelectedNode();
  return node && node->IsCategory();
}

// Both the tree and the sideways scroll act on the key; it is not used when
// neither did anything.
bool CategoryPicker::OnKeyLeft(uint8_t pressed) {
  if (!pressed) return false;
  CategoryNode* node = GetSelectedNode();
  bool used = true;
  if (node && node->IsCategory() && node->expanded) {
    SetExpanded(node, 0);
  } else if (node && node->parent) {
    // Here the node is an entry or a category already collapsed, so its parent closes instead.
    CategoryNode* parent = node->parent;
    SetExpanded(parent, 0);
    const int32_t line = LineOfNode(parent);
    first_visible = std::min(first_visible, line);
    selected = line;
    Relayout();
  } else {
    used = false;
  }
  const bool sideways_not_used = RowList::OnKeyLeft(1);
  return !used && sideways_not_used;
}

bool CategoryPicker::OnKeyRight(uint8_t pressed) {
  if (!pressed) return false;
  CategoryNode* node = GetSelectedNode();
  const bool used = node && node->IsCategory();
  if (used) SetExpanded(node, 1);
  const bool sideways_not_used = RowList::OnKeyRight(1);
  return !used && sideways_not_used;
}

RowArea CategoryPicker::LinesArea() const {
  return RowArea{x1 + 2, y1 + CaptionRowHeight(), x2 - 2 - (v_scroll.visible ? kBarBand : 0),
                 y2 - 2 - (h_scroll.visible ? kBarBand : 0)};
}

void CategoryPicker::Draw(uint8_t active) {
  if (!visible) return;
  const int32_t list_top = DrawCaptionRow(active);
  port.SetColour(kSlotFill, kFrameFillColour);
  port.DrawBox(x1, list_top, x2, y2, frame_style);
  port.SetColour(kSlotFill, kDefaultFillColour);
  port.SetFont(entry_font);
  // The flat shadow colours hold for the rows only; the standard ones go back before the scroll
  // bar is drawn.
  UseFlatShadowColours(port);
  DrawRows(LinesArea(), SelectionLook(active));
  UseStandardShadowColours(port);
  // The horizontal bar only reserves its band.
  if (v_scroll.visible) DrawClipped(v_scroll, active);
}

void CategoryPicker::DrawRows(const RowArea& area, const FocusLook& look) {
  if (!flat) {
    port.SetPenPattern(kConnectorDots, kConnectorDotsLength);
    port.SetColourIndex(kSlotPatternOff, kConnectorGaps);
    port.SetColour(kSlotPen, kConnectorColour);
  }
  const int32_t rows = VisibleRows();
  int32_t line = first_visible;
  int32_t y = area.top + 4;
  for (const CategoryNode* node = NodeAtLine(line); node && line - first_visible < rows && y < area.bottom;
       node = node->Next(true), ++line, y += row_height) {
    // Rows begin 2 pixels below the area's top: with area.top 10 and 20-pixel rows, the first
    // spans 12 to 31 and the second 32 to 51.
    const int32_t top = y - 2;
    const int32_t bottom = std::min(top + row_height - 1, area.bottom);
    const Rect row{static_cast<int16_t>(area.left), static_cast<int16_t>(top), static_cast<int16_t>(area.right),
                   static_cast<int16_t>(bottom)};
    if (row.x1 > row.x2) break;  // no room: nothing of the row shows
    port.SetClipRect(&row);
    uint32_t flags = kWidgetTextFlags;
    if (line == selected) {
      port.DrawRectBox(&row, look.box_style);
      flags |= look.text_flags;
    }
    const int32_t x0 = area.left + kIndent * node->Depth() - h_offset;
    const int32_t mid = (top + bottom) / 2;
    if (!flat) DrawConnectors(*node, area.left, top, bottom);
    // With left 2, depth 1 and no sideways scroll, x0 is 32. An entry has its box at 38 and its
    // text at 62; a category has its expand image at 6 and its text at 36. In a flat list a
    // category has no image and its text stays at 62.
    int32_t text_x = x0 + kIndent;
    if (!node->IsCategory()) {
      port.DrawImage(x0 + 6, mid - 10, node->checked ? kImageTreeBoxChecked : kImageTreeBoxEmpty, false, false);
    } else if (!flat) {
      port.DrawImage(x0 - 26, mid - 7, node->expanded ? kImageTreeExpanded : kImageTreeCollapsed, false, false);
      text_x = x0 + 4;
    }
    port.DrawText(text_x, top + 3, node->text, flags);
  }
}

// The connector to the node from its parent's line, and the lines of the
// ancestors that continue below this row.
void CategoryPicker::DrawConnectors(const CategoryNode& node, int32_t left, int32_t top, int32_t bottom) {
  const int32_t mid = (top + bottom) / 2;
  // Each level's stem stands 19 pixels left of that level's x0 in DrawRows, so stems line up from
  // row to row.
  auto stem_x = [&](const CategoryNode& at) { return left + kIndent * at.Depth() - h_offset - 19; };
  const int32_t x = stem_x(node);
  port.DrawLine(x, mid, x + 21, mid, kLineDashed, true, false);
  // Nothing stands above the first line, so its stem starts at the middle; a later node without a
  // next sibling has its stem end there.
  if (&node == top_level.First()) {
    port.DrawLine(x, mid, x, bottom, kLineDashed, true, false);
  } else if (node.next) {
    port.DrawLine(x, top, x, bottom, kLineDashed, true, false);
  } else {
    port.DrawLine(x, top, x, mid, kLineDashed, true, false);
  }
  for (const CategoryNode* ancestor = node.parent; ancestor; ancestor = ancestor->parent) {
    // For a node at depth 3 whose depth 1 ancestor has a next sibling and whose parent has none,
    // just one stem is added, at left + 11 with no sideways scroll.
    if (ancestor->next) port.DrawLine(stem_x(*ancestor), top, stem_x(*ancestor), bottom, kLineDashed, true, false);
  }
}

void CategoryPicker::ShowHelp() {
  const RowArea area = LinesArea();
  // The same row top as in DrawRows, so the callout lines up with the selected line.
  const int32_t row_top = area.top + 2 + (selected - first_visible) * row_height;
  DrawTextBox(port, help_text, Pack(area.left, row_top),
              Pack(area.right, std::min(row_top + row_height - 1, area.bottom)), kHelpFont);
}
