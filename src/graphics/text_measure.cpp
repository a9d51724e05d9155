// Measuring and wrapping text in a font.

#include <algorithm>

#include "graphics/font.h"

namespace {

constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kBlank = ' ';

bool IsLineFeed(FontChar c) { return c.code == kLineFeed; }
bool IsBlank(FontChar c) { return c.code == kBlank; }
bool IsHyphen(FontChar c) { return c.code == '-'; }

// Text sizes are 16 bits wide; a very long text stops at the limit and does not wrap round to the
// opposite sign.
int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

TextSize Font::MeasureText(const String& text) const {
  int lines = 1;
  int line = 0;
  int widest = 0;
  for (int i = 0; i < text.Length(); ++i) {
    FontChar c = text.Chars()[i];
    if (IsLineFeed(c)) {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += Advance(c);
  }
  widest = std::max(widest, line);
  // An advance includes the spacing after the character, and the last one is taken off: three
  // advances of 8 with spacing 2 measure 22. A line feed at the end counts as one more line.
  return TextSize{Clamp16(widest - spacing), Clamp16(height + (lines - 1) * LinePitch())};
}

void Font::MeasureSpan(const String& text, int first, int last, TextSize* offset, TextSize* span) const {
  int x = 0;
  int y = 0;
  int start_x = 0;
  int start_y = 0;
  int end_x = 0;
  int end_y = 0;
  for (int i = 0; i < text.Length(); ++i) {
    FontChar c = text.Chars()[i];
    // The start is taken before this character's advance and the end after the last one's, so the
    // span includes both characters.
    if (i == first) {
      start_x = x;
      start_y = y;
    }
    if (IsLineFeed(c)) {
      x = 0;
      y += LinePitch();
    } else {
      x += Advance(c);
    }
    if (i == last) {
      end_x = x;
      end_y = y;
    }
  }
  // Indices past the end stand for the end of the text, so first = last = Length() gives a span of
  // width 0 there.
  if (first >= text.Length()) {
    start_x = x;
    start_y = y;
  }
  if (last >= text.Length()) {
    end_x = x;
    end_y = y;
  }
  *offset = TextSize{Clamp16(start_x), Clamp16(start_y)};
  *span = TextSize{Clamp16(end_x - start_x), Clamp16(end_y - start_y + height)};
}

String Font::WrapText(const String& text, int max_width, TextSize* size) const {
  String out;
  out.Reserve(text.Length() + 8);
  const FontChar* chars = text.Chars();
  const int n = text.Length();
  // Advances of the characters on the line being built; a run of them fits
  // when their sum minus one spacing is within the width.
  int line = 0;
  auto fits = [&](int advance) { return advance - spacing <= max_width; };
  // Ends the current line. A blank at its end is turned into the line feed, keeping its page, so
  // the line loses that blank and the text does not grow; otherwise a line feed is added.
  auto break_line = [&]() {
    FontChar* last = out.At(out.Length() - 1);
    if (last && IsBlank(*last)) {
      *last = FontChar{last->page, kLineFeed};
    } else {
      out += FontChar{0, kLineFeed};
    }
    line = 0;
  };
  int i = 0;
  while (i < n) {
    FontChar c = chars[i];
    if (IsLineFeed(c) || IsBlank(c)) {
      // Blanks are added without a width test; only the word that follows can cause a break.
      out += c;
      line = IsLineFeed(c) ? 0 : line + Advance(c);
      ++i;
      continue;
    }
    int end = i;
    int word = 0;
    while (end < n && !IsLineFeed(chars[end]) && !IsBlank(chars[end])) {
      word += Advance(chars[end]);
      // A hyphen ends the word but stays with it, so "re-entry" can break into "re-" and "entry".
      if (IsHyphen(chars[end++])) break;
    }
    if (!fits(line + word) && line > 0) break_line();
    if (fits(line + word)) {
      for (; i < end; ++i) out += chars[i];
      line += word;
      continue;
    }
    // Wider than the whole width: broken at the first character that would pass it.
    for (; i < end; ++i) {
      // A character is placed on an empty line whatever its width, so the loop still advances when
      // max_width is smaller than one character.
      if (line > 0 && !fits(line + Advance(chars[i]))) break_line();
      out += chars[i];
      line += Advance(chars[i]);
    }
  }
  // The size comes from the finished text, with its new line feeds and any blanks left at line
  // ends.
  if (size) *size = MeasureText(out);
  return out;
}
