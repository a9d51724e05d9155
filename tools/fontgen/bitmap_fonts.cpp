#include "bitmap_fonts.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include FT_FREETYPE_H

#include "byte_blob.h"
#include "font_specs.h"
#include "glyph_layout.h"

namespace fontgen {

namespace {

constexpr int kHalo = 2;
constexpr int kFormat = 1;
constexpr int kFontSlots = 34;

struct Page {
  std::vector<uint8_t> codes;
  std::vector<FontGlyph> glyphs;  // one per code
};

// The capitals and figures of a font's page 0, by which its size is chosen.
std::u32string Probes(const FontSpec& spec) {
  std::u32string probes;
  for (uint8_t c : spec.page0) {
    if ((c >= '0' && c <= '9') || c == 'H' || c == 'E' || c == 'O') probes += static_cast<char32_t>(c);
  }
  return probes;
}

[[noreturn]] void Missing(const FontSpec& spec, int page, uint8_t code) {
  std::fprintf(stderr, "fontgen: font %d has no glyph for page %d code 0x%02X\n", spec.index, page, code);
  std::exit(1);
}

FontGlyph RasterGlyph(Rasteriser& rasteriser, const FontSpec& spec, int page, uint8_t code) {
  uint32_t unicode = UnicodeOf(page, code);
  InkBitmap ink;
  if (!unicode || !rasteriser.Render(unicode, RenderMode::kMono, &ink)) Missing(spec, page, code);
  int baseline = spec.descent + spec.size_class;
  FontGlyph glyph = LayOutUpright(ink, spec.spacing, baseline, kHalo);
  if (spec.diagonal) {
    InkBitmap turned;
    if (!rasteriser.Render(unicode, RenderMode::kTurned45, &turned)) Missing(spec, page, code);
    AddTurned(glyph, turned, baseline, kHalo);
  }
  return glyph;
}

FontGlyph HandGlyph(const HandGlyphs& hand, const FontSpec& spec, uint8_t code) {
  uint8_t drawn = code;
  if (spec.source == Source::kHandCaps && code >= 'a' && code <= 'z') drawn = static_cast<uint8_t>(code - 32);
  auto found = hand.regular.find(drawn);
  if (found == hand.regular.end()) Missing(spec, 0, code);
  // Hand-drawn glyphs carry no side bearings: the font's spacing separates them.
  InkBitmap ink = found->second;
  ink.advance += spec.spacing;
  return LayOutUpright(ink, spec.spacing, spec.descent + spec.size_class, kHalo);
}

Page BuildPage(Rasteriser& rasteriser, const HandGlyphs& hand, const FontSpec& spec, int page) {
  Page built;
  built.codes = page == 0 ? spec.page0 : spec.page1;
  for (uint8_t code : built.codes) {
    built.glyphs.push_back(spec.source == Source::kFreeType ? RasterGlyph(rasteriser, spec, page, code)
                                                            : HandGlyph(hand, spec, code));
  }
  return built;
}

// Glyph records are 24 bytes: i16 width, rows, top, pitch; u32 image offset;
// i16 turned left, turned top; u16 turned width, turned rows; u32 turned
// image offset. Offsets count from the blob's start; 0 is no image.
void WriteRecord(ByteBlob& blob, const FontGlyph& g, std::vector<std::pair<size_t, const LaidOutImage*>>& images) {
  blob.U16(g.width);
  blob.U16(g.upright.rows);
  blob.U16(g.top);
  blob.U16(g.upright.pitch);
  images.emplace_back(blob.size(), &g.upright);
  blob.U32(0);
  blob.U16(g.turned_left);
  blob.U16(g.turned_top);
  blob.U16(g.turned ? g.diagonal.width : 0);
  blob.U16(g.turned ? g.diagonal.rows : 0);
  images.emplace_back(blob.size(), g.turned ? &g.diagonal : nullptr);
  blob.U32(0);
}

void WriteMissingRecord(ByteBlob& blob, int spacing) {
  blob.U16(-spacing);  // a missing character then measures 0 with its spacing
  for (int i = 0; i < 11; ++i) blob.U16(0);
}

// The blob of one font (read back by src/graphics/fonts/font_data.h):
//   u8 format, u8 slot, u16 height, i8 line gap, spacing, descent, size
//   class, halo width, i8 diagonal metrics[4] {has turned glyphs, their
//   spacing, 0, 0}, u8 pages present (bit per page); per page present a u8
//   glyph index per code (0 = no glyph), u16 glyph count (glyph 0 included)
//   and the glyph records; then the images.
std::vector<uint8_t> FontBlob(const FontSpec& spec, const std::vector<Page>& pages) {
  ByteBlob blob;
  blob.U8(kFormat);
  blob.U8(spec.index);
  blob.U16(spec.height);
  for (int v : {spec.line_gap, spec.spacing, spec.descent, spec.size_class, kHalo}) blob.U8(v);
  blob.U8(spec.diagonal ? 1 : 0);
  blob.U8(spec.diagonal ? spec.spacing : 0);
  blob.U8(0);
  blob.U8(0);
  int mask = 0;
  for (size_t p = 0; p < pages.size(); ++p) mask |= pages[p].codes.empty() ? 0 : 1 << p;
  blob.U8(mask);
  std::vector<std::pair<size_t, const LaidOutImage*>> images;
  for (const Page& page : pages) {
    if (page.codes.empty()) continue;
    std::vector<uint8_t> index(256, 0);
    for (size_t i = 0; i < page.codes.size(); ++i) index[page.codes[i]] = static_cast<uint8_t>(i + 1);
    blob.Bytes(index);
    blob.U16(static_cast<int>(page.codes.size() + 1));
    WriteMissingRecord(blob, spec.spacing);
    for (const FontGlyph& glyph : page.glyphs) WriteRecord(blob, glyph, images);
  }
  for (auto& [at, image] : images) {
    if (!image || image->bits.empty()) continue;
    blob.PatchU32(at, static_cast<uint32_t>(blob.size()));
    blob.Bytes(image->bits);
  }
  return blob.bytes();
}

std::string Slot(int index) {
  char name[8];
  std::snprintf(name, sizeof name, "%02d", index);
  return name;
}

std::string Banner(const FontSpec& spec, int ppem) {
  std::string from = spec.source == Source::kFreeType
                         ? std::string(spec.face) + " at " + std::to_string(ppem) + " pixels per em"
                         : std::string("the hand-drawn glyphs of tools/fontgen/small_font.txt");
  char text[400];
  std::snprintf(text, sizeof text,
                "// Generated by tools/fontgen (scripts/generate_fonts) from %s; do not edit.\n"
                "// Font %d: cell %d rows, capitals and figures %d rows, %zu codes on page 0, %zu on page 1%s.\n",
                from.c_str(), spec.index, spec.height, spec.size_class, spec.page0.size(), spec.page1.size(),
                spec.diagonal ? ", turned glyphs" : "");
  return text;
}

bool WriteFont(const FontSpec& spec, int ppem, const std::vector<uint8_t>& blob, const std::string& folder) {
  std::string text = Banner(spec, ppem);
  text += "\n#include \"graphics/fonts/font_data.h\"\n\nnamespace {\n\nconst unsigned char kBytes[] =\n";
  text += CppStringLiteral(blob, "    ");
  text += ";\n\n}  // namespace\n\nextern const FontData kFontData" + Slot(spec.index) +
          " = {kBytes, sizeof kBytes - 1};\n";
  return WriteFileIfChanged(folder + "/font_" + Slot(spec.index) + ".cpp", text);
}

bool WriteFontIndex(const std::vector<FontSpec>& specs, const std::string& folder) {
  std::vector<const FontSpec*> by_slot(kFontSlots, nullptr);
  for (const FontSpec& spec : specs) by_slot[spec.index] = &spec;
  std::string text =
      "// Generated by tools/fontgen (scripts/generate_fonts); do not edit.\n\n"
      "#include \"graphics/fonts/font_data.h\"\n\n";
  for (const FontSpec& spec : specs) text += "extern const FontData kFontData" + Slot(spec.index) + ";\n";
  text += "\nconst FontData* const kFontDataBySlot[kFontDataSlots] = {\n";
  for (int slot = 0; slot < kFontSlots; ++slot) {
    text += by_slot[slot] ? "    &kFontData" + Slot(slot) + ",\n" : "    nullptr,\n";
  }
  text += "};\n";
  return WriteFileIfChanged(folder + "/font_index.cpp", text);
}

}  // namespace

bool WriteBitmapFonts(Rasteriser& rasteriser, const HandGlyphs& hand, const std::string& folder) {
  std::vector<FontSpec> specs = BitmapFonts();
  bool ok = true;
  for (const FontSpec& spec : specs) {
    int ppem = 0;
    if (spec.source == Source::kFreeType) {
      int mismatch = 0;
      ppem = rasteriser.FitCapHeight(spec.face, spec.size_class, Probes(spec), &mismatch);
      std::printf("font %2d: %s at %d px/em, capitals and figures %d rows%s\n", spec.index, spec.face, ppem,
                  spec.size_class, mismatch >= 100 ? " (not exact)" : "");
    }
    std::vector<Page> pages = {BuildPage(rasteriser, hand, spec, 0)};
    if (!spec.page1.empty()) pages.push_back(BuildPage(rasteriser, hand, spec, 1));
    std::vector<uint8_t> blob = FontBlob(spec, pages);
    if (!WriteFont(spec, ppem, blob, folder)) {
      std::fprintf(stderr, "fontgen: cannot write font %d\n", spec.index);
      ok = false;
    }
  }
  return WriteFontIndex(specs, folder) && ok;
}

}  // namespace fontgen
