#pragma once
// What the display manager needs of the panel that shows the frame: in the
// emulator the shell's frame presentation (platform/lcd_panel.h).

#include <cstdint>

namespace panel {

constexpr int kWidth = 480;
constexpr int kHeight = 480;

void SetContrast(uint16_t contrast);
void SetBrightness(uint16_t level);
void SetBacklightOn(uint8_t on);
// Switches the backlight lamp itself; the emulated panel has none.
void SetBacklightLamp(int on);
// The contrast potentiometer's reading, and setting it.
int16_t GetContrastPot();
void SetContrastPot(int16_t reading);
// Hands a finished 480 x 480 frame over (nothing when `pixels` is the frame
// buffer itself).
void PresentFrame(const uint8_t* pixels);
// The frame buffer that surfaces attached to the window draw into.
uint8_t* FrameBufferPixels();

}  // namespace panel
