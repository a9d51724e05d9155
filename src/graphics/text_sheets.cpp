#include "graphics/sheet_canvas.h"
#include "graphics/text_sheets.h"

#include <initializer_list>

#include "graphics/box_draw.h"
#include "graphics/callout.h"
#include "graphics/chart_label_fonts.h"
#include "graphics/font.h"
#include "graphics/text_draw.h"

namespace {

constexpr int kSize = 480;

// Page 0: a Latin-1 line with accented letters and signs.
constexpr const char* kLatin = "Depth 12.5 ft \xC4\xD6\xDC \xE0\xE9\xF1\xF8\xDF \xB0\xB1 Gy";
// Page 1 (Windows-1251): "Depth 12.5 m, water temperature".
constexpr const char* kRussian =
    "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0 12.5 \xEC, \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 \xE2\xEE\xE4\xFB \xA8\xB8";
constexpr int kTextFonts[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 29, 31, 32, 33};


// Light text with a black halo and a black shadow.
void StyleColours(GraphicsPort& port) {
  SetSheetGrey(port, kSlotText, 15);
  SetSheetGrey(port, kSlotHalo, 0);
  SetSheetGrey(port, kSlotShadowText, 15);
  SetSheetGrey(port, kSlotShadow, 0);
}

// "nn: " and the sample in font nn at (x, y); returns the font's height.
int FontLine(GraphicsPort& port, int font, int x, int y, const char* sample, uint32_t flags) {
  SetFont(*port.context(), font);
  String line(font);
  line += String(": ");
  line += String(sample);
  DrawText(*port.context(), x, y, line, flags, 0);
  return FontAt(font) ? FontAt(font)->height : 0;
}

uint32_t At(int x, int y) { return PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

// A line of a chart-label font: its 4-bit glyphs as they are, at (x, y).
int ChartLabelLine(GraphicsPort& port, int32_t font, int x, int y, const char* text) {
  ChartLabelFontDescriptor d;
  if (FillChartLabelFont(font, &d) != 0 || !d.glyphs) return 0;
  const Bitmap4& target = port.context()->target();
  for (const char* p = text; *p; ++p) {
    uint8_t code = static_cast<uint8_t>(*p);
    if (code < d.first_code || code > d.last_code) continue;
    const uint8_t* record = d.glyphs + (code - d.first_code) * d.record_size;
    for (uint32_t row = 0; row < d.cell_height; ++row) {
      for (uint32_t column = 0; column < d.cell_width; ++column) {
        uint8_t byte = record[row * d.row_bytes + column / 2];
        uint8_t grey = (column & 1) ? byte & 0x0F : byte >> 4;
        int px = x + static_cast<int>(column);
        int py = y + static_cast<int>(row);
        if (grey && target.Contains(px, py)) port.context()->PutPixel(px, py, grey);
      }
    }
    x += record[d.record_size - 1];
  }
  return static_cast<int>(d.cell_height);
}

}  // namespace

void DrawFontSheet(GraphicsPort& port) {
  ClearSheet(port, 0);
  SetSheetGrey(port, kSlotText, 15);
  int y = 4;
  for (int font : kTextFonts) y += FontLine(port, font, 4, y, kLatin, 0) + 2;
}

void DrawFigureFontSheet(GraphicsPort& port) {
  ClearSheet(port, 6);
  StyleColours(port);
  // Each figure font plain, outlined and shadowed.
  int y = 2;
  for (int font : {22, 23, 24, 25, 26, 27}) {
    const char* sample = font == 24 ? "A0\xB0\xC4" : (font == 25 ? "+1,2" : (font >= 26 ? "8." : "12:3"));
    SetFont(*port.context(), font);
    const uint32_t styles[3] = {0, kTextHalo, kTextShadow};
    const int step = font == 27 ? 156 : 160;
    for (int k = 0; k < 3; ++k) DrawText(*port.context(), 4 + k * step, y, String(sample), styles[k], 0);
    y += FontAt(font)->height + 2;
  }
}

void DrawRussianFontSheet(GraphicsPort& port) {
  ClearSheet(port, 0);
  SetSheetGrey(port, kSlotText, 15);
  int y = 4;
  for (int font : {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 29}) {
    y += FontLine(port, font, 4, y, kRussian, 0) + 3;
  }
}

void DrawTextStyleSheet(GraphicsPort& port) {
  ClearSheet(port, 6);
  StyleColours(port);
  // Every text font outlined and shadowed, in Latin-1 and, where the font
  // has a second page, in Russian.
  int y = 2;
  for (int font : kTextFonts) {
    const Font* f = FontAt(font);
    SetFont(*port.context(), font);
    DrawText(*port.context(), 4, y + 2, String("Halo \xC4g"), kTextHalo, 0);
    DrawText(*port.context(), 150, y + 2, String("\xC9y 3"), kTextShadow, 0);
    if (f->HasPage(1)) {
      DrawText(*port.context(), 250, y + 2, String("|1|\xCC\xEE\xF0\xE5"), kTextHalo, 0);
      DrawText(*port.context(), 380, y + 2, String("|1|\xD9\xE8\xF2"), kTextShadow, 0);
    }
    y += f->height + 4;
  }
}

void DrawTextLayoutSheet(GraphicsPort& port) {
  ClearSheet(port, 0);
  DrawingContext& context = *port.context();
  SetSheetGrey(port, kSlotText, 15);
  SetSheetGrey(port, kSlotPen, 5);
  // Placing flags about the cross of a point, in font 12.
  SetFont(context, 12);
  const uint32_t placings[] = {0, kTextCentreX | kTextCentreY, kTextRightEnd | kTextBottomEnd, kTextBaseline,
                               kTextCapMiddle, kTextCapTop};
  int x = 40;
  for (uint32_t flags : placings) {
    port.DrawHLine(x - 30, 30, x + 30);
    port.DrawVLine(x, 10, 50);
    DrawText(context, x, 30, String("Hg"), flags, 0);
    x += 78;
  }
  // Turned text about a centre: a font with turned glyphs and one without.
  SetSheetGrey(port, kSlotHalo, 4);
  int cx = 120;
  for (int font : {10, 4}) {
    SetFont(context, font);
    for (int angle = 0; angle < 360; angle += 45) {
      DrawText(context, cx, 160, String("  Angle 123"), angle == 45 ? uint32_t{kTextHalo} : 0u, angle);
    }
    cx += 240;
  }
  SetFont(context, 13);
  DrawText(context, 20, 300, String("Steep 30"), 0, 30);
  DrawText(context, 160, 300, String("Steep 100"), 0, 100);
  // A wrapped help text and a selection.
  SetFont(context, 3);
  String help("Press ENTER to accept the new range, or EXIT to leave the page with no changes made to it.");
  TextSize size;
  String wrapped = FontAt(3)->WrapText(help, 200, &size);
  SetSheetGrey(port, kSlotBoxFill11, 3);
  port.DrawHLine(260, 318, 460);
  DrawText(context, 260, 320, wrapped, 0, 0);
  SetSheetGrey(port, kSlotBoxFill13, 9);
  SetSheetGrey(port, kSlotTextFlag10, 15);
  SetSheetGrey(port, kSlotTextFlag12, 0);
  SetFont(context, 11);
  DrawTextWithSelection(context, 260, 420, String("Range 120 ft"), kTextFlagColours, 6, 8);
  DrawTextWithSelection(context, 260, 450, String("Range 120 ft"), kTextFlagColours | kTextAltColour, 0, 4);
}

void DrawCalloutSheet(GraphicsPort& port) {
  ClearSheet(port, 4);
  Rect whole{0, 0, kSize - 1, kSize - 1};
  // Anchors as frames, their callouts beside them: right of and above the
  // anchor, flush with the right edge, below an anchor in the top rows.
  const Rect anchors[] = {{20, 130, 60, 145}, {420, 40, 479, 60}, {20, 2, 80, 12}};
  const char* texts[] = {"Sets the depth range", "Flush with the right edge", "Below an anchor at the top"};
  for (int i = 0; i < 3; ++i) {
    const Rect& a = anchors[i];
    SetSheetGrey(port, kSlotPen, 10);
    port.DrawBox(a.x1, a.y1, a.x2, a.y2, kBoxFrame);
    DrawTextBox(port, String(texts[i]), At(a.x1, a.y1), At(a.x2, a.y2), i == 1 ? 9 : 12);
    port.SetClipRect(&whole);
  }
  DrawTextBoxAtPoint(port, String("From a point; longer help wraps at 234 pixels"), At(330, 130));
  port.SetClipRect(&whole);
  DrawTextBoxAtPoint(port, String("Left edge"), At(4, 176));
  port.SetClipRect(&whole);
  int y = 208;
  for (int32_t font = 0; font < kChartLabelFontCount; ++font) y += ChartLabelLine(port, font, 4, y, "Chart 0123 Ab");
}

void DrawTestCardText(GraphicsPort& port) {
  DrawingContext& context = *port.context();
  Rect whole{0, 0, kSize - 1, kSize - 1};
  port.SetClipRect(&whole);
  // The number of each grey on its bar, dark on the light ones.
  SetFont(context, 9);
  for (int grey = 0; grey < 16; ++grey) {
    SetSheetGrey(port, kSlotText, grey < 9 ? 15 : 0);
    DrawText(context, grey * 30 + 15, 186, String(grey), kTextCentreX, 0);
  }
  // A title between the bars and the dashed line, outlined.
  SetSheetGrey(port, kSlotText, 15);
  SetSheetGrey(port, kSlotHalo, 0);
  SetFont(context, 12);
  DrawText(context, 240, 313, String("Sonar 480 x 480, 16 greys"), kTextCentreX | kTextCentreY | kTextHalo, 0);
  // Boxes and a callout in the free space at the bottom.
  SetSheetGrey(port, kSlotFill, 9);
  SetSheetGrey(port, kSlotBevel6, 3);
  SetSheetGrey(port, kSlotBevel7, 12);
  SetSheetGrey(port, kSlotBevel8, 5);
  SetSheetGrey(port, kSlotBevel9, 14);
  port.DrawBox(160, 432, 196, 470, kBoxRaised);
  port.DrawBox(284, 432, 320, 470, kBoxSunken);
  port.DrawBox(204, 456, 276, 472, kBoxTwoToneAcross);
  DrawTextBoxAtPoint(port, String("Help"), At(240, 428));
  port.SetClipRect(&whole);
}
