#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/shell_frame_paint.h"

namespace {

// A window of layout A's bezel on SDL's dummy driver with the software
// renderer, whose window surface keeps its pixels between presents.
class WindowPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, layout_.width, layout_.height, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    bezel_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, layout_.width,
                               layout_.height);
    frame_texture_ = shell::CreateFrameTexture(renderer_);
    ASSERT_NE(bezel_, nullptr);
    ASSERT_NE(frame_texture_, nullptr);
  }

  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void FillBezel(uint32_t colour) {
    std::vector<uint32_t> image(layout_.width * layout_.height, colour);
    SDL_UpdateTexture(bezel_, nullptr, image.data(), layout_.width * 4);
  }

  // Paints a frame of one palette index and presents it.
  void PaintFrame(shell::WindowPainter& painter, uint8_t index) {
    lcd::Frame frame;
    frame.fill(static_cast<uint8_t>(index << 4 | index));
    painter.Paint(layout_, false, frame, palette_);
    SDL_RenderPresent(renderer_);
  }

  uint32_t At(int x, int y) {
    uint32_t pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
    return pixel & 0xFFFFFF;
  }

  shell::WindowCanvas Canvas() const { return {renderer_, bezel_, frame_texture_}; }

  const bezel::Layout& layout_ = bezel::LayoutForProductType(0);
  lcd::Palette palette_ = lcd::BuildPalette(10, 10, true);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* bezel_ = nullptr;
  SDL_Texture* frame_texture_ = nullptr;
};

struct Spot {
  int x, y;
  const char* where;
};
// The screen rectangle of layout A sits at (118, 112), 480 x 480.
constexpr Spot kBezelSpots[] = {{0, 0, "top left corner"},      {117, 300, "left of the screen"},
                                {598, 300, "right of the screen"}, {300, 111, "above the screen"},
                                {300, 592, "below the screen"},    {944, 716, "bottom right corner"}};
constexpr Spot kScreenSpots[] = {{118, 112, "screen top left"}, {597, 591, "screen bottom right"},
                                 {358, 352, "screen centre"}};

TEST_F(WindowPainterTest, LaterFramesLeaveTheBezelAndLandAtTheScreenRectangle) {
  shell::WindowPainter painter(Canvas());
  ASSERT_TRUE(painter.KeepsWindow());
  FillBezel(0xFF123456);
  PaintFrame(painter, 3);
  // A bezel changed without asking for a whole repaint shows that later
  // frames do not paint it again: the first bezel stays.
  FillBezel(0xFF654321);
  for (uint8_t index : {9, 14}) {
    PaintFrame(painter, index);
    for (const Spot& spot : kBezelSpots) EXPECT_EQ(At(spot.x, spot.y), 0x123456u) << spot.where;
    for (const Spot& spot : kScreenSpots) EXPECT_EQ(At(spot.x, spot.y), palette_[index]) << spot.where;
  }
}

TEST_F(WindowPainterTest, PendingWholeRepaintPaintsTheBezelAgain) {
  shell::WindowPainter painter(Canvas());
  FillBezel(0xFF123456);
  PaintFrame(painter, 3);
  FillBezel(0xFF654321);
  painter.RepaintWhole();
  PaintFrame(painter, 7);
  for (const Spot& spot : kBezelSpots) EXPECT_EQ(At(spot.x, spot.y), 0x654321u) << spot.where;
  for (const Spot& spot : kScreenSpots) EXPECT_EQ(At(spot.x, spot.y), palette_[7]) << spot.where;
  // Something drawn over the bezel (an overlay) goes with the next whole repaint.
  SDL_SetRenderDrawColor(renderer_, 0xEE, 0xEE, 0xEE, 0xFF);
  SDL_Rect overlay{20, 20, 190, 84};
  SDL_RenderFillRect(renderer_, &overlay);
  SDL_RenderPresent(renderer_);
  ASSERT_EQ(At(30, 30), 0xEEEEEEu);
  painter.RepaintWhole();
  PaintFrame(painter, 7);
  EXPECT_EQ(At(30, 30), 0x654321u);
}

}  // namespace
