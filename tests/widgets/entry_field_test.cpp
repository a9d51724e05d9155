// Entry fields edited with the arrow keys: stepping characters through
// their sets, moving the cursor over literals, resetting to the minimum,
// title case, and editing that is kept or cancelled. Key sequences run as
// tables: keys in, edit and display texts out.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "widgets/number_edit.h"
#include "widgets/position_entry.h"
#include "widgets/text_entry.h"
#include "widgets/text_field.h"
#include "widgets/time_entry.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// 8-bit view of a text: code 0 (the fill as wide as '0') shown as '_',
// Cyrillic letters as '?'.
std::string Plain(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    const FontChar c = *text.At(i);
    out += c.code == 0 ? '_' : c.page == 0 ? static_cast<char>(c.code) : '?';
  }
  return out;
}

// Runs keys: U, D (Up and Down pressed and let go), L and l (Left pressed,
// let go), R (Right pressed). Returns one mark per key: '.' used, '!' not
// used (the window beeps).
std::string Keys(EntryField& field, const char* keys) {
  std::string marks;
  for (const char* k = keys; *k; ++k) {
    bool unused = false;
    switch (*k) {
      case 'U': unused = field.OnKeyUp(1) || field.OnKeyUp(0); break;
      case 'D': unused = field.OnKeyDown(1) || field.OnKeyDown(0); break;
      case 'L': unused = field.OnKeyLeft(1); break;
      case 'l': unused = field.OnKeyLeft(0); break;
      case 'R': unused = field.OnKeyRight(1); break;
    }
    marks += unused ? '!' : '.';
  }
  return marks;
}

RefPtr<PositionEntry> Position(WidgetCanvas& canvas, uint32_t format, uint16_t line) {
  BuildEntryFieldTables();
  RefPtr<PositionEntry> entry = MakeWidget<PositionEntry>(canvas, 0, 0, 200, 50, uint8_t{1});
  entry->SetFormat(format);
  entry->SetLine(line);
  return entry;
}

RefPtr<NumberEdit> Number(WidgetCanvas& canvas, int32_t min, int32_t max, uint16_t decimals, uint8_t is_signed) {
  RefPtr<NumberEdit> edit = MakeWidget<NumberEdit>(canvas, 0, 0, 200, 50, uint8_t{1});
  edit->SetRange(min, max, decimals, is_signed);
  return edit;
}

const char kLatitude[] = "N  05.00120\xB0";

struct KeyCase {
  const char* name;
  std::function<RefPtr<EntryField>(WidgetCanvas&)> make;
  const char* text;  // loaded before editing starts
  uint8_t auto_fill;
  const char* keys;
  const char* marks;
  const char* edit;   // edit text after the keys
  const char* value;  // the value after leaving editing with EXIT
};

RefPtr<EntryField> Latitude(WidgetCanvas& canvas) { return Position(canvas, 0, 0); }
RefPtr<EntryField> OneDigit(WidgetCanvas& canvas) { return Number(canvas, 0, 9, 0, 0); }
RefPtr<EntryField> SignedDigit(WidgetCanvas& canvas) { return Number(canvas, 0, 9, 0, 1); }
RefPtr<EntryField> IrishSquare(WidgetCanvas& canvas) { return Position(canvas, 9, 0); }
RefPtr<EntryField> UtmZone(WidgetCanvas& canvas) { return Position(canvas, 3, 0); }
RefPtr<EntryField> TwelveHours(WidgetCanvas& canvas) {
  RefPtr<TimeEntry> time = MakeWidget<TimeEntry>(canvas, 0, 0, 200, 50, uint8_t{1});
  time->SetFormat(1);
  return time;
}

