#include "bitmap_fonts.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include FT_FREETYPE_H

#include "byte_blob.h"
#include "font_params.h"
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
std::u32string Probes(const FontParams& params) {
  std::u32string probes;
  for (uint8_t c : params.page0) {
    if ((c >= '0' && c <= '9') || c == 'H' || c == 'E' || c == 'O') probes += static_cast<char32_t>(c);
  }
  return probes;
}

[[noreturn]] void Missing(const FontParams& params, int page, uint8_t code) {
  std::fprintf(stderr, "fontgen: font %d has no glyph for page %d code 0x%02X\n", params.index, page, code);
  std::exit(1);
}

FontGlyph RasterGlyph(Rasteriser& rasteriser, const FontParams& params, int page, uint8_t code) {
  uint32_t unicode = UnicodeOf(page, code);
  InkBitmap ink;
  if (!unicode || !rasteriser.Render(unicode, RenderMode::kMono, &ink)) Missing(params, page, code);
  int baseline = params.descent + params.size_class;
  FontGlyph glyph = LayOutUpright(ink, params.spacing, baseline, kHalo);
  if (params.diagonal) {
    InkBitmap turned;
    if (!rasteriser.Render(unicode, RenderMode::kTurned45, &turned)) Missing(params, page, code);
    AddTurned(glyph, turned, baseline, kHalo);
  }
  return glyph;
}

FontGlyph HandGlyph(const HandGlyphs& hand, const FontParams& params, uint8_t code) {
  uint8_t drawn = code;
  if (params.source == Source::kHandCaps && code >= 'a' && code <= 'z') drawn = static_cast<uint8_t>(code - 32);
  auto found = hand.regular.find(drawn);
  if (found == hand.regular.end()) Missing(params, 0, code);
  // Hand-drawn glyphs carry no side bearings: the font's spacing separates them.
  InkBitmap ink = found->second;
  ink.advance += params.spacing;
  return LayOutUpright(ink, params.spacing, params.descent + params.size_class, kHalo);
}

Page BuildPage(Rasteriser& rasteriser, const HandGlyphs& hand, const FontParams& params, int page) {
  Page built;
  built.codes = page == 0 ? params.page0 : params.page1;
  for (uint8_t code : built.codes) {
    built.glyphs.push_back(params.source == Source::kFreeType ? RasterGlyph(rasteriser, params, page, code)
                                                              : HandGlyph(hand, params, code));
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
std::vector<uint8_t> FontBlob(const FontParams& params, const std::vector<Page>& pages) {
  ByteBlob blob;
  blob.U8(kFormat);
  blob.U8(params.index);
  blob.U16(params.height);
  for (int v : {params.line_gap, params.spacing, params.descent, params.size_class, kHalo}) blob.U8(v);
  blob.U8(params.diagonal ? 1 : 0);
  blob.U8(params.diagonal ? params.spacing : 0);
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
    WriteMissingRecord(blob, params.spacing);
    for (const FontGlyph& glyph : page.glyphs) WriteRecord(blob, glyph, images);
  }
  // Glyphs both pages share (the ASCII letters and figures) point at one copy
  // of their image.
  std::map<std::vector<uint8_t>, uint32_t> written;
  for (auto& [at, image] : images) {
    if (!image || image->bits.empty()) continue;
    auto [found, added] = written.emplace(image->bits, static_cast<uint32_t>(blob.size()));
    blob.PatchU32(at, found->second);
    if (added) blob.Bytes(image->bits);
  }
  return blob.bytes();
}

std::string Slot(int index) {
  char name[8];
  std::snprintf(name, sizeof name, "%02d", index);
  return name;
}

std::string Banner(const FontParams& params, int ppem) {
  std::string from = params.source == Source::kFreeType
                         ? std::string(params.face) + " at " + std::to_string(ppem) + " pixels per em"
                         : std::string("the hand-drawn glyphs of tools/fontgen/small_font.txt");
  char text[400];
  std::snprintf(text, sizeof text,
                "// Generated by tools/fontgen (scripts/generate_fonts) from %s; do not edit.\n"
                "// Font %d: cell %d rows, capitals and figures %d rows, %zu codes on page 0, %zu on page 1%s.\n",
                from.c_str(), params.index, params.height, params.size_class, params.page0.size(), params.page1.size(),
                params.diagonal ? ", turned glyphs" : "");
  return text;
}

bool WriteFont(const FontParams& params, int ppem, const std::vector<uint8_t>& blob, const std::string& folder) {
  std::string text = Banner(params, ppem);
  text += "\n#include \"graphics/fonts/font_data.h\"\n\nnamespace {\n\nconst unsigned char kBytes[] =\n";
  text += CppStringLiteral(blob, "    ");
  text += ";\n\n}  // namespace\n\nextern const FontData kFontData" + Slot(params.index) +
          " = {kBytes, sizeof kBytes - 1};\n";
  return WriteFileIfChanged(folder + "/font_" + Slot(params.index) + ".cpp", text);
}

bool WriteFontIndex(const std::vector<FontParams>& all_params, const std::string& folder) {
  std::vector<const FontParams*> by_slot(kFontSlots, nullptr);
  for (const FontParams& params : all_params) by_slot[params.index] = &params;
  std::string text =
      "// Generated by tools/fontgen (scripts/generate_fonts); do not edit.\n\n"
      "#include \"graphics/fonts/font_data.h\"\n\n";
  for (const FontParams& params : all_params) text += "extern const FontData kFontData" + Slot(params.index) + ";\n";
  text += "\nconst FontData* const kFontDataBySlot[kFontDataSlots] = {\n";
  for (int slot = 0; slot < kFontSlots; ++slot) {
    text += by_slot[slot] ? "    &kFontData" + Slot(slot) + ",\n" : "    nullptr,\n";
  }
  text += "};\n";
  return WriteFileIfChanged(folder + "/font_index.cpp", text);
}

}  // namespace

bool WriteBitmapFonts(Rasteriser& rasteriser, const HandGlyphs& hand, const std::string& folder) {
  std::vector<FontParams> all_params = BitmapFonts();
  bool ok = true;
  for (const FontParams& params : all_params) {
    int ppem = 0;
    if (params.source == Source::kFreeType) {
      int mismatch = 0;
      ppem = rasteriser.FitCapHeight(params.face, params.size_class, Probes(params), &mismatch);
      std::printf("font %2d: %s at %d px/em, capitals and figures %d rows%s\n", params.index, params.face, ppem,
                  params.size_class, mismatch >= 100 ? " (not exact)" : "");
    }
    std::vector<Page> pages = {BuildPage(rasteriser, hand, params, 0)};
    if (!params.page1.empty()) pages.push_back(BuildPage(rasteriser, hand, params, 1));
    std::vector<uint8_t> blob = FontBlob(params, pages);
    if (!WriteFont(params, ppem, blob, folder)) {
      std::fprintf(stderr, "fontgen: cannot write font %d\n", params.index);
      ok = false;
    }
  }
  return WriteFontIndex(all_params, folder) && ok;
}

}  // namespace fontgen
