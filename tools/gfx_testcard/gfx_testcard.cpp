// Writes the graphics and widget test sheets, and the card the window shows
// at start, as PNG files, so that a person can look at what the drawing
// primitives and the widgets make: gfx_testcard [--lamp-off] [output folder]
// (--lamp-off: the colours of the panel with its backlight off, as the unit
// starts).

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"
#include "graphics/shape_sheets.h"
#include "graphics/test_card.h"
#include "graphics/text_sheets.h"
#include "nmea/data/data_item_text_sheet.h"
#include "nmea/data/overlay_sheet.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "widgets/entry_sheets.h"
#include "widgets/gauge_sheets.h"
#include "widgets/list_sheets.h"
#include "widgets/step_slider_sheet.h"
#include "widgets/selector_sheets.h"
#include "widgets/widget_sheet.h"

namespace {

// Draws each test sheet into one shared surface and saves it as a PNG file before the next is
// drawn. main walks a table of file names and draw functions, then the data-item pages by
// language, then the frames of an edited latitude. Every picture goes through the same write step,
// which expands the surface's pixels through the panel palette and counts the files that could not
// be written. Because the surface is reused, each write must directly follow its own draw call.
struct Sheet {
  const char* file;
  void (*draw)(GraphicsPort&);
};

// The frame must have the panel's size, as the buffer and both calls use lcd::kWidth and
// lcd::kHeight. The last argument of each call is the row stride, equal to the width because the
// rows are packed without gaps. Only the palette depends on the lamp, so the drawing is the same
// either way.
bool WriteSheet(const std::string& path, const Bitmap4& frame, bool lamp_on) {
  std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
  lcd::ExpandFrame(frame.pixels(), lcd::BuildPalette(10, 10, lamp_on), argb.data(), lcd::kWidth);
  return png_file::Write(path, argb.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth);
}

}  // namespace

int main(int argc, char** argv) {
  bool lamp_on = true;
  std::string folder = ".";
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--lamp-off") {
      lamp_on = false;
    } else {
      // Anything but --lamp-off is taken as the folder, and the last one given wins.
      folder = argv[i];
    }
  }
  RegisterBuiltinImages();
  const Sheet sheets[] = {
      {"testcard.png", &DrawStartCard},
      {"lines.png", &DrawLineStyleSheet},
      {"polygons.png", &DrawPolygonSheet},
      {"images.png", &DrawImageListSheet},
      {"fonts.png", &DrawFontSheet},
      {"figure_fonts.png", &DrawFigureFontSheet},
      {"russian_fonts.png", &DrawRussianFontSheet},
      {"text_styles.png", &DrawTextStyleSheet},
      {"text_layout.png", &DrawTextLayoutSheet},
      {"callouts.png", &DrawCalloutSheet},
      {"boxes.png", &DrawBoxSheet},
      {"circles.png", &DrawCircleSheet},
      {"widgets.png", &DrawWidgetSheet},
      {"drop_downs.png", &DrawDropDownSheet},
      {"list_boxes.png", &DrawListBoxSheet},
      {"column_lists.png", &DrawColumnListSheet},
      {"gauges_low.png", &DrawGaugeSheetLow},
      {"gauges_middle.png", &DrawGaugeSheetMiddle},
      {"gauges_high.png", &DrawGaugeSheetHigh},
      {"gauge_styles.png", &DrawGaugeStyleSheet},
      {"progress_bars.png", &DrawProgressBarSheet},
      {"entry_positions_1.png", &DrawPositionEntrySheet1},
      {"entry_positions_2.png", &DrawPositionEntrySheet2},
      {"entry_languages.png", &DrawPositionLanguageSheet},
      {"entry_times_numbers.png", &DrawTimeAndNumberSheet},
      {"sliders_value_boxes.png", &DrawSliderAndValueBoxSheet},
      {"category_pickers.png", &DrawCategoryPickerSheet},
      {"option_selectors.png", &DrawOptionSelectorSheet},
      {"text_boxes.png", &DrawTextBoxSheet},
      {"overlays.png", &DrawOverlaySheet},
  };
  // CreateSurface takes arrays of sizes and kinds with a count, so one surface is asked for by
  // passing the addresses of single variables and a count of 1.
  uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  if (CreateSurface(&size, 1, &kind, &surface) != 0) {
    std::fprintf(stderr, "gfx_testcard: no surface\n");
    return 1;
  }
  GraphicsPort port;
  port.Attach(&surface);
  int failures = 0;
  // A failed write is reported and counted, but the run goes on, so one bad file does not cost the
  // remaining sheets. The count decides the exit status at the end.
  auto write = [&](const std::string& file) {
    std::string path = folder + "/" + file;
    if (WriteSheet(path, surface->target(), lamp_on)) {
      std::printf("%s\n", path.c_str());
    } else {
      std::fprintf(stderr, "gfx_testcard: cannot write %s\n", path.c_str());
      ++failures;
    }
  };
  for (const Sheet& sheet : sheets) {
    sheet.draw(port);
    write(sheet.file);
  }
  // The data-item texts, a few pages per language (0..10).
  for (int language = 0; language < 11; ++language) {
    for (int page = 0; page < kDataItemSheetPages; ++page) {
      DrawDataItemTextSheet(port, language, page);
      // Pages count from 0 in the code and from 1 in the file name: language 0, page 0 becomes
      // data_items_0_1.png.
      write("data_items_" + std::to_string(language) + "_" + std::to_string(page + 1) + ".png");
    }
  }
  // A latitude edited key by key, one frame per key.
  for (int frame = 0; frame < kLatitudeEditFrames; ++frame) {
    DrawLatitudeEditFrame(port, frame);
    // The leading zero keeps the files in key order when sorted by name: frame 7 is
    // entry_edit_07.png and comes before entry_edit_10.png.
    write("entry_edit_" + std::string(frame < 10 ? "0" : "") + std::to_string(frame) + ".png");
  }
  return failures ? 1 : 0;
}
