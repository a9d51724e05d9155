#pragma once
// The emulated display hardware: one 480 x 480 frame of 4-bit grey indices
// (two pixels a byte, the left pixel in the high nibble), the LCD contrast,
// brightness and backlight that turn the 16 greys into screen colours, and
// the contrast potentiometer that the LCD test reads.
//
// Firmware tasks hand finished frames over with `PresentFrame`; the window
// thread takes a copy under the frame lock when it paints.

#include <array>
#include <cstdint>

namespace lcd {

constexpr int kWidth = 480;
constexpr int kHeight = 480;
constexpr int kBytesPerRow = kWidth / 2;
constexpr int kFrameBytes = kBytesPerRow * kHeight;  // 115200

using Frame = std::array<uint8_t, kFrameBytes>;
// 0x00RRGGBB per grey index.
using Palette = std::array<uint32_t, 16>;

// The firmware's grey ramp before contrast and backlight.
extern const uint8_t kGreyRamp[16];

// The colours for the given display state.
Palette BuildPalette(int16_t contrast, int16_t brightness, bool backlight_on);

// Makes the frame buffer, all index 0 (the window does it when it is created;
// later calls keep the frame). Until then `PresentFrame` does nothing.
void CreateFrameBuffer();
bool FrameBufferExists();

// Copies a finished frame into the buffer and marks it for painting; `pixels`
// may be the buffer's own pixel area (then nothing is copied).
void PresentFrame(const uint8_t* pixels);
// The buffer's pixel area, for code that draws straight into it (null before
// the buffer exists). The storage lives for the whole process.
uint8_t* GetFrameBufferPixels();

void SetLcdContrast(uint16_t contrast);
void SetLcdBrightness(uint16_t brightness);
void SetBacklightOn(uint8_t on);
int16_t GetContrastPot();
void SetContrastPot(int16_t reading);

// What the window paints: a copy of the frame and the colours, taken under
// the frame lock. Returns true when a frame was presented since the last
// snapshot.
bool TakeSnapshot(Frame* frame, Palette* palette);

// Asks that the next presented frame be copied to the clipboard first (it then
// copies the frame shown until then).
void RequestClipboardCopy();
// True once when a clipboard copy is due, with the frame to copy.
bool TakeClipboardFrame(Frame* frame, Palette* palette);

// Expands a 4-bit frame to 0xAARRGGBB pixels (alpha 0xFF), `pitch` pixels a row.
void ExpandFrame(const uint8_t* frame, const Palette& palette, uint32_t* out, int pitch);

}  // namespace lcd
