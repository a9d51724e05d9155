/*
 * Places entry widgets on a fixed sheet, loads them with sample values, presses keys on some by
 * calling their handlers, and draws them into the given port. The helpers share the work: one
 * turns a fixed position into text, one makes a configured field, and one leaves a field in the
 * middle of an edit. The entry tables are built before a field is placed. A field then gets its
 * format or range, its value, its edit and its drawing, in that order.
 */
#include "widgets/entry_sheets.h"

#include "foundation/localized_text.h"
#include "geo/direction_letters.h"
#include "geo/geo_math.h"
#include "geo/position_format.h"
#include "geo/position_format_settings.h"
#include "graphics/sheet_canvas.h"
#include "graphics/text_draw.h"
#include "widgets/number_edit.h"
#include "widgets/position_entry.h"
#include "widgets/sheet_widgets.h"
#include "widgets/text_entry.h"
#include "widgets/text_field.h"
#include "widgets/time_entry.h"

namespace {

constexpr int kColumnX[2] = {14, 254};
constexpr uint8_t kColumnActive[2] = {1, 0};
constexpr int kColumnWidth = 222;
// Rows start at 4 + row * 29 and a field is 27 high, so 16 rows fit on the sheet: the last one
// covers 439..465.
constexpr int kSideRowHeight = 29;
constexpr int kSideLabelPercent = 33;
// Captions and notes in a small font, so that the fields get the room.
constexpr int32_t kCaptionFont = 9;
constexpr int32_t kNoteFont = 2;

// A sample position per format and the datum its grid needs.
struct Sample {
  uint32_t datum;
  double latitude, longitude;  // degrees, WGS 84
};
// Indexed by format number, so the order of the records matters and a new format needs its record
// at the same place.
constexpr Sample kSamples[kPositionFormats] = {
    {0, 51.4779, -0.0015},   {0, -45.5, -170.25},     {0, 10.0, 20.0},         {0, -33.8688, 151.2093},
    {0, 51.4779, -0.0015},   {0, 40.7128, -74.006},   {0, 51.4779, -0.0015},   {0, 42.3601, -71.0589},
    {132, 51.4779, -0.0015}, {81, 53.3498, -6.2603},  {0, 60.1699, 24.9384},   {142, 52.52, 13.405},
    {68, -41.2865, 174.7762}, {158, 59.3293, 18.0686}, {44, 46.948, 7.4474},   {76, 25.033, 121.5654},
    {2, 37.9838, 23.7275},   {0, 51.4779, -0.0015},
};

// The lines of a format's sample position, in a language.
void SampleLines(uint32_t format, uint32_t language, String lines[kPositionLines]) {
  PositionFormatContext context;
  context.datum = kSamples[format].datum;
  context.format_id = static_cast<int32_t>(format);
  GridIndexForFormat(context.format_id, context.grid_row);
  context.loran_gri = 9960;
  context.secondary1 = 'W';
  context.secondary2 = 'X';
  context.language = language;
  const LatLon position{kSamples[format].latitude * kRadiansPerDegree, kSamples[format].longitude * kRadiansPerDegree};
  uint8_t northern = 0;
  FormatPosition(context, position, lines[0], lines[1], lines[2], northern, '0', kFormatOfContext);
  if (format == kFormatLocalGrid) {
    // Local-grid distances are not written from a position: two made-up ones.
    lines[0] = String(DirectionLetter(language, kUp)) + String(":  12.50\"");
    lines[1] = String(DirectionLetter(language, kLeft)) + String(": 103.07\"");
  }
}

// Text on the sheet outside any widget.
void Note(GraphicsPort& port, int x, int y, const String& text, int32_t font = kNoteFont) {
  // The port may still carry the clip of a widget drawn before, which would cut the text off, so
  // the clip is opened to the whole sheet. The corners are inclusive.
  const Rect whole{0, 0, kSheetSize - 1, kSheetSize - 1};
  port.SetClipRect(&whole);
  port.SetFont(font);
  port.DrawText(x, y, text, 0);
}

// Moves the cursor `rights` positions and steps the character up once.
void EditSome(EntryField& field, int rights) {
  field.focused = 1;
  field.SetEditing(1);
  // Right jumps over literals, so `rights` counts key presses, not characters. In 12:34 with a
  // literal colon, two presses from the first digit lead to position 3, the digit 3.
  for (int i = 0; i < rights; ++i) field.OnKeyRight(1);
  field.OnKeyUp(1);
}

RefPtr<PositionEntry> PositionAt(GraphicsPort& port, int x, int y, uint32_t format, uint16_t line,
                                 uint32_t language) {
  RefPtr<PositionEntry> entry = Place<PositionEntry>(port, x, y, kColumnWidth, kSideRowHeight - 2, uint8_t{1});
  if (!entry) return entry;
  entry->side_label = 1;
  entry->side_label_width = kSideLabelPercent;
  entry->SetFont(kCaptionFont);
  entry->SetLanguage(language);
  entry->SetFormat(format);
  entry->SetLine(line);
  return entry;
}

// Each format's lines one below the other, the formats numbered, formats
// first..split - 1 on the left (an active window), split..last on the
// right (an inactive one); the first line of each format edited (two
// positions right, one step up).
void DrawFormats(GraphicsPort& port, uint32_t first, uint32_t split, uint32_t last) {
  StartWidgetSheet(port);
  BuildEntryFieldTables();
  int row = 0;
  for (uint32_t format = first; format <= last; ++format) {
    const int column = format < split ? 0 : 1;
    if (format == split) row = 0;
    String lines[kPositionLines];
    SampleLines(format, kEnglish, lines);
    Note(port, kColumnX[column] - 12, 8 + row * kSideRowHeight, String(static_cast<int>(format)));
    for (uint16_t line = 0; line < kPositionLines; ++line) {
      RefPtr<PositionEntry> entry =
          PositionAt(port, kColumnX[column], 4 + row * kSideRowHeight, format, line, kEnglish);
      if (!entry) return;
      // A line that is not visible takes no row, so the next visible one moves up. A format with
      // two visible lines uses two rows.
      if (!entry->visible) continue;
      entry->SetText(lines[line]);
      if (line == 0) EditSome(*entry, 2);
      DrawClipped(*entry, kColumnActive[column]);
      ++row;
    }
  }
}

}  // namespace

