#include "nmea/data/data_item_text_sheet.h"

#include "graphics/sheet_canvas.h"
#include "text/data_item_texts.h"

namespace {

// The font of gauge captions and data-box titles.
constexpr int kCaptionFont = 11;
constexpr int kRowsPerPage = (kDataItemTextRows + kDataItemSheetPages - 1) / kDataItemSheetPages;
constexpr int kRowPitch = 18;
// Clear of the widest name of any language in the caption font.
constexpr int kAbbreviationX = 346;

}  // namespace

void DrawDataItemTextSheet(GraphicsPort& port, int language, int page) {
  ClearSheet(port, 0);
  SetSheetGrey(port, kSlotText, 15);
  SetSheetGrey(port, kSlotPen, 4);
  port.SetFont(kCaptionFont);
  // The abbreviations stand beyond a rule, so that each can be read against
  // the room its name takes.
  port.DrawVLine(kAbbreviationX - 6, 0, kSheetSize - 1);
  const int first = page * kRowsPerPage;
  for (int row = 0; row < kRowsPerPage && first + row < kDataItemTextRows; ++row) {
    const int y = 4 + row * kRowPitch;
    port.DrawText(4, y, kDataItemNames[first + row].Text(language), 0);
    port.DrawText(kAbbreviationX, y, kDataItemAbbreviations[first + row].Text(language), 0);
  }
}
