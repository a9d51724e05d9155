/*
 * Edits a text one character at a time: Up and Down step the character under the cursor through
 * its segment's set, Left and Right move the cursor and skip literals. SetSegments gives the
 * layout, and SetText after it builds the set index of each character, on which stepping and
 * filling rely. edit_text holds the real characters; display_text, drawn while not editing, has
 * leading zeros replaced. Leaving the edit passes the text through GetText and SetText, which
 * brings display_text up to date.
 */
#include "widgets/entry_field.h"

#include <algorithm>
#include <cstring>

#include "foundation/character_tables.h"
#include "graphics/box_draw.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "widgets/entry_char_set.h"

namespace {

constexpr FontChar kBlank = Latin(' ');
constexpr FontChar kZero = Latin('0');
constexpr int16_t kNoIndex = -1;
constexpr int32_t kFieldFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
constexpr FontChar kApostrophe = Latin('\'');

int16_t Clip16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

Rect RectOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Rect{Clip16(x1), Clip16(y1), Clip16(x2), Clip16(y2)};
}

bool SameIgnoringCase(FontChar a, FontChar b) { return ToLowerChar(a) == ToLowerChar(b); }

}  // namespace

String DecimalText(int64_t value) {
  // Negating in unsigned arithmetic keeps the lowest int64_t value defined. The digits come out
  // last first, and the do loop yields one digit for 0.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  String text;
  if (value < 0) text += '-';
  while (n > 0) text += digits[--n];
  return text;
}

// Zeros go in after a minus sign, so -5 at width 4 gives "-005". A number that is too long keeps
// its first characters: 12345 at width 3 gives "123".
String ZeroPadded(int64_t value, int width) {
  String text = DecimalText(value);
  const int zeros = width - text.Length();
  text.InsertRepeated(zeros, kZero, value < 0 ? 1 : 0);
  if (text.Length() > width) text.Erase(std::max(width, 0), text.Length() - 1);
  return text;
}

