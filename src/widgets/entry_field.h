#pragma once
// The base of the entry widgets: a value edited one character at a time
// with the arrow keys. The text is divided into segments (entry_segment.h);
// Up and Down step the character under the cursor through its segment's set
// with wrap-around, Left and Right move the cursor and jump over literals.
// The window starts editing with ENT (`SetEditing(1)`), routes the arrow
// keys here and ends with ENT or EXIT (`SetEditing(0)`, which keeps the
// edit); the page then reads the value.
//
// Three texts are kept: the edit text (one character per position, literals
// included), the display text drawn while not editing (the edit text with
// the leading zeros of number segments shown as each segment's fill), and
// the value read by `GetText` (trimmed text, literals kept).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "widgets/entry_segment.h"
#include "widgets/keyed_control.h"

// The decimal form of a 64-bit value.
String DecimalText(int64_t value);
// The value right-aligned in `width` with '0' on the left and a '-' first;
// a longer text is cut to its first `width` characters.
String ZeroPadded(int64_t value, int width);

class EntryField : public KeyedControl {
 public:
  static constexpr int kMaxSegments = 10;
  static constexpr int32_t kEntryFont = 29;

  // `caption_shown`: the caption is drawn (above the field, or in the
  // side-label area).
  EntryField(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  void Draw(uint8_t active) override;
  bool OnKeyDown(uint8_t pressed) override;
  bool OnKeyUp(uint8_t pressed) override;
  bool OnKeyLeft(uint8_t pressed) override;
  bool OnKeyRight(uint8_t pressed) override;
  // A field without segments, or with a single literal segment, never
  // enters or leaves editing. Entering keeps the value for `CancelEdit`;
  // leaving loads the value again, which trims and pads it.
  uint8_t SetEditing(uint8_t on) override;
  // Leaves editing and loads the value kept when editing began.
  void CancelEdit() override;

  // Copies `count` records (a negative count as 0, at most 10); the text is
  // left as it is.
  void SetSegments(const EntrySegment* records, int16_t count);
  // Loads a value: indexes every position in its set and builds the display
  // text. A text first segment is padded with blanks (or cut) to its maximum
  // length, which becomes its width. Does not redraw.
  void SetText(const String& text);
  // Edit and display text without indexing them again.
  void SetTextUnindexed(const String& text);
  // The value: trailing blanks of a text field dropped, blanks of
  // blank-or-digit segments removed, literals, signs and letters kept.
  String GetText() const;
  // `String::ToInt` and `String::ToDouble` (narrowed) of the value.
  int32_t GetInt() const;
  float GetFloat() const;
  const String& GetDisplayText() const { return display_text; }
  // The characters of the segment under the cursor.
  String GetSegmentText() const;
  int16_t GetCursor() const { return cursor; }
  // A completion drawn in shadow behind a value it begins with.
  void SetSuggestion(const String& text) { suggestion = text; }
  const String& GetSuggestion() const { return suggestion; }

  EntrySegment segments[kMaxSegments] = {};
  int16_t segment_count = 0;
  uint32_t language = 0;  // 0..10, the row of the character sets
  uint8_t auto_fill = 1;  // a position moved onto without a character gets the set's first
  uint8_t caption_shown;
  uint8_t all_capitals = 0;  // text in capitals instead of title case
  String edit_text;
  String suggestion;
  String value_at_edit_start;
  String display_text;
  int32_t entry_font = kEntryFont;
  // Per position of the edit text: the index of its character in its set,
  // -1 when it is not in the set or the position is a literal.
  RefPtr<int16_t> indexes;
  // The character under the cursor within the edit text, width and height
  // stored less one.
  int16_t cursor_x = 0;
  int16_t cursor_width_less1 = 0;
  int16_t cursor_height_less1 = 0;
  int16_t scroll = 0;  // pixels of the value text scrolled off to the left
  int16_t current_segment = 0;
  int16_t cursor = 0;
  int16_t position_in_segment = 0;
  uint8_t left_latch = 0;  // set by a handled Left press, cleared by its release

 protected:
  // Steps the character under the cursor by `delta` through its set.
  void StepCharacter(int delta);
  // Title case (or capitals) over the whole edit text.
  void ApplyCase();
  // Number segments to their minimum, every other position to its set's
  // first character; literals stay.
  void ResetToMinimum();
  // Measures the cursor's character and scrolls so that it shows.
  void ScrollToCursor();

 private:
  struct Place {
    int segment;
    int in_segment;
  };
  // The segment of a position; positions past the last segment belong to it.
  Place PlaceOf(int position) const;
  int SegmentStart(int segment) const;
  const String& SetOf(const EntrySegment& segment) const;
  int16_t IndexAt(int position) const;
  void SetIndexAt(int position, int16_t index);
  // Writes the first character of the position's set when it has no index.
  void FillIfEmpty(int position);
  void MoveTo(int position);
  bool AtLeftEnd() const;
  void DrawValue(uint8_t active, int32_t x, int32_t y, const Rect& highlight_rows);
};
