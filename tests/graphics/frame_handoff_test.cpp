/*
 * Checks the ways a drawn surface can become the frame the panel shows: handing it over with
 * Present, drawing on a surface that uses the frame buffer's own memory, and the test card. Each
 * test creates the frame buffer, draws, and reads the result back with a snapshot. A frame holds
 * two pixels per byte, the left one in the high nibble, and 240 bytes per row.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "canvas_fixture.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/test_card.h"
#include "platform/lcd_panel.h"

namespace {

int32_t Create(int width, int height, int32_t kind, SurfaceHandle* out) {
  uint32_t size = PackSize(width, height);
  return CreateSurface(&size, 0, &kind, out);
}

// Ignores what TakeSnapshot returns, so it gives a frame even when nothing new was presented. The
// result is a copy, which later calls leave alone.
lcd::Frame Shown() {
  static lcd::Frame frame;
  lcd::Palette palette;
  lcd::TakeSnapshot(&frame, &palette);
  return frame;
}

class FrameHandOff : public ::testing::Test {
 protected:
  void SetUp() override { lcd::CreateFrameBuffer(); }
};

TEST_F(FrameHandOff, PresentedSurfaceBecomesTheShownFrame) {
  SurfaceHandle screen;
  ASSERT_EQ(Create(480, 480, kSurfaceHardware, &screen), 0);
  GraphicsPort port;
  port.Attach(&screen);
  DrawingContext& context = *port.context();
  context.FillRect(0, 0, 479, 479, 0);
  context.FillRect(100, 200, 102, 201, 9);
  port.Present();
  lcd::Frame frame = Shown();
  EXPECT_EQ(std::memcmp(frame.data(), context.target().pixels(), lcd::kFrameBytes), 0);
  // Pixels 100 and 101 share byte 50 and are both 9. Pixel 102 is the last one filled, so byte 51
  // has 0 in its low nibble.
  EXPECT_EQ(frame[200 * 240 + 50], 0x99);
  EXPECT_EQ(frame[200 * 240 + 51], 0x90);

  port.Present();  // twice: the same frame again
  lcd::Palette palette;
  lcd::Frame again;
  EXPECT_TRUE(lcd::TakeSnapshot(&again, &palette));
  EXPECT_EQ(again, frame);
}

TEST_F(FrameHandOff, EmptyOrSmallSurfacesAreNotPresented) {
  // This snapshot also takes note of the current frame; the one at the end returns false because
  // nothing was presented in between.
  lcd::Frame before = Shown();
  SurfaceHandle empty;
  PresentSurface(&empty);
  GraphicsPort unbound;
  unbound.Present();
  SurfaceHandle small;
  ASSERT_EQ(Create(100, 100, kSurfaceOwn, &small), 0);
  small->FillRect(0, 0, 99, 99, 15);
  PresentSurface(&small);  // would be read past its end
  lcd::Frame frame;
  lcd::Palette palette;
  EXPECT_FALSE(lcd::TakeSnapshot(&frame, &palette));
  EXPECT_EQ(frame, before);
}

TEST_F(FrameHandOff, WindowSurfaceDrawsStraightIntoTheFrame) {
  uint32_t before = TheDisplay().surface_bytes;
  SurfaceHandle window;
  ASSERT_EQ(Create(480, 480, kSurfaceWindow, &window), 0);
  EXPECT_EQ(TheDisplay().surface_bytes, before) << "the frame buffer is not counted";
  EXPECT_EQ(window->target().pixels(), lcd::GetFrameBufferPixels());
  window->FillRect(0, 0, 479, 479, 4);
  // No Present is needed here. Byte 12345 is row 51, pixels 210 and 211.
  EXPECT_EQ(Shown()[12345], 0x44);
}

TEST_F(FrameHandOff, AttachingToTheWindowTakesOnlyAScreenSizedSurface) {
  SurfaceHandle screen;
  ASSERT_EQ(Create(480, 480, kSurfaceOwn, &screen), 0);
  GraphicsPort port;
  port.Attach(&screen);
  port.AttachToWindow();
  EXPECT_EQ(screen->target().pixels(), lcd::GetFrameBufferPixels());
  // Two pixels wide, so that both nibbles of the first byte change.
  screen->FillRect(0, 0, 1, 0, 7);
  EXPECT_EQ(Shown()[0], 0x77);

  SurfaceHandle small;
  ASSERT_EQ(Create(240, 480, kSurfaceOwn, &small), 0);
  // A refused surface must keep drawing into its own memory.
  uint8_t* own = small->target().pixels();
  AttachSurfaceToWindow(&small);
  EXPECT_EQ(small->target().pixels(), own);
}

TEST_F(FrameHandOff, TestCardReachesTheWindowThroughThePort) {
  uint32_t before = TheDisplay().surface_bytes;
  PresentTestCard();
  lcd::Frame frame = Shown();
  // The grey bars: bar g covers columns 30g..30g+29 of rows 180..299.
  for (int grey = 0; grey < 16; ++grey) EXPECT_EQ(frame[240 * 240 + grey * 15 + 7], grey * 0x11) << grey;
  EXPECT_EQ(TheDisplay().surface_bytes, before) << "the card's surface is gone again";
}

}  // namespace
