/*
 * Draws a box in one of the `BoxStyle` looks straight into the pixels of a drawing context's
 * target. `DrawBox` picks the style and checks the minimum size; a short-lived `BoxPainter` holds
 * the inclusive edges and builds the look from horizontal and vertical runs, fills and pattern
 * tiles. Runs are cut to the target before a pixel is addressed, so a box may lie partly outside
 * it. Where runs meet at a corner the later one wins, so the order of the calls is part of a look.
 */
#include "graphics/box_draw.h"

#include <algorithm>

#include "graphics/blit.h"
#include "graphics/nibble.h"

namespace {

// Runs, pixels and fills in the grey of a slot, cut to the target (not the
// clip rectangle), on a box whose edges are X, Y, R, B (inclusive).
struct BoxPainter {
  BoxPainter(DrawingContext& context, int x1, int y1, int x2, int y2)
      : context_(context), X(x1), Y(y1), R(x2), B(y2), h(y2 - y1 + 1), w(x2 - x1 + 1) {}

  uint8_t Slot(int slot) const { return context_.colour(slot); }

  void HRun(int x1, int y, int x2, int slot) {
    // The row must be inside the target before `Row(y)` is taken; the x range is clamped instead,
    // so a run from -3 to 4 draws 0 to 4.
    if (y < 0 || y >= Target().height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Target().width() - 1);
    if (x1 <= x2) FillNibbleRun(Target().Row(y), x1, x2, Slot(slot));
  }
  void VRun(int x, int y1, int y2, int slot) {
    if (x < 0 || x >= Target().width()) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, Target().height() - 1);
    if (y1 > y2) return;
    const uint8_t grey = Slot(slot);
    const size_t stride = Target().stride();
    uint8_t* row = Target().Row(y1);
    for (int y = y1; y <= y2; ++y, row += stride) SetNibble(row, static_cast<size_t>(x), grey);
  }
  void Pixel(int x, int y, int slot) { HRun(x, y, x, slot); }
  void Fill(int x1, int y1, int x2, int y2, int slot) {
    if (x1 <= x2 && y1 <= y2) context_.FillRect(x1, y1, x2, y2, Slot(slot));
  }
  // Inset by k on each side: a box 0..9 with k = 2 fills 2..7. When the inset leaves nothing, as
  // with k = 2 on four rows (Y + 2 to Y + 1), `Fill` drops it.
  void Interior(int k, int slot) { Fill(X + k, Y + k, R - k, B - k, slot); }
  // The corners belong to the horizontal runs, so the sides cover only y1 + 1 to y2 - 1 and vanish
  // on a frame of one or two rows.
  void Frame(int x1, int y1, int x2, int y2, int slot) {
    HRun(x1, y1, x2, slot);
    VRun(x1, y1 + 1, y2 - 1, slot);
    VRun(x2, y1 + 1, y2 - 1, slot);
    HRun(x1, y2, x2, slot);
  }

  // Two-pixel bevel: outer top and left, inner top and left, outer right and
  // bottom, inner right and bottom.
  void Bevel2(int outer_tl, int inner_tl, int outer_br, int inner_br) {
    // The top and left edges go first and the right and bottom ones over them, so the top right
    // and bottom left corners end in `outer_br`, and the same corners one pixel further in end in
    // `inner_br`.
    HRun(X, Y, R, outer_tl);
    VRun(X, Y + 1, B - 1, outer_tl);
    HRun(X + 1, Y + 1, R - 1, inner_tl);
    VRun(X + 1, Y + 2, B - 2, inner_tl);
    VRun(R, Y, B, outer_br);
    HRun(X, B, R, outer_br);
    VRun(R - 1, Y + 1, B - 1, inner_br);
    HRun(X + 1, B - 1, R - 1, inner_br);
  }

  // Two one-pixel frames, one pixel apart diagonally. The frame in slot 8 is drawn second and so
  // stays whole where they cross, at (R - 1, Y + 1) and (X + 1, B - 1). Pixels (R, Y) and (X, B)
  // are in neither frame and keep what was there.
  void Groove() {
    HRun(X + 1, Y + 1, R, kSlotBevel7);
    HRun(X + 1, B, R, kSlotBevel7);
    VRun(X + 1, Y + 2, B, kSlotBevel7);
    VRun(R, Y + 2, B, kSlotBevel7);
    HRun(X, Y, R - 1, kSlotBevel8);
    HRun(X, B - 1, R - 1, kSlotBevel8);
    VRun(X, Y + 1, B - 2, kSlotBevel8);
    VRun(R - 1, Y + 1, B - 2, kSlotBevel8);
  }

