// The display API's grey map, palette, scheme and backlight functions.

#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/display_panel.h"

namespace {

// The index arrives signed, so both ends are tested before it reaches the 256-entry grey map: 255
// passes, -1 and 256 do not.
bool InPalette(int32_t index) { return index >= 0 && index < kPaletteSize; }

}  // namespace

// A number other than 0 is refused before the lock is taken and leaves the map in use as it was.
int32_t SelectGreyMap(const int32_t* map) {
  if (*map != 0) return 1;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  display.current_grey_map = display.grey_map;
  display.grey_map_number = 0;
  return 0;
}

void GetGreyMapIndex(int32_t* value) {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  *value = *value < 1 ? display.grey_map_number : 2;
}

void SetPaletteEntry(const int32_t* palette_index, uint8_t red, uint8_t green, uint8_t blue) {
  if (!InPalette(*palette_index)) return;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  // The top four bits of red become the grey: 0xB7 is stored as 11, and GetPaletteEntry returns it
  // as 11 * 16 = 176.
  display.grey_map[*palette_index] = red >> 4;
}

int32_t GetPaletteEntry(const int32_t* palette_index, uint8_t* red, uint8_t* green, uint8_t* blue) {
  if (!InPalette(*palette_index)) return 1;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  // The highest grey, 15, gives 240, so the product fits a byte and full white does not read back
  // as 255.
  uint8_t level = static_cast<uint8_t>(display.grey_map[*palette_index] * 16);
  *red = level;
  *green = level;
  *blue = level;
  return 0;
}

int32_t GetSchemeColour(const int32_t* logical_colour, uint8_t* palette_index) {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  *palette_index = display.PaletteOf(*logical_colour);
  return 0;
}

void SetBacklight(uint8_t on) {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  // ApplyBacklight takes no lock itself, so the guard must be held here; it also records the state
  // that GetBacklight returns.
  display.ApplyBacklight(on);
}

uint8_t GetBacklight(uint8_t* on) {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  *on = display.backlight_on;
  return *on;
}

void ToggleBacklight() {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  // Reading the state and applying its opposite share one lock, so no other holder can change it
  // in between.
  display.ApplyBacklight(display.backlight_on ? 0 : 1);
}

uint8_t GetDisplayFlag(uint8_t* flag) {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  *flag = display.display_flag;
  return *flag;
}

// The panel needs no synchronisation in the emulator.
void RefreshDisplay() {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
}

void DisplayManagerNoOp() {}

int32_t GetDisplayInfo(DisplayInfo* info) {
  *info = DisplayInfo();
  return 0;
}
