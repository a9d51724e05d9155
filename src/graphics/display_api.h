#pragma once
// The display API: the flat interface through which the firmware outside the
// graphics library reaches the display manager. Scalar inputs come by pointer
// where the interface has always taken them so. Results are 0 for success and
// small codes for a bad index, list or id, in that order of checking.

#include <cstdint>

#include "graphics/bitmap8.h"
#include "graphics/display_settings.h"
#include "graphics/surface_handle.h"

struct DisplayInfo {
  uint16_t reserved = 0;
  uint16_t grey_levels = 16;
  uint16_t width = 480;
  uint16_t height = 480;
  uint16_t word20 = 20;  // returned unchanged; no reader interprets it
  uint16_t word10 = 10;  // likewise
  double scale = 1.0;
};

// Grey map and palette. Only grey map 0 exists.
int32_t SelectGreyMap(const int32_t* map);
// A value below 1 becomes the number of the grey map in use, any other 2.
void GetGreyMapIndex(int32_t* value);
// Palette entry -> grey red >> 4 (green and blue are ignored). An index
// outside the palette changes nothing; reading one gives result 1 and leaves
// the colour as it was.
void SetPaletteEntry(const int32_t* palette_index, uint8_t red, uint8_t green, uint8_t blue);
int32_t GetPaletteEntry(const int32_t* palette_index, uint8_t* red, uint8_t* green, uint8_t* blue);
// Palette index of a logical colour in the current scheme (0 outside 0..99).
int32_t GetSchemeColour(const int32_t* logical_colour, uint8_t* palette_index);

// Backlight lamp.
void SetBacklight(uint8_t on);
uint8_t GetBacklight(uint8_t* on);
void ToggleBacklight();
uint8_t GetDisplayFlag(uint8_t* flag);
void RefreshDisplay();
void DisplayManagerNoOp();
int32_t GetDisplayInfo(DisplayInfo* info);

// Settings items 1 (display settings) and 2 (user colour scheme). Saving
// stores and applies; loading fills defaults, then the stored record, and
// writes the record back when the item is missing or short.
void SaveDisplaySettings(const DisplaySettings* settings);
void LoadDisplaySettings(DisplaySettings* settings);
void SaveCustomColourScheme(const CustomColourScheme* custom);
void LoadCustomColourScheme(CustomColourScheme* custom);

// Surfaces. Kinds: 3 the shared screen buffer, 4 the window's frame buffer
// itself (480 x 480 only), any other an own buffer. Result 1 with an empty
// handle for a zero size, a size the kind cannot take, the budget exceeded or
// the heap out.
int32_t CreateSurface(const uint32_t* size, uint8_t edge_buffer, const int32_t* kind, SurfaceHandle* out);
int32_t GetSurfaceSize(const SurfaceHandle* handle, uint32_t* size);
// Hands a 480 x 480 surface to the panel as the next frame (nothing while
// frames are held).
void PresentSurface(const SurfaceHandle* handle);
// From now on no surface is presented: a screen drawn straight into the
// window's frame stays until the unit restarts. Released only by tests.
void HoldPresentedFrames();
void ReleasePresentedFrames();
// Makes a 480 x 480 surface draw straight into the window's frame buffer.
void AttachSurfaceToWindow(const SurfaceHandle* handle);

// Image lists 0..99. Reserving gives 1 for a list outside them and 2 when the
// counts cannot be had (above 65535, or the heap out).
int32_t ReserveImageList(const int32_t* list, uint32_t image_count, uint32_t alias_count);
void ClearImageList(const int32_t* list);
// From logical colours (kept, rendered again when the scheme changes).
int32_t SetImage(const int32_t* list, const int32_t* index, const Bitmap8& source, uint32_t origin);
// From palette indices, converted once.
int32_t SetImageConverted(const int32_t* list, const int32_t* index, const Bitmap8& source, uint32_t origin);
int32_t SetImageAlias(const int32_t* list, const int32_t* image_index, const int32_t* alias_id);
int32_t GetImage(const int32_t* list, const int32_t* index, Bitmap8* out);
int32_t GetImageSize(const int32_t* list, const int32_t* index, uint32_t* size);