  // Four rows are fixed, the two ends and the two seams; the other h - 4 are shared out, an odd
  // one going to the lower half. With h = 9, a = 2 and b = 3: end Y, fill Y + 1 to Y + 2, seams Y
  // + 3 and Y + 4, fill Y + 5 to Y + 7, end Y + 8. The four corner pixels are left untouched.
  void TwoToneAcross() {
    int a = (h - 4) / 2;
    int b = h - 4 - a;
    HRun(X + 1, Y, R - 1, kSlotBevel8);
    Fill(X, Y + 1, R, Y + a, kSlotBevel8);
    Pixel(X, Y + a + 1, kSlotBevel8);
    Pixel(R, Y + a + 1, kSlotBevel8);
    HRun(X + 1, Y + a + 1, R - 1, kSlotBevel6);
    HRun(X + 1, B - b - 1, R - 1, kSlotBevel9);
    Pixel(X, B - b - 1, kSlotBevel7);
    Pixel(R, B - b - 1, kSlotBevel7);
    Fill(X, B - b, R, B - 1, kSlotBevel7);
    HRun(X + 1, B, R - 1, kSlotBevel7);
  }

  // The same layout turned on its side: the w - 4 free columns are split, so here the width must
  // be at least 4.
  void TwoToneDown() {
    int a = (w - 4) / 2;
    int b = w - 4 - a;
    VRun(X, Y + 1, B - 1, kSlotBevel8);
    Fill(X + 1, Y, X + a, B, kSlotBevel8);
    Pixel(X + a + 1, Y, kSlotBevel8);
    Pixel(X + a + 1, B, kSlotBevel8);
    VRun(X + a + 1, Y + 1, B - 1, kSlotBevel6);
    VRun(R - b - 1, Y + 1, B - 1, kSlotBevel9);
    Pixel(R - b - 1, Y, kSlotBevel7);
    Pixel(R - b - 1, B, kSlotBevel7);
    Fill(R - b, Y, R - 1, B, kSlotBevel7);
    VRun(R, Y + 1, B - 1, kSlotBevel7);
  }

  // Five nested one-pixel rings, grouped by slot and not by ring. Runs of different slots overlap
  // at the lower left corners: (X, B) is written in slot 9 and then in slot 6, so the groups
  // cannot change places freely.
  void FivePixelFrame() {
    HRun(X, Y, R - 1, kSlotBevel9);
    HRun(X + 2, Y + 2, R - 3, kSlotBevel9);
    HRun(X + 2, B - 2, R - 3, kSlotBevel9);
    HRun(X + 4, B - 4, R - 5, kSlotBevel9);
    VRun(X, Y + 1, B, kSlotBevel9);
    VRun(X + 2, Y + 3, B - 2, kSlotBevel9);
    VRun(R - 2, Y + 2, B - 2, kSlotBevel9);
    VRun(R - 4, Y + 4, B - 4, kSlotBevel9);
    HRun(X + 1, Y + 1, R - 2, kSlotBevel7);
    HRun(X + 3, B - 3, R - 4, kSlotBevel7);
    VRun(X + 1, Y + 2, B - 1, kSlotBevel7);
    VRun(R - 3, Y + 3, B - 3, kSlotBevel7);
    HRun(X + 3, Y + 3, R - 4, kSlotBevel8);
    HRun(X + 1, B - 1, R - 2, kSlotBevel8);
    VRun(X + 3, Y + 4, B - 3, kSlotBevel8);
    VRun(R - 1, Y + 1, B - 1, kSlotBevel8);
    HRun(X + 4, Y + 4, R - 5, kSlotBevel6);
    HRun(X, B, R - 1, kSlotBevel6);
    VRun(X + 4, Y + 5, B - 4, kSlotBevel6);
    VRun(R, Y, B, kSlotBevel6);
    Interior(5, kSlotFill);
  }

  // The fill pattern tiled from the box's corner, each tile cut at R and B.
  void Pattern() {
    const RefPtr<Bitmap4>& pattern = context_.state().fill_pattern;
    // A zero width or height would keep the loops below from advancing.
    if (!pattern || !pattern->pixels() || pattern->width() == 0 || pattern->height() == 0) return;
    Rect bounds{static_cast<int16_t>(std::max(X, 0)), static_cast<int16_t>(std::max(Y, 0)),
                static_cast<int16_t>(std::min(R, Target().width() - 1)),
                static_cast<int16_t>(std::min(B, Target().height() - 1))};
    // Tiles start at the box's real corner even when that is off the target, which keeps the
    // pattern in phase: with X = -3 and a pattern 8 wide, column 0 shows pattern column 3.
    for (int ty = Y; ty <= B; ty += pattern->height()) {
      for (int tx = X; tx <= R; tx += pattern->width()) {
        BlockCopy tile{tx, ty, 0, 0, pattern->width(), pattern->height()};
        if (CutBlock(tile, bounds, pattern->width(), pattern->height())) {
          CopyBlock(Target(), *pattern, tile, false, 0, 0);
        }
      }
    }
  }

  const Bitmap4& Target() const { return context_.target(); }
  // The box spans the target's rows from side to side, so that rows of it
  // lie back to back.
  bool AcrossTarget() const { return X == 0 && R == Target().width() - 1; }

  DrawingContext& context_;
  const int X, Y, R, B;
  const int h, w;
};

// Interior slots of the style families that differ only in their fill.
constexpr int kNoInterior = -1;

