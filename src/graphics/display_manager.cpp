#include "graphics/display_manager.h"

#include <new>

#include "graphics/display_panel.h"
#include "graphics/display_settings.h"

namespace {

// The last backlight level handed to the panel; 0xFFFF until the first one,
// so that the first application after start never switches the lamp.
uint16_t g_last_applied_backlight = 0xFFFF;

bool SameContent(const ImageEntry& a, const ImageEntry& b);

}  // namespace

DisplayManager::DisplayManager() : current_grey_map(grey_map) {
  FillInitialGreyMap(grey_map);
  FillInitialSchemes(schemes);
}

DisplayManager& TheDisplay() {
  // Built on first use and never destroyed: surfaces and images may still be
  // released by other static objects while the program ends.
  alignas(DisplayManager) static unsigned char storage[sizeof(DisplayManager)];
  static DisplayManager* display = new (storage) DisplayManager();
  return *display;
}

uint8_t DisplayManager::PaletteOf(int32_t logical_colour) const {
  if (logical_colour < 0 || logical_colour >= kLogicalColours) return 0;
  return schemes[scheme][logical_colour];
}

void DisplayManager::ApplyBacklight(uint8_t on) {
  backlight_on = on;
  panel::SetBacklightOn(on);
  panel::SetBacklightLamp(on);
}

void DisplayManager::ApplySettings(const DisplaySettings& settings) {
  MutexGuard lock(mutex);
  if (settings.scheme >= 0 && settings.scheme < kColourSchemes && settings.scheme != scheme) {
    scheme = settings.scheme;
    RenderAllImages();
  }
  panel::SetContrast(settings.contrast);
  panel::SetBrightness(settings.backlight);
  backlight_level = static_cast<int16_t>(settings.backlight);
  if (g_last_applied_backlight != 0xFFFF && settings.backlight != g_last_applied_backlight) {
    ApplyBacklight(settings.backlight >= 1 ? 1 : 0);
  }
  g_last_applied_backlight = settings.backlight;
}

void DisplayManager::SetCustomScheme(const CustomColourScheme& custom) {
  MutexGuard lock(mutex);
  int count = custom.count < kLogicalColours ? custom.count : kLogicalColours;
  if (!custom.values) count = 0;
  for (int c = 0; c < count; ++c) schemes[kUserScheme][c] = custom.values[c];
}

void DisplayManager::RenderImage(ImageEntry& entry) const {
  const Bitmap8& source = *entry.source;
  RefPtr<Bitmap4> rendered = MakeRef<Bitmap4>(source.GetSize());
  if (!rendered || !rendered->pixels()) {
    entry.rendered = nullptr;
    return;
  }
  const uint8_t* in = source.pixels();
  for (int y = 0; y < source.height(); ++y) {
    uint8_t* row = rendered->Row(y);
    row[rendered->stride() - 1] = 0;  // the unused low nibble of an odd row
    for (int x = 0; x < source.width(); ++x) rendered->SetPixelAt(x, y, GreyOfLogical(*in++));
  }
  entry.rendered = rendered;
}

void DisplayManager::RenderAllImages() {
  for (ImageList& list : lists) {
    for (int i = 0; i < list.count; ++i) {
      ImageEntry& entry = list.entries[i];
      if (entry.source) RenderImage(entry);
    }
  }
}

void DisplayManager::ShareIdenticalImages(const ImageEntry& entry) {
  for (ImageList& list : lists) {
    for (int i = 0; i < list.count; ++i) {
      ImageEntry& other = list.entries[i];
      if (&other != &entry && SameContent(other, entry)) other = entry;
    }
  }
}

namespace {

bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Entries compare by their source when they keep one, else by the rendered
// image; an entry of one kind never equals one of the other.
bool SameContent(const ImageEntry& a, const ImageEntry& b) {
  if (a.state != kImageSet || b.state != kImageSet || a.checksum != b.checksum) return false;
  if (a.source || b.source) {
    if (!a.source || !b.source) return false;
    if (a.source->GetSize() != b.source->GetSize()) return false;
    if (a.source->pixels() == b.source->pixels()) return true;
    return SameBytes(a.source->pixels(), b.source->pixels(),
                     static_cast<size_t>(a.source->width()) * a.source->height());
  }
  if (!a.rendered || !b.rendered) return false;
  if (a.rendered->GetSize() != b.rendered->GetSize()) return false;
  return SameBytes(a.rendered->pixels(), b.rendered->pixels(),
                   static_cast<size_t>(a.rendered->stride()) * a.rendered->height());
}

}  // namespace
