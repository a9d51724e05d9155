/*
 * Holds one shared panel: a frame of 4-bit pixels, two to a byte, and a palette of 16 greys worked
 * out from contrast, brightness and backlight. Drawing code presents frames, the display side
 * takes snapshots of pixels and palette together, and ExpandFrame turns a snapshot into 32-bit
 * pixels. One lock guards the panel's state except the contrast reading, which is atomic.
 */
#include "platform/lcd_panel.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "kernel/task.h"

namespace lcd {

const uint8_t kGreyRamp[16] = {0x00, 0x30, 0x40, 0x50, 0x90, 0xA0, 0xA8, 0xB0,
                               0xB8, 0xC0, 0xC8, 0xD0, 0xD8, 0xE0, 0xF0, 0xFF};

namespace {

int Clamp255(int c) { return std::clamp(c, 0, 255); }

// Stretches greys around the middle value 128; contrast 10 gives a factor of 20/20 and changes
// nothing. At contrast 0, grey 48 becomes 10 * (48 - 128) / 20 + 128 = 88. Values below 16 or
// above 240 skip the stretch, so black and white stay put.
int ApplyContrast(int c, int contrast) {
  if (c >= 16 && c <= 240) c = (contrast + 10) * (c - 128) / 20 + 128;
  return Clamp255(c);
}

// With the light on, brightness 10 adds 64 - 64 = 0 and brightness 5 adds 32 - 64 = -32. With it
// off, brightness has no effect and 255 drops to 159.
int ApplyBacklight(int c, int brightness, bool backlight_on) {
  c = backlight_on ? c + brightness * 64 / 10 - 64 : c - 96;
  return Clamp255(c);
}

// The frame buffer and display state. The storage is static: tasks may still
// draw into it while the process ends.
struct Panel {
  std::mutex lock;
  Frame pixels{};
  bool exists = false;
  bool presented = false;
  bool clipboard_pending = false;
  bool clipboard_ready = false;
  Frame clipboard{};
  Palette clipboard_palette{};
  int16_t contrast = 10;
  int16_t brightness = 10;
  bool backlight_on = false;
  // Must match the three defaults above, since the palette is rebuilt only when a setter runs.
  Palette palette = BuildPalette(10, 10, false);
  std::atomic<int16_t> contrast_pot{0};  // -300..300 from the contrast test
};

Panel& ThePanel() {
  // Never deleted, so no destructor at exit takes the mutex or the pixels from a task still using
  // them.
  static Panel* panel = new Panel();
  return *panel;
}

// The frame lock is an operating-system wait for a task: the task gives the
// processor up while it waits, so interrupts are not held up.
class FrameLock {
 public:
  explicit FrameLock(Panel& panel) : panel_(panel) {
    // A free lock is taken at once; only a contended one enters the wait scope.
    if (!panel_.lock.try_lock()) {
      OsWaitScope wait;
      panel_.lock.lock();
    }
  }
  ~FrameLock() { panel_.lock.unlock(); }

 private:
  Panel& panel_;
};

void RebuildPalette(Panel& panel) {
  panel.palette = BuildPalette(panel.contrast, panel.brightness, panel.backlight_on);
}

}  // namespace

Palette BuildPalette(int16_t contrast, int16_t brightness, bool backlight_on) {
  Palette palette{};
  for (int i = 0; i < 16; ++i) {
    int c = ApplyBacklight(ApplyContrast(kGreyRamp[i], contrast), brightness, backlight_on);
    palette[i] = static_cast<uint32_t>(c << 16 | c << 8 | c);
  }
  return palette;
}

void CreateFrameBuffer() {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  // A repeated call keeps the picture already drawn.
  if (panel.exists) return;
  panel.pixels.fill(0);
  panel.exists = true;
  panel.presented = true;
}

bool FrameBufferExists() {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  return panel.exists;
}

void PresentFrame(const uint8_t* pixels) {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  if (!panel.exists) return;
  // The copy must come before the new pixels overwrite the buffer: the clipboard gets the frame
  // held until now, with the palette in force.
  if (panel.clipboard_pending) {
    panel.clipboard = panel.pixels;
    panel.clipboard_palette = panel.palette;
    panel.clipboard_pending = false;
    panel.clipboard_ready = true;
  }
  // A caller may have drawn straight into the buffer from GetFrameBufferPixels; copying it onto
  // itself would give memcpy overlapping ranges.
  if (pixels != panel.pixels.data()) std::memcpy(panel.pixels.data(), pixels, kFrameBytes);
  panel.presented = true;
}

uint8_t* GetFrameBufferPixels() {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  return panel.exists ? panel.pixels.data() : nullptr;
}

void SetLcdContrast(uint16_t contrast) {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  panel.contrast = static_cast<int16_t>(contrast);
  RebuildPalette(panel);
}

void SetLcdBrightness(uint16_t brightness) {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  panel.brightness = static_cast<int16_t>(brightness);
  RebuildPalette(panel);
}

void SetBacklightOn(uint8_t on) {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  panel.backlight_on = on != 0;
  RebuildPalette(panel);
}

int16_t GetContrastPot() { return ThePanel().contrast_pot.load(); }
void SetContrastPot(int16_t reading) { ThePanel().contrast_pot.store(reading); }

bool TakeSnapshot(Frame* frame, Palette* palette) {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  *frame = panel.pixels;
  *palette = panel.palette;
  // Tells whether a frame was presented since the last snapshot, and clears that mark. A palette
  // change alone does not set it, though the copied palette is current either way.
  bool presented = panel.presented;
  panel.presented = false;
  return presented;
}

void RequestClipboardCopy() {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  panel.clipboard_pending = true;
}

// Hands each captured frame out once; until one is ready it returns false and leaves both outputs
// untouched.
bool TakeClipboardFrame(Frame* frame, Palette* palette) {
  Panel& panel = ThePanel();
  FrameLock lock(panel);
  if (!panel.clipboard_ready) return false;
  *frame = panel.clipboard;
  *palette = panel.clipboard_palette;
  panel.clipboard_ready = false;
  return true;
}

// `pitch` counts 32-bit pixels, not bytes, and must be at least two per frame byte for rows not to
// overlap.
void ExpandFrame(const uint8_t* frame, const Palette& palette, uint32_t* out, int pitch) {
  // One table entry per byte: the two pixels it holds, left in the high nibble.
  uint64_t pairs[256];
  for (int b = 0; b < 256; ++b) {
    uint64_t left = 0xFF000000u | palette[b >> 4];
    uint64_t right = 0xFF000000u | palette[b & 15];
    // Byte 0x0F pairs palette[0] with palette[15]. The left pixel sits in the low half, which a
    // little-endian machine stores first.
    pairs[b] = left | right << 32;
  }
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* row = frame + y * kBytesPerRow;
    uint32_t* dst = out + y * pitch;
    for (int x = 0; x < kBytesPerRow; ++x) std::memcpy(dst + 2 * x, &pairs[row[x]], 8);
  }
}

}  // namespace lcd