// Formats 0..4 go to the left column, 5..8 to the right one.
void DrawPositionEntrySheet1(GraphicsPort& port) { DrawFormats(port, 0, 5, 8); }

void DrawPositionEntrySheet2(GraphicsPort& port) { DrawFormats(port, 9, 14, 17); }

void DrawPositionLanguageSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  BuildEntryFieldTables();
  // One field per line at (column, row), the latitude being edited.
  auto show = [&](int column, int row, uint32_t format, uint16_t line, uint32_t language) {
    String lines[kPositionLines];
    // Text and field get the same language: a direction letter that is not in the field's own
    // character set would have no index there.
    SampleLines(format, language, lines);
    RefPtr<PositionEntry> entry = PositionAt(port, kColumnX[column], 4 + row * kSideRowHeight, format, line, language);
    if (!entry) return;
    entry->SetText(lines[line]);
    if (line == 0) EditSome(*entry, 0);
    // Both columns are drawn as active here, unlike on the other two-column sheets.
    DrawClipped(*entry, 1);
  };
  // Degrees and minutes: languages 0..5 on the left, 6..10 on the right.
  for (uint32_t language = 0; language < LocalizedText::kLanguages; ++language) {
    const int column = language < 6 ? 0 : 1;
    // Two rows per language: language 4 starts at row 8 on the left, and language 10, with 10 % 6
    // = 4, at row 8 on the right.
    const int first_row = static_cast<int>(language % 6) * 2;
    for (uint16_t line = 0; line < 2; ++line) show(column, first_row + line, 1, line, language);
  }
  // The local grid's up/down and right/left letters.
  for (uint16_t line = 0; line < 2; ++line) {
    // The languages fill rows 0..11 on the left (6 * 2) and 0..9 on the right (5 * 2), so the
    // local grid starts at 12 and 10 and both columns end at row 13.
    show(0, 12 + line, 6, line, kFrench);
    show(1, 10 + line, 6, line, kRussian);
    show(1, 12 + line, 6, line, kSwedish);
  }
}

void DrawTimeAndNumberSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  BuildEntryFieldTables();
  // Nine captioned fields 46 pixels apart bring y to 4 + 9 * 46 = 418, and the bare field below
  // covers 434..461, so no further slot fits.
  constexpr int kHeight = 42;
  constexpr int kGap = 4;
  for (int column = 0; column < 2; ++column) {
    const int x = kColumnX[column];
    int y = 4;
    // Captions a widget just placed and moves y on to the next slot. The widget was placed with
    // the old y, so this has to come after Place. An empty pointer passes through unchanged for
    // the caller to test.
    auto place = [&](auto made, const char* caption) {
      if (made) {
        Caption(*made, caption, kCaptionFont);
        y += kHeight + kGap;
      }
      return made;
    };
    auto show = [&](EntryField& field) { DrawClipped(field, kColumnActive[column]); };
    for (uint32_t format = 0; format < kTimeFormats; ++format) {
      RefPtr<TimeEntry> time = Place<TimeEntry>(port, x, y, kColumnWidth, kHeight, uint8_t{1});
      if (!place(time, format == 0 ? "24 hours" : format == 1 ? "12 hours" : "Hours up to 99")) return;
      time->SetFormat(format);
      time->SetText(String(format == 0 ? "13:45:07" : format == 1 ? "01:05:00 PM" : "99:00:30"));
      if (format == 1) EditSome(*time, 3);
      show(*time);
    }
    struct NumberSample {
      const char* caption;
      int32_t min, max;
      uint16_t decimals;
      uint8_t is_signed;
      float value;
      int edit_rights;  // -1: not edited
    };
    // The value 1500 against 0..999 and the value -20000 against -10000..5 lie beyond their
    // ranges, so the sheet shows what the field makes of them.
    const NumberSample numbers[] = {
        {"0..9999: 42", 0, 9999, 0, 0, 42.0f, -1},
        {"Signed, one decimal", 0, 9, 1, 1, -2.5f, 2},
        {"0..999.99: 1500", 0, 999, 2, 0, 1500.0f, -1},
        {"-10000..5: -20000", -10000, 5, 0, 1, -20000.0f, -1},
    };
    for (const NumberSample& n : numbers) {
      RefPtr<NumberEdit> number = Place<NumberEdit>(port, x, y, kColumnWidth, kHeight, uint8_t{1});
      if (!place(number, n.caption)) return;
      number->SetRange(n.min, n.max, n.decimals, n.is_signed);
      if (n.decimals > 0) {
        number->SetFloatValue(n.value);
      } else {
        number->SetValue(static_cast<int32_t>(n.value));
      }
      if (n.edit_rights >= 0) EditSome(*number, n.edit_rights);
      show(*number);
    }
    RefPtr<TextField> name = Place<TextField>(port, x, y, kColumnWidth, kHeight, uint8_t{1});
    if (!place(name, "Device name")) return;
    name->SetLength(1, 16);
    name->SetText(String("Port engine"));
    EditSome(*name, 5);
    show(*name);
    RefPtr<TextEntry> text = Place<TextEntry>(port, x, y, kColumnWidth, kHeight, uint8_t{1});
    if (!place(text, "Text entry")) return;
    text->SetText(String("Shown, not edited"));
    show(*text);
    // Without a caption, focused: the frame outside the field.
    RefPtr<NumberEdit> bare = Place<NumberEdit>(port, x + 2, y + 16, kColumnWidth - 4, 28, uint8_t{0});
    if (!bare) return;
    bare->SetValue(7);
    bare->focused = 1;
    show(*bare);
  }
}

namespace {

struct EditKey {
  const char* name;
  void (*press)(EntryField&);
};

// Entry i leads from frame i to frame i + 1, so there is one key fewer than there are frames. ENT
// and EXIT call SetEditing, as a window does.
const EditKey kEditKeys[kLatitudeEditFrames - 1] = {
    {"ENT", [](EntryField& f) { f.SetEditing(1); }},
    {"Up", [](EntryField& f) { f.OnKeyUp(1); }},
    {"Right", [](EntryField& f) { f.OnKeyRight(1); }},
    {"Up", [](EntryField& f) { f.OnKeyUp(1); }},
    {"Right", [](EntryField& f) { f.OnKeyRight(1); }},
    {"Down", [](EntryField& f) { f.OnKeyDown(1); }},
    {"Right", [](EntryField& f) { f.OnKeyRight(1); }},
    {"Up", [](EntryField& f) { f.OnKeyUp(1); }},
    {"Up", [](EntryField& f) { f.OnKeyUp(1); }},
    {"Left", [](EntryField& f) { f.OnKeyLeft(1); }},
    {"EXIT", [](EntryField& f) { f.SetEditing(0); }},
};

}  // namespace

void DrawLatitudeEditFrame(GraphicsPort& port, int frame) {
  StartWidgetSheet(port);
  BuildEntryFieldTables();
  RefPtr<PositionEntry> entry = Place<PositionEntry>(port, 100, 150, 280, 70, uint8_t{1});
  if (!entry) return;
  entry->SetFormat(0);
  entry->SetText(String("N  05.00120\xB0"));
  entry->focused = 1;
  // Each frame replays the keys on a fresh field, so frames can be drawn in any order. Frame 3
  // presses ENT, Up and Right; a negative frame presses nothing, and one above 11 presses all
  // eleven keys.
  for (int step = 0; step < frame && step < kLatitudeEditFrames - 1; ++step) kEditKeys[step].press(*entry);
  String title("Latitude, frame ");
  title.AppendInt(frame);
  // Names the last key pressed: frame 3 shows kEditKeys[2], Right. Frame 0 and numbers past the
  // table get no name.
  if (frame > 0 && frame < kLatitudeEditFrames) title += String(": ") + String(kEditKeys[frame - 1].name);
  Note(port, 100, 100, title, kDefaultWidgetFont);
  DrawClipped(*entry, 1);
  Note(port, 100, 250, String("Value: ") + entry->GetText(), kDefaultWidgetFont);
}
