/*
 * Loads faces through FreeType, finds the pixel size that suits a wanted cap height or cell, and
 * renders single characters into InkBitmap. Select, FitCapHeight and FitCell set the current face
 * and size; HasChar, Render and Ascent work on that selection, so one of the first three must run
 * before them. Opened faces are cached and shared between calls, and with them their size and
 * transform. A FreeType that does not start or a face that does not open ends the program.
 */
#include "rasteriser.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fontgen {

namespace {

// The outline turned counter-clockwise by 45 degrees in FreeType's y-up frame:
// text rising to the right on the screen.
FT_Matrix Turn45() {
  // FreeType matrices are 16.16 fixed point: 0.7071 x 65536 rounds to 46341. The matrix takes (1,
  // 0) to (0.7071, 0.7071), right and up.
  const FT_Fixed c = static_cast<FT_Fixed>(std::lround(std::cos(M_PI / 4) * 65536.0));
  return FT_Matrix{c, -c, c, c};
}

void CopyBitmap(const FT_GlyphSlot slot, RenderMode mode, InkBitmap* out) {
  const FT_Bitmap& b = slot->bitmap;
  out->width = static_cast<int>(b.width);
  out->rows = static_cast<int>(b.rows);
  out->left = slot->bitmap_left;
  out->top = slot->bitmap_top;
  out->pixels.assign(static_cast<size_t>(out->width) * out->rows, 0);
  for (int y = 0; y < out->rows; ++y) {
    // The pitch is the byte distance between rows, which padding can make larger than the width,
    // so rows are stepped by it.
    const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < out->width; ++x) {
      uint8_t value;
      if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
        value = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
      } else {
        value = row[x];
        if (mode == RenderMode::kTurned45) value = value >= 128 ? 255 : 0;
      }
      out->pixels[static_cast<size_t>(y) * out->width + x] = value;
    }
  }
}

}  // namespace

Rasteriser::Rasteriser(std::string font_folder) : folder_(std::move(font_folder)) {
  if (FT_Init_FreeType(&library_) != 0) {
    std::fprintf(stderr, "fontgen: FreeType does not start\n");
    std::exit(1);
  }
}

Rasteriser::~Rasteriser() {
  // Faces go first, because FT_Done_FreeType destroys those still open and their handles would
  // then dangle.
  for (auto& [name, face] : faces_) FT_Done_Face(face);
  FT_Done_FreeType(library_);
}

FT_Face Rasteriser::Face(const std::string& face_file) {
  auto found = faces_.find(face_file);
  if (found != faces_.end()) return found->second;
  FT_Face face = nullptr;
  std::string path = folder_ + "/" + face_file;
  if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "fontgen: cannot open %s\n", path.c_str());
    std::exit(1);
  }
  faces_[face_file] = face;
  return face;
}

bool Rasteriser::Select(const std::string& face_file, int pixels_per_em) {
  current_ = Face(face_file);
  FT_Set_Transform(current_, nullptr, nullptr);
  return FT_Set_Pixel_Sizes(current_, 0, static_cast<FT_UInt>(pixels_per_em)) == 0;
}

bool Rasteriser::HasChar(uint32_t unicode) const { return FT_Get_Char_Index(current_, unicode) != 0; }

// On false, `out` is left untouched.
bool Rasteriser::Render(uint32_t unicode, RenderMode mode, InkBitmap* out) {
  FT_UInt index = FT_Get_Char_Index(current_, unicode);
  if (index == 0) return false;
  FT_Int32 flags = FT_LOAD_RENDER;
  if (mode == RenderMode::kMono) flags |= FT_LOAD_TARGET_MONO;
  if (mode == RenderMode::kTurned45) {
    flags |= FT_LOAD_NO_HINTING;
    FT_Matrix turn = Turn45();
    FT_Set_Transform(current_, &turn, nullptr);
  } else {
    FT_Set_Transform(current_, nullptr, nullptr);
  }
  bool rendered = FT_Load_Glyph(current_, index, flags) == 0;
  // Cleared at once, so that the advance load below and later users of the shared face see upright
  // glyphs.
  FT_Set_Transform(current_, nullptr, nullptr);
  if (!rendered) return false;
  CopyBitmap(current_->glyph, mode, out);
  // The upright advance, also for turned glyphs: pen steps follow the text's
  // own direction.
  if (mode == RenderMode::kTurned45) {
    // This load replaces the glyph slot, so the bitmap has to be copied before it.
    FT_Load_Glyph(current_, index, FT_LOAD_TARGET_MONO);
  }
  // Advances are in 1/64 pixel; adding 32 rounds to nearest: 480 (7.5 pixels) gives 8.
  out->advance = static_cast<int>((current_->glyph->advance.x + 32) >> 6);
  return true;
}

