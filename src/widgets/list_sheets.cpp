/*
 * Builds sample lists with fixed content, puts them into chosen states and draws them, once per
 * half of the surface. In each half the widgets are placed and checked first, then filled where
 * the placing helper has not done so, given focus, edit mode and selection, and drawn clipped. The
 * widgets are held by local references for one pass of the loop. If one of them cannot be placed,
 * the sheet stops before that half is drawn.
 */
#include "widgets/list_sheets.h"

#include "graphics/builtin_images.h"
#include "widgets/column_list.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/sheet_widgets.h"

namespace {

// Left half: an active window; right half: an inactive one.
constexpr int kHalves[2][2] = {{8, 1}, {248, 0}};
// Half of 480 is 240; 8 pixels of margin on both sides leave 224, so the halves cover x = 8 to 231
// and 248 to 471.
constexpr int kHalfWidth = 224;

String Numbered(const char* text, int n) {
  String numbered(text);
  numbered.AppendInt(n);
  return numbered;
}

RefPtr<DropDown> DropDownAt(GraphicsPort& port, int x, int y, const char* caption, int entries) {
  RefPtr<DropDown> drop = Place<DropDown>(port, x, y, kHalfWidth, 50);
  // A null result is passed on, and the sheet functions test for it before they use the widget.
  if (!drop) return drop;
  Caption(*drop, caption);
  for (int i = 0; i < entries; ++i) drop->AddItem(Numbered("Choice ", i + 1));
  return drop;
}

// Focus is set for a closed drop-down too, so the sheet shows its focused look; `open` goes in as
// the edit flag.
void ShowDropDown(DropDown& drop, uint8_t active, int32_t selected, bool open) {
  drop.Select(selected);
  drop.focused = 1;
  drop.SetEditing(open);
  DrawClipped(drop, active);
}

RefPtr<ListBox> ListAt(GraphicsPort& port, int x, int y, int h, uint8_t caption_row, const char* caption) {
  RefPtr<ListBox> list = Place<ListBox>(port, x, y, kHalfWidth, h, caption_row, int32_t{8});
  if (list) Caption(*list, caption);
  return list;
}

void FillLongList(ListBox& list) {
  // Entry 12, at index 11, is the disabled one.
  for (int i = 1; i <= 30; ++i) list.AddItem(Numbered("Sounding ", i), i != 12);
  // Index 7 holds "Sounding 8". Replacing its text does not update widest, so the long entry
  // appended below is the one that makes the list measure as wide.
  list.SetItemText(7, String("Sounding 8 with a name longer than the list"));
  list.AddItem(String("The last entry has a long name as well"), 1);
}

RefPtr<ColumnList> OverlayList(GraphicsPort& port, int x, int y) {
  RefPtr<ColumnList> list = Place<ColumnList>(port, x, y, kHalfWidth, 200, uint8_t{1});
  if (!list) return list;
  Caption(*list, "Overlays");
  list->AddColumn(kImageColumn, 0, 60, 12);
  list->AddColumn(kTextColumn, 60, 200, 12);
  list->SetColumnHeader(0, String("Icon"));
  list->SetColumnHeader(1, String("Data"));
  const int32_t images[] = {kImageTickMark, kImageCrossMark, kImageLampOn, kImageLampOff, kImageSquareFilled};
  const char* names[] = {"Depth", "Water Temp", "Speed", "Voltage", "Fuel Rate"};
  for (int i = 0; i < 5; ++i) {
    list->AddImageCell(0, 0, images[i]);
    // The fourth row, "Voltage", gets the disabled text cell.
    list->AddTextCell(1, String(names[i]), i != 3);
  }
  // The last row has no image: an index that names none.
  list->AddImageCell(0, 0, -1);
  list->AddTextCell(1, String("(Press ENT to add...)"), 1);
  return list;
}

RefPtr<ColumnList> SizeList(GraphicsPort& port, int x, int y) {
  RefPtr<ColumnList> list = Place<ColumnList>(port, x, y, kHalfWidth, 200, uint8_t{0});
  if (!list) return list;
  list->AddColumn(kTextColumn, 0, 150, 12);
  // The 260 lies beyond the list's width of 224, which leaves something to scroll to sideways.
  list->AddColumn(kTextColumn, 150, 260, 9);
  list->SetColumnHeader(0, String("Data Type"));
  list->SetColumnHeader(1, String("Size"));
  // Both columns get a cell in each pass, so the rows stay paired; rows 3, 6, 9 and 12 read
  // "Large".
  for (int i = 1; i <= 12; ++i) {
    list->AddTextCell(0, Numbered("Data ", i), 1);
    list->AddTextCell(1, String(i % 3 == 0 ? "Large" : "Small"), 1);
  }
  return list;
}

}  // namespace

void DrawDropDownSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  for (const auto& half : kHalves) {
    const uint8_t active = static_cast<uint8_t>(half[1]);
    RefPtr<DropDown> below = DropDownAt(port, half[0], 8, "Opens below", 8);
    RefPtr<DropDown> closed = DropDownAt(port, half[0], 214, "Closed", 3);
    // At y = 422 with a height of 50 the box ends at 471, leaving 8 pixels below it on a 480-pixel
    // surface, too few for the open list.
    RefPtr<DropDown> above = DropDownAt(port, half[0], 422, "Opens above", 4);
    if (!below || !closed || !above) return;
    ShowDropDown(*below, active, 6, true);
    ShowDropDown(*closed, active, 1, false);
    ShowDropDown(*above, active, 2, true);
  }
}

void DrawListBoxSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  for (const auto& half : kHalves) {
    const uint8_t active = static_cast<uint8_t>(half[1]);
    RefPtr<ListBox> long_list = ListAt(port, half[0], 8, 250, 1, "Soundings");
    RefPtr<ListBox> short_list = ListAt(port, half[0], 280, 110, 0, "");
    if (!long_list || !short_list) return;
    // Filling must come before Select, which clamps to the entries present: on an empty list, 14
    // would become 0.
    FillLongList(*long_list);
    long_list->focused = 1;
    long_list->SetEditing(1);
    long_list->Select(14, 1);
    // Left and Right scroll in edit mode, so these presses come after SetEditing.
    long_list->OnKeyRight(1);
    long_list->OnKeyRight(1);
    DrawClipped(*long_list, active);
    for (int i = 1; i <= 3; ++i) short_list->AddItem(Numbered("Preset ", i), i != 3);
    short_list->Select(1, 0);
    DrawClipped(*short_list, active);
  }
}

void DrawColumnListSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  for (const auto& half : kHalves) {
    const uint8_t active = static_cast<uint8_t>(half[1]);
    RefPtr<ColumnList> overlays = OverlayList(port, half[0], 8);
    RefPtr<ColumnList> sizes = SizeList(port, half[0], 250);
    if (!overlays || !sizes) return;
    const uint8_t on = 1;
    overlays->focused = 1;
    overlays->SetEditing(1);
    overlays->Select(2, 0);
    overlays->SetMoveMarkers(&on);
    DrawClipped(*overlays, active);
    sizes->focused = 1;
    sizes->SetEditing(1);
    // Row ten of twelve, centred, so that the list is drawn scrolled down.
    sizes->Select(9, 1);
    sizes->OnKeyRight(1);
    DrawClipped(*sizes, active);
  }
}