EntryField::EntryField(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : KeyedControl(pos, size, port), caption_shown(caption_shown) {
  caption_above = 1;
}

void EntryField::SetSegments(const EntrySegment* records, int16_t count) {
  const int n = records ? std::clamp<int>(count, 0, kMaxSegments) : 0;
  for (int i = 0; i < n; ++i) segments[i] = records[i];
  segment_count = static_cast<int16_t>(n);
}

// Widths 3, 1 and 2 put position 4 at segment 2, place 0. The last segment takes whatever lies
// beyond, so in_segment can exceed its width. With no segments the result is still segment 0, so
// check segment_count before reading it.
EntryField::Place EntryField::PlaceOf(int position) const {
  int start = 0;
  for (int s = 0; s < segment_count - 1; ++s) {
    const int end = start + segments[s].Width();
    if (position < end) return Place{s, position - start};
    start = end;
  }
  return Place{std::max(segment_count - 1, 0), position - start};
}

int EntryField::SegmentStart(int segment) const {
  int start = 0;
  for (int s = 0; s < segment && s < segment_count; ++s) start += segments[s].Width();
  return start;
}

const String& EntryField::SetOf(const EntrySegment& segment) const {
  return EntryCharSet::Get(language, segment.kind);
}

int16_t EntryField::IndexAt(int position) const {
  if (position < 0 || position >= indexes.ArrayCount()) return kNoIndex;
  return indexes[position];
}

void EntryField::SetIndexAt(int position, int16_t index) {
  if (position >= 0 && position < indexes.ArrayCount()) indexes[position] = index;
}

void EntryField::SetText(const String& text) {
  edit_text = text;
  display_text = text;
  if (segment_count == 0) {
    // No indexes; the cursor cell is still measured, as the drawing centres
    // the text on its height.
    ScrollToCursor();
    return;
  }
  if (segments[0].kind == kSegmentText) {
    // A text segment is cut or padded with blanks to its max, which becomes its width: "abc" with
    // max 8 gets five blanks. The padding goes into edit_text alone, so display_text can be
    // shorter and later writes to it test for null.
    const int length = std::clamp<int32_t>(segments[0].max, 0, String::kMaxLength);
    const FontChar blank = *SetOf(segments[0]).At(0);
    if (edit_text.Length() > length) edit_text.Erase(length, edit_text.Length() - 1);
    edit_text.InsertRepeated(length - edit_text.Length(), blank, edit_text.Length());
    segments[0].width = static_cast<uint32_t>(length);
  }
  const int n = edit_text.Length();
  indexes = n > 0 ? MakeRefArray<int16_t>(static_cast<uint32_t>(n)) : RefPtr<int16_t>();
  int last_segment = -1;
  bool significant = false;
  for (int i = 0; i < indexes.ArrayCount(); ++i) {
    const Place place = PlaceOf(i);
    const EntrySegment& segment = segments[place.segment];
    if (place.segment != last_segment) {
      last_segment = place.segment;
      significant = false;
    }
    FontChar c = *edit_text.At(i);
    indexes[i] = kNoIndex;
    if (segment.IsLiteral()) continue;
    if (segment.kind == kSegmentText) c = ToLowerChar(c);
    indexes[i] = static_cast<int16_t>(SetOf(segment).Find(c));
    if (!segment.IsNumber()) continue;
    const FontChar* next = edit_text.At(i + 1);
    // Zeros before the first other digit show as the fill character while edit_text keeps them:
    // 00105 hides two zeros, 000 its first two. The segment's last place and a zero followed by a
    // blank stay, so a value of zero remains visible.
    const bool leading_zero = c == kZero && !significant && place.in_segment != segment.Width() - 1 &&
                              !(next && *next == kBlank);
    if (leading_zero) {
      *display_text.At(i) = segment.Fill();
    } else {
      significant = true;
    }
  }
  ScrollToCursor();
}

void EntryField::SetTextUnindexed(const String& text) {
  edit_text = text;
  display_text = text;
  ScrollToCursor();
}

// Padding at the end of a text is dropped, index 0 being the blank. Blanks in a digits-or-blank
// segment move to its end, so later segments keep their offsets: "  5" gives "5  ", and a first
// segment of three blanks gives "0  ".
String EntryField::GetText() const {
  int length = edit_text.Length();
  if (segment_count > 0 && segments[0].kind == kSegmentText) {
    while (length > 0 && IndexAt(length - 1) == 0) --length;
  }
  String value;
  int passed_width = 0;
  for (int i = 0; i < length; ++i) {
    const FontChar c = *edit_text.At(i);
    const Place place = PlaceOf(i);
    const EntrySegment* segment = segment_count > 0 ? &segments[place.segment] : nullptr;
    if (!(segment && segment->kind == kSegmentDigitsOrBlank && c == kBlank)) value += c;
    if (segment && place.in_segment == segment->Width() - 1) {
      passed_width += segment->Width();
      if (value.IsEmpty()) value += '0';
      value.InsertRepeated(passed_width - value.Length(), kBlank, value.Length());
    }
  }
  return value;
}

int32_t EntryField::GetInt() const { return GetText().ToInt(); }

float EntryField::GetFloat() const { return static_cast<float>(GetText().ToDouble()); }

String EntryField::GetSegmentText() const {
  const int start = cursor - position_in_segment;
  const int width = segment_count > 0 ? segments[current_segment].Width() : 0;
  return edit_text.Substring(start, start + width - 1);
}

void EntryField::StepCharacter(int delta) {
  if (cursor < 0 || cursor >= edit_text.Length() || segment_count == 0) return;
  const EntrySegment& segment = segments[PlaceOf(cursor).segment];
  const String& set = SetOf(segment);
  if (segment.IsLiteral() || set.IsEmpty()) return;
  if (IndexAt(cursor) == kNoIndex) {
    *edit_text.At(cursor) = *set.At(0);
    if (FontChar* shown = display_text.At(cursor)) *shown = *set.At(0);
    SetIndexAt(cursor, 0);
  }
  // Wraps at both ends: from 9 in the ten digits, +1 gives index 10, and 10 less the length is 0.
  // One correction is enough because the keys pass 1 or -1.
  int index = std::max<int>(IndexAt(cursor), 0) + delta;
  if (index < 0) index += set.Length();
  if (index > set.Length() - 1) index -= set.Length();
  SetIndexAt(cursor, static_cast<int16_t>(index));
  *edit_text.At(cursor) = *set.At(index);
  // Case depends on the character before, so one step can change the next letter too. The indexes
  // stay valid, as they refer to small letters.
  if (segment.kind == kSegmentText) ApplyCase();
  ScrollToCursor();
}

// A letter is small after a letter or an apostrophe and a capital otherwise: "don't stop" becomes
// "Don't Stop".
void EntryField::ApplyCase() {
  if (all_capitals) {
    edit_text.ToUpper();
    return;
  }
  FontChar before = kBlank;
  for (int i = 0; i < edit_text.Length(); ++i) {
    FontChar& c = *edit_text.At(i);
    const FontChar original = c;
    c = (i > 0 && (IsLetter(before) || before == kApostrophe)) ? ToLowerChar(c) : ToUpperChar(c);
    before = original;
  }
}

// Literals keep their present characters, digits get the padded minimum, and a digits-or-blank
// segment gets a zero only at the field's very first position. Each branch adds the segment's
// width in characters, so text.Length() is where the next segment starts.
void EntryField::ResetToMinimum() {
  String text;
  for (int s = 0; s < segment_count; ++s) {
    const EntrySegment& segment = segments[s];
    const int start = text.Length();
    const int width = segment.Width();
    if (segment.kind == kSegmentDigits) {
      text += ZeroPadded(segment.min, width);
    } else if (segment.kind == kSegmentDigitsOrBlank) {
      for (int i = 0; i < width; ++i) text += (start + i == 0) ? kZero : kBlank;
    } else if (segment.IsLiteral()) {
      for (int i = 0; i < width; ++i) {
        const FontChar* kept = edit_text.At(start + i);
        text += kept ? *kept : segment.Fill();
      }
    } else {
      const String& set = SetOf(segment);
      const FontChar first = set.IsEmpty() ? kBlank : *set.At(0);
      text.InsertRepeated(width, first, text.Length());
    }
  }
  SetText(text);
}

// Measures the character at the cursor and shifts the text just enough to show it. With width 110
// the view is 100; a cursor at 130 with cursor_width_less1 7 moves scroll from 0 to 37. Call it
// after the cursor or edit_text changes, since Draw uses the stored measures.
void EntryField::ScrollToCursor() {
  TextSize size;
  TextSize span;
  TextSize offset;
  MeasureTextSpan(&entry_font, edit_text, cursor, cursor, &size, &span, &offset);
  cursor_x = offset.width;
  cursor_width_less1 = static_cast<int16_t>(span.width - 1);
  cursor_height_less1 = static_cast<int16_t>(span.height - 1);
  const int view = width - 10;
  if (scroll > cursor_x) scroll = cursor_x;
  if (scroll + view < cursor_x + cursor_width_less1) scroll = Clip16(cursor_x + cursor_width_less1 - view);
  if (scroll < 0) scroll = 0;
}

void EntryField::FillIfEmpty(int position) {
  if (position < 0 || position >= edit_text.Length() || segment_count == 0) return;
  const EntrySegment& segment = segments[PlaceOf(position).segment];
  const String& set = SetOf(segment);
  if (segment.IsLiteral() || set.IsEmpty() || IndexAt(position) != kNoIndex) return;
  *edit_text.At(position) = *set.At(0);
  if (FontChar* shown = display_text.At(position)) *shown = *set.At(0);
  SetIndexAt(position, 0);
}

// Sets the three cursor fields together; GetSegmentText and the arrow keys need them to agree.
void EntryField::MoveTo(int position) {
  const Place place = PlaceOf(position);
  cursor = static_cast<int16_t>(position);
  current_segment = static_cast<int16_t>(place.segment);
  position_in_segment = static_cast<int16_t>(place.in_segment);
}

// The cursor skips a leading literal, so the first place behind it counts as the left end too.
bool EntryField::AtLeftEnd() const {
  if (cursor == 0) return true;
  return segment_count > 1 && segments[0].IsLiteral() && current_segment == 1 && position_in_segment == 0;
}

bool EntryField::OnKeyUp(uint8_t pressed) {
  if (pressed) StepCharacter(1);
  return false;
}

bool EntryField::OnKeyDown(uint8_t pressed) {
  if (pressed) StepCharacter(-1);
  return false;
}

// At the left end a fresh press resets the field to its minimum, and a further press without a
// release returns true. A press that moves the cursor also sets the latch, so holding the key
// until the left end is reached does not wipe the entry.
bool EntryField::OnKeyLeft(uint8_t pressed) {
  if (!pressed) {
    left_latch = 0;
    return false;
  }
  if (AtLeftEnd()) {
    if (left_latch) return true;
    ResetToMinimum();
    left_latch = 1;
    return false;
  }
  int target = cursor - 1;
  if (position_in_segment == 0) {
    // Over literals to the last position of the segment before them.
    int segment = current_segment - 1;
    while (segment > 0 && segments[segment].IsLiteral()) --segment;
    // With widths 3, 1 and 2 and a literal in the middle, cursor 4 goes to SegmentStart(1) - 1 =
    // 2.
    target = SegmentStart(segment + 1) - 1;
  }
  MoveTo(target);
  ScrollToCursor();
  left_latch = 1;
  return false;
}

bool EntryField::OnKeyRight(uint8_t pressed) {
  if (!pressed) return false;
  const int length = edit_text.Length();
  if (cursor >= length - 1 || segment_count == 0) return true;
  const EntrySegment& segment = segments[current_segment];
  const bool segment_end = position_in_segment >= segment.Width() - 1;
  // The cursor does not enter a trailing literal, so the place before it is the right end.
  if (segment_end && current_segment >= segment_count - 2 && segments[segment_count - 1].IsLiteral()) return true;
  int target = cursor + 1;
  for (Place place = PlaceOf(target); segments[place.segment].IsLiteral(); place = PlaceOf(target)) {
    if (place.segment == segment_count - 1) return true;
    target = SegmentStart(place.segment + 1);
  }
  if (target >= length) return true;
  MoveTo(target);
  if (auto_fill) FillIfEmpty(target);
  ScrollToCursor();
  return false;
}

uint8_t EntryField::SetEditing(uint8_t on) {
  if (segment_count == 0 || (segment_count == 1 && segments[0].IsLiteral())) return editing;
  editing = on;
  // The cursor goes home before SetText, which measures and scrolls for the cursor it finds.
  MoveTo(0);
  scroll = 0;
  if (!on) {
    SetText(GetText());
    return editing;
  }
  left_latch = 0;
  // Taken before FillIfEmpty, so cancelling also undoes the automatic fill.
  value_at_edit_start = GetText();
  if (segments[0].IsLiteral()) {
    MoveTo(SegmentStart(1));
  } else if (auto_fill) {
    FillIfEmpty(0);
  }
  ScrollToCursor();
  return editing;
}

void EntryField::CancelEdit() {
  editing = 0;
  MoveTo(0);
  scroll = 0;
  SetText(value_at_edit_start);
}

void EntryField::Draw(uint8_t active) {
  if (!visible) return;
  int32_t label_edge = x1;
  int32_t field_top = y1;
  if (side_label) {
    if (caption_shown) label_edge = x1 + width * side_label_width / 100;
  } else {
    if (caption_shown) field_top = y1 + text_height + 4;
    field_top = std::min<int32_t>(field_top, y2 - 4);
  }
  // Centres the text by the cursor cell: a field top of 20, y2 of 40 and cursor_height_less1 of 12
  // give 20 + 10 - 6 = 24.
  const int32_t value_top = field_top + (y2 - field_top) / 2 - cursor_height_less1 / 2;

  uint32_t caption_flags = TextFlags();
  if (focused && focus_frame) {
    const FocusLook look = Look(active);
    caption_flags |= look.text_flags;
    if (side_label) {
      port.DrawBox(x1, y1, label_edge, y2, look.box_style);
    } else if (caption_shown) {
      port.DrawBox(x1, y1, x2, field_top - 1, look.box_style);
    } else {
      port.DrawBox(x1, y1, x2, y2, look.box_style);
    }
  }
  auto draw_caption = [&] {
    port.SetFont(font);
    port.DrawText(x1 + 2, y1 + 2, caption, caption_flags);
  };

  if (side_label) {
    const Rect label = RectOf(x1, y1, label_edge, y2);
    port.SetClipRect(&label);
    draw_caption();
    const Rect field = RectOf(label_edge + 1, y1, x2, y2);
    port.SetClipRect(&field);
    port.SetColour(kSlotFill, kFieldFillColour);
    port.DrawBox(field.x1, field.y1, field.x2, field.y2, kBoxSunken);
    port.SetColour(kSlotFill, kDefaultFillColour);
    port.SetFont(entry_font);
    DrawValue(active, label_edge + 5 - scroll, y1 + 2, field);
    return;
  }
  if (caption_shown) draw_caption();
  const Rect inner = RectOf(x1 + 2, field_top + 2, x2 - 2, y2 - 2);
  if (focused && !caption_shown) {
    // The highlight box reaches two pixels beyond the field and the fill drawn over it starts one
    // pixel inside, which leaves a frame three pixels wide.
    port.DrawBox(x1 - 2, field_top - 2, x2 + 2, y2 + 2, kBoxFill11);
    port.SetClipRect(&inner);
    port.SetColour(kSlotFill, kFieldFillColour);
    port.DrawBox(x1 + 1, field_top + 1, x2 - 1, y2 - 1, kBoxFill);
  } else {
    port.SetClipRect(&inner);
    port.SetColour(kSlotFill, kFieldFillColour);
    port.DrawBox(x1, field_top, x2, y2, kBoxSunken);
  }
  port.SetColour(kSlotFill, kDefaultFillColour);
  port.SetFont(entry_font);
  const int32_t value_x = x1 - scroll + 4;
  // A suggestion counts when it is longer than display_text and begins with it, ignoring case. The
  // shadow takes its start from display_text, so "ab" with "Above" gives "above", and the value
  // drawn afterwards lands on the same letters.
  const bool completes = !suggestion.IsEmpty() && suggestion.Length() > display_text.Length() &&
                         std::equal(display_text.Chars(), display_text.Chars() + display_text.Length(),
                                    suggestion.Chars(), &SameIgnoringCase);
  if (completes) {
    String shadowed = display_text + suggestion.Substring(display_text.Length(), suggestion.Length() - 1);
    port.DrawText(value_x, value_top, shadowed, kTextShadow);
  }
  DrawValue(active, value_x, value_top, inner);
}

void EntryField::DrawValue(uint8_t active, int32_t x, int32_t y, const Rect& highlight_rows) {
  if (!editing) {
    port.DrawText(x, y, display_text, 0);
    return;
  }
  // The text in the plain colour, then the character under the cursor in
  // the highlight colours over a box that spans the field's rows (the
  // selection colours drawn over the whole text would hide it on the field's
  // fill). Boxes are not clipped: the box is cut to the field here.
  port.DrawText(x, y, edit_text, 0);
  const FontChar* under_cursor = edit_text.At(cursor);
  if (!under_cursor) return;
  // cursor_x counts from the start of the text and x already includes the scroll, so their sum is
  // the cell's place on the screen. A cell wholly outside the field gives left > right and no box.
  const int32_t left = std::max<int32_t>(x + cursor_x, highlight_rows.x1);
  const int32_t right = std::min<int32_t>(x + cursor_x + cursor_width_less1, highlight_rows.x2);
  if (left <= right) {
    port.DrawBox(left, highlight_rows.y1, right, highlight_rows.y2, active ? kBoxFill11 : kBoxFill13);
  }
  const uint32_t flags = active ? kTextFlagColours : kTextFlagColours | kTextAltColour;
  const Point at{Clip16(x + cursor_x), Clip16(y)};
  port.DrawTextWithSelection(&at, String(*under_cursor), flags, 0, 0);
}
