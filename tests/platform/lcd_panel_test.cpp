/*
 * Checks the path of an LCD picture from packed frame to window. BuildPalette turns the contrast,
 * brightness and backlight settings into 16 greys, ExpandFrame maps four-bit pixels through them,
 * and ComposeWindow draws the result inside a bezel. The last tests cover the shared frame buffer,
 * where PresentFrame stores a frame and TakeSnapshot and TakeClipboardFrame each hand it out once.
 * That buffer outlives a single test, so the order of the tests matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/lcd_panel.h"
#include "platform/shell_frame_paint.h"

namespace {

// The channels of a palette entry are equal, so the lowest byte stands for the grey level.
uint8_t Grey(uint32_t colour) { return static_cast<uint8_t>(colour & 0xFF); }

TEST(LcdPanelTest, PaletteFollowsContrastBrightnessAndBacklight) {
  struct Case {
    int16_t contrast, brightness;
    bool backlight;
    uint8_t expected[16];
  };
  // Contrast scales the distance from 128. Index 1 is 0x30, or 48, which lies 80 below: contrast 0
  // gives 128 - 40 = 88 and contrast 20 gives 128 - 120 = 8. Index 12 is 216, and at contrast 20
  // it would reach 260, so it is limited to 255.
  const Case cases[] = {
      // Start values with the backlight on show the ramp unchanged.
      {10, 10, true, {0x00, 0x30, 0x40, 0x50, 0x90, 0xA0, 0xA8, 0xB0, 0xB8, 0xC0, 0xC8, 0xD0, 0xD8, 0xE0, 0xF0, 0xFF}},
      // Contrast 0 halves the distance from mid-grey; 0 and 0xFF stay.
      {0, 10, true, {0x00, 88, 96, 104, 136, 144, 148, 152, 156, 160, 164, 168, 172, 176, 184, 0xFF}},
      // Contrast 20 stretches it, limited to 0..255.
      {20, 10, true, {0x00, 8, 32, 56, 152, 176, 188, 200, 212, 224, 236, 248, 255, 255, 255, 0xFF}},
      // Brightness 0 darkens by 64.
      {10, 0, true, {0, 0, 0, 16, 80, 96, 104, 112, 120, 128, 136, 144, 152, 160, 176, 191}},
      // Backlight off: 96 darker, shown as 0 below.
      {10, 10, false, {0, 0, 0, 0, 48, 64, 72, 80, 88, 96, 104, 112, 120, 128, 144, 159}},
  };
  for (const Case& c : cases) {
    lcd::Palette palette = lcd::BuildPalette(c.contrast, c.brightness, c.backlight);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(Grey(palette[i]), c.expected[i]) << "contrast " << c.contrast << " brightness " << c.brightness
                                                 << " backlight " << c.backlight << " index " << i;
      EXPECT_EQ(palette[i] >> 8 & 0xFF, palette[i] & 0xFF) << "grey, not coloured";
    }
  }
}

TEST(LcdPanelTest, SixteenBarsExpandLeftPixelFromTheHighNibble) {
  lcd::Frame frame{};
  for (int y = 0; y < lcd::kHeight; ++y) {
    for (int x = 0; x < lcd::kWidth; x += 2) {
      // Each bar is 30 pixels wide, so x / 30 is both the bar's number and its palette index, up
      // to 479 / 30 = 15. Two pixels share a byte, hence x / 2 in the offset.
      int left = x / 30, right = (x + 1) / 30;
      frame[y * lcd::kBytesPerRow + x / 2] = static_cast<uint8_t>(left << 4 | right);
    }
  }
  lcd::Palette palette = lcd::BuildPalette(10, 10, true);
  std::vector<uint32_t> out(lcd::kWidth * lcd::kHeight);
  lcd::ExpandFrame(frame.data(), palette, out.data(), lcd::kWidth);
  for (int bar = 0; bar < 16; ++bar) {
    // The first and last column of a bar show a shift of even one pixel.
    for (int x : {bar * 30, bar * 30 + 29}) {
      // Palette entries carry no alpha; ExpandFrame has to make the pixels opaque.
      EXPECT_EQ(out[7 * lcd::kWidth + x], 0xFF000000u | palette[bar]) << "bar " << bar << " x " << x;
    }
  }
}

// The same bars painted into a window of layout A's bezel (SDL's dummy
// driver, software renderer): they land in the screen rectangle at (118, 112).
TEST(LcdPanelTest, SixteenBarsLandInTheWindowAtTheScreenRectangle) {
  // The last argument 0 keeps a driver already chosen in the environment. SDL reads the variable
  // during SDL_Init, so it must be set before that.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const bezel::Layout& layout = bezel::LayoutForProductType(0);
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, layout.width, layout.height, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Texture* bezel = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         layout.width, layout.height);
  SDL_Texture* screen = shell::CreateFrameTexture(renderer);
  // The bezel colour is not a grey, so it cannot be mistaken for a palette entry.
  std::vector<uint32_t> bezel_image(layout.width * layout.height, 0xFF123456);
  SDL_UpdateTexture(bezel, nullptr, bezel_image.data(), layout.width * 4);
  lcd::Frame frame{};
  for (int y = 0; y < lcd::kHeight; ++y) {
    for (int x = 0; x < lcd::kWidth; x += 2) {
      frame[y * lcd::kBytesPerRow + x / 2] = static_cast<uint8_t>((x / 30) << 4 | (x + 1) / 30);
    }
  }
  lcd::Palette palette = lcd::BuildPalette(10, 10, true);
  shell::ComposeWindow({renderer, bezel, screen}, layout, false, true, frame, palette);
  std::vector<uint32_t> image(layout.width * layout.height);
  ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.data(), layout.width * 4), 0);
  // Alpha is masked off, so the values compare directly with the palette.
  auto at = [&](int x, int y) { return image[y * layout.width + x] & 0xFFFFFF; };
  for (int bar = 0; bar < 16; ++bar) {
    for (int x : {bar * 30, bar * 30 + 29}) {
      EXPECT_EQ(at(118 + x, 112 + 240), palette[bar]) << "bar " << bar << " x " << x;
    }
  }
  EXPECT_EQ(at(117, 112 + 240), 0x123456u) << "bezel left of the screen";
  EXPECT_EQ(at(118 + 480, 112 + 240), 0x123456u) << "bezel right of the screen";
  EXPECT_EQ(at(118, 111), 0x123456u) << "bezel above the screen";
  // Opposite corners of the screen, (118, 112) and (597, 591), show that the picture is neither
  // scaled nor cropped.
  EXPECT_EQ(at(118, 112), palette[0]);
  EXPECT_EQ(at(118 + 479, 112 + 479), palette[15]);
  // Destroying the renderer also frees its textures, so bezel and screen need no call of their
  // own.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

TEST(LcdPanelTest, FramesBeforeTheWindowExistsAreDropped) {
  std::vector<uint8_t> white(lcd::kFrameBytes, 0xFF);
  // Holds only while nothing in this process has made the frame buffer. The next test makes one
  // too, so it must not run first.
  EXPECT_EQ(lcd::GetFrameBufferPixels(), nullptr);
  lcd::PresentFrame(white.data());
  lcd::CreateFrameBuffer();
  lcd::Frame frame;
  lcd::Palette palette;
  EXPECT_TRUE(lcd::TakeSnapshot(&frame, &palette));
  // The buffer starts black: the white frame presented before it existed was dropped, not kept for
  // later.
  EXPECT_EQ(frame[0], 0);
  // Taking a snapshot uses up the news; it stays false until another frame is presented.
  EXPECT_FALSE(lcd::TakeSnapshot(&frame, &palette)) << "nothing new presented";
  lcd::PresentFrame(white.data());
  EXPECT_TRUE(lcd::TakeSnapshot(&frame, &palette));
  EXPECT_EQ(frame[lcd::kFrameBytes - 1], 0xFF);
}

TEST(LcdPanelTest, ScreenCopyTakesTheFrameShownWhenTheRedrawArrives) {
  lcd::CreateFrameBuffer();
  std::vector<uint8_t> first(lcd::kFrameBytes, 0x11), second(lcd::kFrameBytes, 0x22);
  lcd::PresentFrame(first.data());
  lcd::RequestClipboardCopy();
  lcd::Frame copy;
  lcd::Palette palette;
  // The request alone copies nothing. The next PresentFrame carries it out, saving the frame on
  // show before replacing it, which is why 0x11 and not 0x22 comes back.
  EXPECT_FALSE(lcd::TakeClipboardFrame(&copy, &palette));
  lcd::PresentFrame(second.data());
  ASSERT_TRUE(lcd::TakeClipboardFrame(&copy, &palette));
  EXPECT_EQ(copy[100], 0x11);
  // One request gives one copy.
  EXPECT_FALSE(lcd::TakeClipboardFrame(&copy, &palette));
}

}  // namespace
