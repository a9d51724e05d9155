#pragma once
// Glyphs of the DejaVu faces through FreeType.

#include <map>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ink_bitmap.h"

namespace fontgen {

enum class RenderMode {
  kMono,       // hinted for one bit per pixel: crisp upright text
  kTurned45,   // unhinted outline turned by 45 degrees (rising to the right), cut at half coverage
  kGrey,       // hinted, anti-aliased coverage
};

class Rasteriser {
 public:
  explicit Rasteriser(std::string font_folder);
  ~Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;

  // Selects a face file of the font folder at a size in pixels per em.
  bool Select(const std::string& face_file, int pixels_per_em);
  bool HasChar(uint32_t unicode) const;
  // Renders a character of the selected face; false when the face lacks it.
  bool Render(uint32_t unicode, RenderMode mode, InkBitmap* out);
  // Pixels per em at which the flat capitals and figures among `probes` come
  // out `cap_height` rows tall standing on the baseline, with the least
  // overshoot of the round ones; `mismatch` is 100 per row a flat one is off
  // plus 1 per row of overshoot.
  int FitCapHeight(const std::string& face_file, int cap_height, const std::u32string& probes, int* mismatch);
  // The largest size whose figure advance fits `width` and whose ascent and
  // descent fit `height`.
  int FitCell(const std::string& face_file, int width, int height);
  // Ascent of the selected size in whole pixels (for placing the baseline).
  int Ascent() const;

 private:
  FT_Face Face(const std::string& face_file);
  int Mismatch(const std::u32string& probes, int cap_height);

  std::string folder_;
  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;
  FT_Face current_ = nullptr;
};

}  // namespace fontgen