const KeyCase kKeyCases[] = {
    {"Up on 9 gives 0", &OneDigit, "9", 1, "U", ".", "0", "0"},
    {"Down on 0 gives 9", &OneDigit, "0", 1, "D", ".", "9", "9"},
    {"the sign steps to minus", &SignedDigit, "+5", 1, "U", ".", "-5", "-5"},
    {"the sign steps back to plus", &SignedDigit, "+5", 1, "UU", "..", "+5", "+5"},
    // Without auto-fill the blank stays until the step.
    {"a blank digit steps up to 1", &Latitude, "N   5.00120\xB0", 0, "RU", "..", "N  15.00120\xB0",
     "N  15.00120\xB0"},
    {"a blank digit steps down to 9", &Latitude, "N   5.00120\xB0", 0, "RD", "..", "N  95.00120\xB0",
     "N  95.00120\xB0"},
    // With auto-fill, moving onto the blank fills it with '0' first.
    {"auto-fill, then Up", &Latitude, "N   5.00120\xB0", 1, "RU", "..", "N  15.00120\xB0", "N  15.00120\xB0"},
    {"outside the set, Up gives the second", &IrishSquare, "1", 0, "U", ".", "B", "B"},
    {"outside the set, Down gives the last", &IrishSquare, "1", 0, "D", ".", "Z", "Z"},
    {"letters wrap", &IrishSquare, "Z", 1, "UUD", "...", "A", "A"},
    {"the hemisphere steps", &Latitude, kLatitude, 1, "U", ".", "S  05.00120\xB0", "S  05.00120\xB0"},
    // Right over the literals to the last digit, never onto the trailing
    // literal; Left back over them.
    {"right stops before the trailing literal", &Latitude, kLatitude, 1, "RRRRRRRRU", ".......!.",
     "N  05.00121\xB0", "N  05.00121\xB0"},
    {"left back over the literals", &Latitude, kLatitude, 1, "RRRLLLU", ".......", "S  05.00120\xB0",
     "S  05.00120\xB0"},
    {"right at the last position", &UtmZone, "30", 1, "RRU", ".!.", "31", "31"},
    // Left at the start resets once per press; held, it is not used.
    {"left at the start resets", &Latitude, "S  45.12345\xB0", 1, "L", ".", "N  00.00000\xB0",
     "N  00.00000\xB0"},
    {"left held at the start", &Latitude, "S  45.12345\xB0", 1, "RLLUL", "..!.!", "N  45.12345\xB0",
     "N  45.12345\xB0"},
    {"left pressed again", &Latitude, "S  45.12345\xB0", 1, "RLlL", "....", "N  00.00000\xB0",
     "N  00.00000\xB0"},
    {"the am/pm letter steps", &TwelveHours, "11:59:59 AM", 1, "RRRRRRU", ".......", "11:59:59 PM",
     "11:59:59 PM"},
    {"the time stops before M", &TwelveHours, "11:59:59 AM", 1, "RRRRRRR", "......!", "11:59:59 AM",
     "11:59:59 AM"},
};

TEST(EntryField, KeySequences) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    WidgetCanvas canvas(8, 8);
    RefPtr<EntryField> field = c.make(canvas);
    field->auto_fill = c.auto_fill;
    field->SetText(String(c.text));
    ASSERT_EQ(field->SetEditing(1), 1);
    EXPECT_EQ(Keys(*field, c.keys), c.marks);
    EXPECT_EQ(Plain(field->edit_text), Plain(String(c.edit)));
    field->SetEditing(0);
    EXPECT_EQ(field->editing, 0);
    EXPECT_EQ(Plain(field->GetText()), Plain(String(c.value)));
  }
}

TEST(EntryField, LeadingZerosOfNumberSegmentsShowTheirFill) {
  WidgetCanvas canvas(8, 8);
  RefPtr<PositionEntry> latitude = Position(canvas, 0, 0);
  latitude->SetText(String(kLatitude));
  // The degrees fill with a blank; the decimals keep their zeros (fill '0').
  EXPECT_EQ(Plain(latitude->GetDisplayText()), "N   5.00120\xB0");
  EXPECT_EQ(Plain(latitude->edit_text), "N  05.00120\xB0");
  // A zero is not leading at a segment's last position or before a blank.
  latitude->SetText(String("N  00.00000\xB0"));
  EXPECT_EQ(Plain(latitude->GetDisplayText()), "N   0.00000\xB0");
  RefPtr<NumberEdit> blanks = Number(canvas, 0, 9999, 0, 0);
  blanks->SetText(String("00 7"));
  EXPECT_EQ(Plain(blanks->GetDisplayText()), "_0 7");
}

TEST(EntryField, ExitKeepsTheEditAndCancelRestoresTheValue) {
  WidgetCanvas canvas(8, 8);
  RefPtr<PositionEntry> latitude = Position(canvas, 0, 0);
  latitude->SetText(String(kLatitude));
  latitude->SetEditing(1);
  Keys(*latitude, "URU");
  EXPECT_EQ(Plain(latitude->GetText()), "S  15.00120\xB0");
  latitude->CancelEdit();
  EXPECT_EQ(latitude->editing, 0);
  EXPECT_EQ(latitude->GetCursor(), 0);
  EXPECT_EQ(Plain(latitude->GetText()), "N  05.00120\xB0");
  EXPECT_EQ(Plain(latitude->GetDisplayText()), "N   5.00120\xB0");

  latitude->SetEditing(1);
  Keys(*latitude, "URU");
  latitude->SetEditing(0);
  EXPECT_EQ(Plain(latitude->GetText()), "S  15.00120\xB0");
  EXPECT_EQ(Plain(latitude->GetDisplayText()), "S  15.00120\xB0") << "the display follows the edit";
  latitude->CancelEdit();
  EXPECT_EQ(Plain(latitude->GetText()), "N  05.00120\xB0") << "the value kept at the last start";
}

