#pragma once
// A scrollable block of text runs and images, one row after another: long
// rows either scroll sideways or are word-wrapped to the box's width. In
// edit mode Up and Down scroll by rows (faster while held) and Left and
// Right by 3 pixels. A box with nothing to scroll cannot be entered.

#include <cstdint>

#include "widgets/keyed_control.h"
#include "widgets/paged_array.h"
#include "widgets/scroll_bar.h"

// A text in a font, or an image of an image list, `x` pixels in from the
// row's start. A run that does not end its row is followed on the same row
// by the next one.
struct TextRun {
  int32_t font = 0;
  uint16_t x = 0;
  uint8_t ends_line = 0;
  uint8_t is_text = 0;
  String text;
  int32_t image_list = 0;
  int32_t image_index = 0;
};

class TextBox : public KeyedControl {
 public:
  // `caption_shown`: the caption above the box.
  TextBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  WidgetKind GetKind() const override { return kKindTextBox; }
  void Draw(uint8_t active) override;
  void OnResize() override { Relayout(); }
  bool OnKeyDown(uint8_t pressed) override;
  bool OnKeyUp(uint8_t pressed) override;
  bool OnKeyLeft(uint8_t pressed) override;
  bool OnKeyRight(uint8_t pressed) override;
  // Edit mode also shows the thumbs of both bars highlighted.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;

  // No runs, nothing scrolled, font 12 and its row height, both bars allowed.
  void Reset();
  // A text `x` pixels in, in the current font: one run while sideways
  // scrolling is allowed, else wrapped to the box into runs that end their
  // rows, the last one ending its row when `ends_line` says so. False when
  // the heap is exhausted.
  bool AddText(const String& text, uint8_t ends_line, uint16_t x);
  // An image of an image list `x` pixels in.
  bool AddImage(int32_t list, int32_t index, uint8_t ends_line, uint16_t x);
  // Scrolls to `offset` pixels down.
  void SetVScroll(uint16_t offset);
  void ResetScroll();
  int32_t GetVScroll() const { return v_offset; }
  // The part of the box the runs are drawn in.
  void GetTextArea(Rect* out) const;
  // 0 also hides the bar; with sideways scrolling off, later text is wrapped.
  void SetVScrollAllowed(uint8_t allow);
  void SetHScrollAllowed(uint8_t allow);
  // Shows, hides and places the bars for the runs and the offsets; the box
  // can be entered only while a bar shows.
  void Relayout();

  ScrollBar v_scroll;
  ScrollBar h_scroll;
  PagedArray<TextRun, 64> runs;
  int32_t v_offset = 0;        // pixels scrolled down
  int32_t h_offset = 0;        // pixels scrolled right
  int32_t content_width = 0;   // the widest row and a gap; only while sideways scrolling is allowed
  int32_t content_height = 0;  // rows x line height
  uint8_t caption_shown;
  int32_t text_font = kDefaultWidgetFont;  // the font of new text runs
  int32_t line_height = 0;  // the row advance
  uint8_t allow_v_scroll = 1;
  uint8_t allow_h_scroll = 1;
  uint16_t down_presses = 0;
  uint16_t up_presses = 0;
  uint16_t key_step = 1;  // rows per key press, 1..7
  int32_t view_height = 0;  // pixels of the rows in view

 private:
  int32_t TextTop() const { return caption_shown ? y1 + text_height + 4 : y1; }
  // Appends a run; the text grows by a row when it starts one.
  bool AppendRun(TextRun run);
  void LayoutHScroll();
  void LayoutVScroll(bool needed);
  void CountPress(uint16_t* presses);
  // A press or release of Down or Up; `presses` is that key's counter.
  bool ScrollRows(uint8_t pressed, uint16_t* presses, bool down);
};
