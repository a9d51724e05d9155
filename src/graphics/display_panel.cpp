/*
 * Forwards the panel calls unchanged to the platform's lcd functions, so callers need not include
 * the platform header; the lamp switch alone ends here and does nothing.
 */
#include "graphics/display_panel.h"

#include "platform/lcd_panel.h"

namespace panel {

void SetContrast(uint16_t contrast) { lcd::SetLcdContrast(contrast); }
void SetBrightness(uint16_t level) { lcd::SetLcdBrightness(level); }
void SetBacklightOn(uint8_t on) { lcd::SetBacklightOn(on); }
void SetBacklightLamp(int) {}
int16_t GetContrastPot() { return lcd::GetContrastPot(); }
void SetContrastPot(int16_t reading) { lcd::SetContrastPot(reading); }
void PresentFrame(const uint8_t* pixels) { lcd::PresentFrame(pixels); }
uint8_t* FrameBufferPixels() { return lcd::GetFrameBufferPixels(); }

}  // namespace panel
