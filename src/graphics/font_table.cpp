// The font table, read once from the generated glyph data
// (graphics/fonts/font_data.h describes the layout).

#include <cstring>
#include <memory>

#include "foundation/debug_trace.h"
#include "graphics/font.h"
#include "graphics/fonts/font_data.h"

namespace {

// Reading is strict about this value: ReadFont turns down a blob whose first byte differs, and the
// slot then stays null in the table.
constexpr uint8_t kFormat = 1;
// Sum of the fixed fields before the pages: format 1, slot 1, height 2, five signed metrics 5,
// diagonal 4, page mask 1.
constexpr size_t kHeaderBytes = 14;
// Must equal what one ReadGlyph call consumes: 8 + 4 + 4 + 4 + 4 bytes. ReadFont checks for count
// times this size before it reads the records.
constexpr size_t kRecordBytes = 24;

// A cursor over one blob, which it doesn't own. The read methods don't test the bounds, so a
// caller has to ask Has for the whole stretch first.
class BlobReader {
 public:
  explicit BlobReader(const FontData& data) : bytes_(data.bytes), size_(data.size) {}

  bool Has(size_t n) const { return at_ + n <= size_; }
  uint8_t U8() { return bytes_[at_++]; }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  uint16_t U16() {
    // Put together byte by byte, so neither the blob's alignment nor the host's byte order
    // matters: 0x34, 0x12 gives 0x1234.
    uint16_t v = static_cast<uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
    at_ += 2;
    return v;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32() {
    // Taken in a statement of its own because C++ leaves the order of the operands of | open, and
    // the low half must be read first.
    uint32_t lo = U16();
    return lo | static_cast<uint32_t>(U16()) << 16;
  }
  void Read(uint8_t* out, size_t n) {
    std::memcpy(out, bytes_ + at_, n);
    at_ += n;
  }
  // The image at an offset of the blob holding `bytes`; null for offset 0 or
  // an image that would not lie inside the blob.
  const uint8_t* Image(uint32_t offset, size_t bytes) const {
    // The offset is tested before the subtraction, so size_ - offset can't wrap below zero.
    if (offset == 0 || offset > size_ || bytes > size_ - offset) return nullptr;
    return bytes_ + offset;
  }

 private:
  const unsigned char* bytes_;
  size_t size_;
  size_t at_ = 0;
};

// Each read moves the cursor, so the order of these statements is the record layout and can't be
// changed alone.
Glyph ReadGlyph(BlobReader& in, int halo) {
  Glyph g{};
  g.width = in.I16();
  g.rows = in.I16();
  g.top = in.I16();
  g.pitch = in.I16();
  uint32_t image = in.U32();
  g.turned_left = in.I16();
  g.turned_top = in.I16();
  g.turned_width = in.U16();
  g.turned_rows = in.U16();
  uint32_t turned = in.U32();
  auto image_bytes = [halo](int rows, int pitch) {
    // Glyph rows plus halo rows (rows + 2 halo) at pitch / 8 bytes each. With 10 rows, pitch 16
    // and halo 2 that is 24 x 2 = 48 bytes.
    return rows > 0 && pitch > 0 ? static_cast<size_t>(2 * rows + 2 * halo) * (pitch / 8) : 0;
  };
  g.image = in.Image(image, image_bytes(g.rows, g.pitch));
  // Without an image the row count drops to 0, so the two fields agree; the width stays, and a
  // blank still advances.
  if (!g.image) g.rows = 0;
  g.turned_image = in.Image(turned, image_bytes(g.turned_rows, g.TurnedPitch()));
  if (!g.turned_image) g.turned_rows = 0;
  return g;
}

// Owns the glyph arrays that font.glyphs points into, so the font is valid only as long as this
// object.
struct LoadedFont {
  Font font{};
  std::unique_ptr<Glyph[]> pages[Font::kPages];
};

// Reads one font; null when the blob is not what the generator writes.
std::unique_ptr<LoadedFont> ReadFont(const FontData& data, int slot) {
  BlobReader in(data);
  // The order counts: the size test guards both reads, and each U8 steps on, which leaves the
  // cursor at the height.
  if (!in.Has(kHeaderBytes) || in.U8() != kFormat || in.U8() != slot) return nullptr;
  auto loaded = std::make_unique<LoadedFont>();
  Font& f = loaded->font;
  f.height = in.U16();
  f.line_gap = in.I8();
  f.spacing = in.I8();
  f.descent = in.I8();
  f.size_class = in.I8();
  f.halo_width = in.I8();
  for (int8_t& d : f.diagonal) d = in.I8();
  uint8_t pages = in.U8();
  f.missing = Glyph{};
  // Cancels the spacing in Advance: with spacing 1 the width is -1 and the advance 0.
  f.missing.width = static_cast<int16_t>(-f.spacing);
  for (int page = 0; page < Font::kPages; ++page) {
    // An absent page takes no bytes in the blob; its glyph pointer stays null and its index all
    // zero.
    if (!(pages & (1 << page))) continue;
    if (!in.Has(256 + 2)) return nullptr;
    in.Read(f.glyph_index[page], 256);
    uint16_t count = in.U16();
    if (count == 0 || !in.Has(count * kRecordBytes)) return nullptr;
    loaded->pages[page] = std::make_unique<Glyph[]>(count);
    for (uint16_t i = 0; i < count; ++i) loaded->pages[page][i] = ReadGlyph(in, f.halo_width);
    // Numbers beyond the glyph count become 0, which lets GlyphOf index the array without a test
    // of its own.
    for (uint8_t& number : f.glyph_index[page]) {
      if (number >= count) number = 0;
    }
    f.glyphs[page] = loaded->pages[page].get();
  }
  f.zero_width_blank = f.missing;
  // Needs the pages and `missing` filled in already, since GlyphOf reads both.
  const Glyph& zero = f.GlyphOf(Latin('0'));
  if (zero.width >= 0) {
    f.zero_width_blank = Glyph{};
    f.zero_width_blank.width = zero.width;
  }
  return loaded;
}

struct Table {
  Table() {
    for (int slot = 0; slot < kFontSlots; ++slot) {
      const FontData* data = kFontDataBySlot[slot];
      if (!data) continue;
      fonts[slot] = ReadFont(*data, slot);
      // A failed font leaves null, just like an empty slot, and the remaining slots are still
      // read.
      if (!fonts[slot]) DbgPrintf("font %i: glyph data unreadable", slot);
    }
  }
  std::unique_ptr<LoadedFont> fonts[kFontSlots];
};

const Table& TheTable() {
  // Built on the first call and not deleted, so pointers from FontAt stay valid until the program
  // ends.
  static const Table* table = new Table();  // constant data, kept for the whole run
  return *table;
}

}  // namespace

const Font* FontAt(int32_t index) {
  if (index < 0 || index >= kFontSlots) return nullptr;
  const LoadedFont* loaded = TheTable().fonts[index].get();
  return loaded ? &loaded->font : nullptr;
}

// Slot 0 gives -1, as FontAt(-1) is null. Testing the index itself first also keeps index - 1 from
// overflowing.
int32_t SmallerFont(int32_t index) { return FontAt(index) && FontAt(index - 1) ? index - 1 : -1; }

int32_t LargerFont(int32_t index) { return FontAt(index) && FontAt(index + 1) ? index + 1 : -1; }

const Glyph& Font::GlyphOf(FontChar c) const {
  // Tested before the page, so code 0 gives the blank even on a page the font lacks.
  if (c.code == 0) return zero_width_blank;
  if (c.page >= kPages || !glyphs[c.page]) return missing;
  uint8_t number = glyph_index[c.page][c.code];
  return number ? glyphs[c.page][number] : missing;
}