int Rasteriser::Mismatch(const std::u32string& probes, int cap_height) {
  // Flat-topped capitals and figures must stand exactly cap_height rows on the
  // baseline; round ones may overshoot, as type does, but less is better.
  static const std::u32string kFlat = U"EFHILTZ147";
  int off = 0;
  for (char32_t c : probes) {
    InkBitmap ink;
    if (!Render(c, RenderMode::kMono, &ink)) continue;
    int bottom = ink.top - ink.rows;  // 0 when the lowest row sits on the baseline
    int weight = kFlat.find(c) != std::u32string::npos ? 100 : 1;
    // At cap height 10, an H with top 11 and 11 rows adds 100; an O with top 11 and 12 rows adds
    // only 2.
    off += weight * (std::abs(ink.top - cap_height) + std::abs(bottom));
  }
  return off;
}

int Rasteriser::FitCapHeight(const std::string& face_file, int cap_height, const std::u32string& probes,
                             int* mismatch) {
  FT_Face face = Face(face_file);
  // Start from the size the face's own cap height suggests and try the sizes
  // around it; hinting snaps the capitals to whole rows.
  double cap_ratio = 0.729;
  if (face->units_per_EM > 0) {
    FT_UInt h = FT_Get_Char_Index(face, 'H');
    if (h && FT_Set_Pixel_Sizes(face, 0, 1000) == 0 && FT_Load_Glyph(face, h, FT_LOAD_NO_HINTING) == 0) {
      cap_ratio = static_cast<double>(face->glyph->metrics.horiBearingY) / (1000.0 * 64.0);
    }
  }
  // Cap height 10 at a ratio of 0.729 gives 13.7, so the search starts at 14.
  int nominal = static_cast<int>(std::lround(cap_height / cap_ratio));
  int best = nominal;
  int best_off = -1;
  int reach = 3 + cap_height / 20;
  for (int step = 0; step <= 2 * reach; ++step) {
    // Steps alternate outwards from the nominal size: 14, 15, 13, 16, 12, 17, 11 for a reach of 3.
    int ppem = nominal + (step % 2 ? (step + 1) / 2 : -step / 2);
    if (ppem < 1 || !Select(face_file, ppem)) continue;
    int off = Mismatch(probes, cap_height);
    // The strict comparison keeps the earlier size on a tie, which is the one nearer the nominal.
    if (best_off < 0 || off < best_off) {
      best_off = off;
      best = ppem;
    }
  }
  *mismatch = best_off;
  // The loop leaves the last size tried selected, so the best one is set again for the caller.
  Select(face_file, best);
  return best;
}

int Rasteriser::FitCell(const std::string& face_file, int width, int height) {
  int best = 1;
  for (int ppem = 2; ppem < 4 * height; ++ppem) {
    Select(face_file, ppem);
    InkBitmap figure;
    if (!Render('0', RenderMode::kGrey, &figure)) break;
    const FT_Size_Metrics& m = current_->size->metrics;
    int ascent = static_cast<int>((m.ascender + 63) >> 6);
    // FreeType's descender is negative below the baseline; negated and rounded up, -144 (2.25
    // pixels) becomes 3 rows.
    int descent = static_cast<int>((-m.descender + 63) >> 6);
    // Ascent plus descent may exceed the cell by two rows: a height of 13 accepts a sum of 15. The
    // first size that fails ends the search.
    if (figure.advance > width || ascent + descent > height + 2) break;
    best = ppem;
  }
  Select(face_file, best);
  return best;
}

// Rounded up, so a fractional ascent still gets a whole row.
int Rasteriser::Ascent() const { return static_cast<int>((current_->size->metrics.ascender + 63) >> 6); }

}  // namespace fontgen
