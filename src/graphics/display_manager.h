#pragma once
// The one object that all drawing shares: the grey map (palette index ->
// grey 0..15 of the 480 x 480 panel), the four colour schemes (logical colour
// -> palette index), backlight state, the budget of surface memory, the 100
// image lists and the display mutex. The rest of the firmware reaches it
// through the flat display API (graphics/display_api.h); the drawing code
// reads the grey map and the current scheme directly.

#include <cstdint>

#include "graphics/colour_schemes.h"
#include "kernel/mutex.h"
#include "graphics/image_list.h"

struct DisplaySettings;
struct CustomColourScheme;

class DisplayManager {
 public:
  static constexpr int kImageLists = 100;
  static constexpr uint32_t kSurfaceBudget = 0x250000;

  DisplayManager();

  // Palette index of a logical colour in the current scheme; 0 outside 0..99.
  uint8_t PaletteOf(int32_t logical_colour) const;
  uint8_t GreyOfPalette(uint8_t palette_index) const { return current_grey_map[palette_index]; }
  uint8_t GreyOfLogical(int32_t logical_colour) const { return GreyOfPalette(PaletteOf(logical_colour)); }

  // Scheme change (re-rendering kept sources), panel contrast and brightness,
  // and the backlight lamp when the level changed since the last application.
  void ApplySettings(const DisplaySettings& settings);
  // Copies up to 100 palette indices over the start of the user scheme.
  void SetCustomScheme(const CustomColourScheme& custom);

  // Renders an entry's logical-colour source through the current scheme.
  void RenderImage(ImageEntry& entry) const;
  void RenderAllImages();
  // Makes every other entry with the same content a copy of `entry`.
  void ShareIdenticalImages(const ImageEntry& entry);

  // Lamp state to the panel (no lock; callers hold the display mutex).
  void ApplyBacklight(uint8_t on);

  uint8_t grey_map[kPaletteSize];
  const uint8_t* current_grey_map;
  int16_t backlight_level = 0;
  ImageList lists[kImageLists];
  Mutex mutex;  // the display mutex: display API, image lists, surface budget
  uint8_t backlight_on = 0;
  uint8_t display_flag = 0;
  uint8_t frames_held = 0;
  uint32_t surface_bytes = 0;
  int32_t scheme = 0;
  int32_t grey_map_number = 0;
  uint8_t schemes[kColourSchemes][kLogicalColours];
};

// The display manager, built before first use and never destroyed.
DisplayManager& TheDisplay();