int RaisedInterior(int32_t style) {
  switch (style) {
    case kBoxRaised: return kSlotFill;
    case kBoxRaisedFill11: return kSlotBoxFill11;
    case kBoxRaisedFill13: return kSlotBoxFill13;
    default: return kNoInterior;
  }
}

int SunkenInterior(int32_t style) {
  switch (style) {
    case kBoxSunken: return kSlotFill;
    case kBoxSunkenFill11: return kSlotBoxFill11;
    case kBoxSunkenFill13: return kSlotBoxFill13;
    default: return kNoInterior;
  }
}

// The default stands for the two slot 13 styles; `DrawBox` passes only the six thin styles here.
int ThinInterior(int32_t style) {
  switch (style) {
    case kBoxRaisedThin: case kBoxSunkenThin: return kSlotFill;
    case kBoxRaisedThinFill11: case kBoxSunkenThinFill11: return kSlotBoxFill11;
    default: return kSlotBoxFill13;
  }
}

}  // namespace

void DrawBox(DrawingContext& context, int x1, int y1, int x2, int y2, int32_t style) {
  if (!context.target().pixels()) return;
  BoxPainter box(context, x1, y1, x2, y2);
  switch (style) {
    case kBoxNone:
    case kBoxNothing:
      return;
    case kBoxFill11:
      return box.Interior(0, kSlotBoxFill11);
    case kBoxFill13:
      return box.Interior(0, kSlotBoxFill13);
    case kBoxRaised: case kBoxRaisedEmpty: case kBoxRaisedFill11: case kBoxRaisedFill13:
      // Two bevel rows above and two below need four rows; with exactly four the interior is
      // empty.
      if (box.h < 4) return;
      if (RaisedInterior(style) != kNoInterior && box.AcrossTarget()) {
        // The interior's rows filled whole at once, before the bevel that
        // then covers their edges: the same pixels as the bevel and then
        // the interior.
        box.Fill(box.X, box.Y + 2, box.R, box.B - 2, RaisedInterior(style));
        return box.Bevel2(kSlotBevel9, kSlotBevel7, kSlotBevel6, kSlotBevel8);
      }
      box.Bevel2(kSlotBevel9, kSlotBevel7, kSlotBevel6, kSlotBevel8);
      if (RaisedInterior(style) != kNoInterior) box.Interior(2, RaisedInterior(style));
      return;
    case kBoxSunken: case kBoxSunkenFill11: case kBoxSunkenFill13: case kBoxSunkenEmpty:
      if (box.h < 4) return;
      box.Bevel2(kSlotBevel8, kSlotBevel6, kSlotBevel9, kSlotBevel7);
      if (SunkenInterior(style) != kNoInterior) box.Interior(2, SunkenInterior(style));
      return;
    case kBoxGroove:
      if (box.h >= 4) box.Groove();
      return;
    case kBoxPattern:
      return box.Pattern();
    case kBoxFrame:
      return box.Frame(box.X, box.Y, box.R, box.B, kSlotPen);
    case kBoxRaisedThin: case kBoxRaisedThinFill11: case kBoxRaisedThinFill13:
      if (box.h < 2) return;
      box.HRun(box.X, box.Y, box.R, kSlotBevel7);
      box.VRun(box.X, box.Y + 1, box.B - 1, kSlotBevel7);
      // The right and bottom runs come last and take the top right and bottom left corners.
      box.VRun(box.R, box.Y, box.B, kSlotBevel6);
      box.HRun(box.X, box.B, box.R, kSlotBevel6);
      return box.Interior(1, ThinInterior(style));
    case kBoxSunkenThin: case kBoxSunkenThinFill11: case kBoxSunkenThinFill13:
      if (box.h < 2) return;
      box.HRun(box.X, box.Y, box.R - 1, kSlotBevel8);
      box.VRun(box.X, box.Y, box.B - 1, kSlotBevel8);
      box.VRun(box.R, box.Y, box.B, kSlotBevel7);
      box.HRun(box.X, box.B, box.R, kSlotBevel7);
      return box.Interior(1, ThinInterior(style));
    case kBoxFilledFrame:
      box.Interior(1, kSlotFill);
      return box.Frame(box.X, box.Y, box.R, box.B, kSlotPen);
    case kBoxTwoToneAcross:
      if (box.h >= 4) box.TwoToneAcross();
      return;
    case kBoxTwoToneDown:
      if (box.w >= 4 && box.h >= 2) box.TwoToneDown();
      return;
    case kBoxFivePixelFrame:
      if (box.h >= 10) box.FivePixelFrame();
      return;
    case kBoxDoubleFrame:
      if (box.h < 4) return;
      box.Frame(box.X, box.Y, box.R, box.B, kSlotBevel7);
      box.Frame(box.X + 1, box.Y + 1, box.R - 1, box.B - 1, kSlotBevel6);
      return box.Interior(2, kSlotFill);
    default:
      return box.Interior(0, kSlotFill);
  }
}