TEST(EntryField, ResetsNumbersToTheirMinimum) {
  WidgetCanvas canvas(8, 8);
  // A UTM zone starts at 1; a signed range keeps the minimum's '-'.
  RefPtr<PositionEntry> zone = Position(canvas, 3, 0);
  zone->SetText(String("45"));
  zone->SetEditing(1);
  EXPECT_EQ(Keys(*zone, "L"), ".");
  EXPECT_EQ(Plain(zone->GetText()), "01");
  RefPtr<NumberEdit> number = Number(canvas, -30, 50, 1, 1);
  number->SetFloatValue(12.5f);
  EXPECT_EQ(Plain(number->GetText()), "+012.5");
  number->SetEditing(1);
  Keys(*number, "L");
  EXPECT_EQ(Plain(number->edit_text), "+-30.0");
}

TEST(EntryField, TextIsTitleCased) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextField> name = MakeWidget<TextField>(canvas, 0, 0, 300, 50, uint8_t{1});
  name->SetLength(1, 10);
  name->SetText(String(""));
  EXPECT_EQ(name->edit_text.Length(), 10);
  EXPECT_TRUE(name->GetText().IsEmpty()) << "blanks only";
  name->SetEditing(1);
  // Set 2: blank, a..z (1..26), "!#&*()-/" (27..34), the apostrophe (35).
  const std::string o(15, 'U');
  const std::string apostrophe(13, 'D');
  const std::string keys = o + "R" + apostrophe + "RUURRUUURU";
  Keys(*name, keys.c_str());
  EXPECT_EQ(Plain(name->edit_text), "O'b Ca    ");
  name->SetEditing(0);
  EXPECT_EQ(Plain(name->GetText()), "O'b Ca");
  name->all_capitals = 1;
  name->SetEditing(1);
  Keys(*name, "U");
  EXPECT_EQ(Plain(name->GetText()), "P'B CA");
}

TEST(EntryField, ATextFieldHoldsItsMaximumLength) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextField> name = MakeWidget<TextField>(canvas, 0, 0, 300, 50, uint8_t{1});
  EXPECT_EQ(name->entry_font, 12);
  EXPECT_EQ(name->auto_fill, 0);
  name->SetLength(1, 32);
  name->SetText(String("Echo"));
  EXPECT_EQ(name->edit_text.Length(), 32);
  EXPECT_EQ(name->segments[0].Width(), 32);
  EXPECT_EQ(Plain(name->GetText()), "Echo");
  name->SetText(String("A name much longer than thirty-two letters"));
  EXPECT_EQ(Plain(name->GetText()), "A name much longer than thirty-t");
  // The cursor reaches the last of the 32 positions, and no further.
  name->SetEditing(1);
  std::string right(31, 'R');
  EXPECT_EQ(Keys(*name, (right + "R").c_str()), std::string(31, '.') + "!");
  EXPECT_EQ(name->GetCursor(), 31);
}

TEST(EntryField, FieldsThatNeverEdit) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextEntry> text = MakeWidget<TextEntry>(canvas, 0, 0, 200, 50, uint8_t{1});
  text->SetText(String("Shown"));
  EXPECT_EQ(text->SetEditing(1), 0);
  EXPECT_EQ(Plain(text->GetText()), "Shown");
  // The Loran chain line is one literal.
  RefPtr<PositionEntry> chain = Position(canvas, 7, 0);
  chain->SetText(String("9960WX"));
  EXPECT_EQ(chain->SetEditing(1), 0);
  EXPECT_EQ(chain->editing, 0);
  EXPECT_EQ(Plain(chain->GetText()), "9960WX");
}

TEST(EntryField, EmptyTextsAndStrayCountsDoNothingHarmful) {
  WidgetCanvas canvas(8, 8);
  RefPtr<NumberEdit> number = Number(canvas, 0, 99, 0, 0);
  number->SetText(String());
  number->SetEditing(1);
  EXPECT_EQ(Keys(*number, "UDR"), "..!");
  EXPECT_TRUE(number->edit_text.IsEmpty());
  number->SetSegments(number->segment_table, -2);
  EXPECT_EQ(number->segment_count, 0) << "a negative count is none";
  EntrySegment many[12] = {};
  number->SetSegments(many, 12);
  EXPECT_EQ(number->segment_count, EntryField::kMaxSegments);
  // Positions past the index array (a text loaded without indexing) step
  // from the set's first character and are indexed when editing ends.
  RefPtr<TimeEntry> time = MakeWidget<TimeEntry>(canvas, 0, 0, 200, 50, uint8_t{1});
  time->SetText(String("10:00"));
  time->SetTextUnindexed(String("10:00:00"));
  time->SetEditing(1);
  EXPECT_EQ(Keys(*time, "RRRRRU"), "......");
  EXPECT_EQ(Plain(time->edit_text), "10:00:01");
  time->SetEditing(0);
  EXPECT_EQ(time->indexes.ArrayCount(), 8);
}

}  // namespace
