/*
 * Checks how surfaces are created, counted against the display's byte budget and released, and how
 * a port keeps its clip, colours and saved states. Surfaces are reference-counted handles, and a
 * port attached to one holds a reference too. The byte count and the colour scheme belong to one
 * display shared by the tests, so most byte checks compare with a count taken at the start, and
 * the scheme is set back to 0 after use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"

namespace {

using graphics_test::Canvas;

// Packs the size and gives CreateSurface addresses of local copies. A result of 0 means success,
// and only then does out hold a surface.
int32_t Create(int width, int height, uint8_t edge, int32_t kind, SurfaceHandle* out) {
  uint32_t size = PackSize(width, height);
  return CreateSurface(&size, edge, &kind, out);
}

// Two pixels share a byte, so a screen takes 480 * 480 / 2 = 115200 bytes; edge flags are counted
// on top only where asked for. The inner scope drops both handles, which must bring the count back
// to where it began.
TEST(Surfaces, ScreenSizedSurfaceCountsPixelsAndEdgeFlags) {
  uint32_t before = TheDisplay().surface_bytes;
  {
    SurfaceHandle with_edges;
    ASSERT_EQ(Create(480, 480, 1, kSurfaceOwn, &with_edges), 0);
    EXPECT_EQ(TheDisplay().surface_bytes - before, 115200u + 7665u);
    SurfaceHandle plain;
    ASSERT_EQ(Create(480, 480, 0, kSurfaceHardware, &plain), 0);
    EXPECT_EQ(TheDisplay().surface_bytes - before, 2 * 115200u + 7665u);
  }
  EXPECT_EQ(TheDisplay().surface_bytes, before);
}

// The budget of 0x250000 is 2424832 bytes. Twenty-one screens take 2419200 and leave 5632, too
// little for another. The exact count therefore needs earlier tests to have released their
// surfaces: more than 5632 bytes still held would lower it.
TEST(Surfaces, BudgetRefusesPastItsCeilingAndRecoversWhenOneGoes) {
  std::vector<SurfaceHandle> held;
  for (;;) {
    SurfaceHandle handle;
    if (Create(480, 480, 0, kSurfaceOwn, &handle) != 0) {
      EXPECT_FALSE(handle);
      break;
    }
    held.push_back(handle);
    // Ends the test if the budget never refuses, since the loop has no other limit.
    ASSERT_LT(held.size(), 100u);
  }
  EXPECT_EQ(held.size(), 0x250000u / 115200u);  // 21 screens fit in the budget
  EXPECT_LE(TheDisplay().surface_bytes, DisplayManager::kSurfaceBudget);
  // The vector holds the sole reference to this surface, as the loop's own handle is gone, so
  // popping it frees the bytes at once.
  held.pop_back();
  SurfaceHandle again;
  EXPECT_EQ(Create(480, 480, 0, kSurfaceOwn, &again), 0);
}

TEST(Surfaces, RefusedSizesAndKinds) {
  SurfaceHandle handle;
  EXPECT_EQ(Create(0, 10, 0, kSurfaceOwn, &handle), 1);
  EXPECT_EQ(Create(10, 0, 0, kSurfaceOwn, &handle), 1);
  // Negative sizes arrive as u16 above 32767.
  EXPECT_EQ(Create(0xFFFF, 10, 0, kSurfaceOwn, &handle), 1);
  // The window's frame buffer is 480 x 480 and exists only with the window.
  EXPECT_EQ(Create(480, 480, 0, kSurfaceWindow, &handle), 1);
  EXPECT_EQ(Create(100, 100, 0, kSurfaceWindow, &handle), 1);
  // The shared screen buffer holds a screen, not more.
  EXPECT_EQ(Create(480, 600, 0, kSurfaceShared, &handle), 1);
  EXPECT_FALSE(handle);
  // Starts at a nonzero value to show that a failed query overwrites the size with 0.
  uint32_t size = 123;
  EXPECT_EQ(GetSurfaceSize(&handle, &size), 1);
  EXPECT_EQ(size, 0u);
}

TEST(Surfaces, SharedScreenSurfaceCountsTheWholeSharedBuffer) {
  uint32_t before = TheDisplay().surface_bytes;
  SurfaceHandle shared;
  ASSERT_EQ(Create(480, 480, 0, kSurfaceShared, &shared), 0);
  EXPECT_EQ(TheDisplay().surface_bytes - before, 0x21432u);
  uint32_t size = 0;
  EXPECT_EQ(GetSurfaceSize(&shared, &size), 0);
  EXPECT_EQ(size, PackSize(480, 480));
  // It always has the shared edge buffer, so polygons fill.
  GraphicsPort port;
  port.Attach(&shared);
  // Clears what earlier users of the shared buffer may have left, so the grey 9 read below must
  // come from the polygon.
  port.context()->FillRect(0, 0, 479, 479, 0);
  port.SetColourIndex(kSlotFill, 16 + 9);
  port.BeginPolygon();
  port.BeginContour(false);
  for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}) port.AddPolygonVertex(x, y);
  port.CloseContour();
  port.FillPolygon();
  EXPECT_EQ(port.context()->target().PixelAt(15, 15), 9);
}

TEST(Surfaces, SurfacesOnTheSharedScreenDrawIntoTheSameBuffer) {
  SurfaceHandle first;
  ASSERT_EQ(Create(480, 480, 0, kSurfaceShared, &first), 0);
  GraphicsPort port;
  port.Attach(&first);
  port.context()->FillRect(0, 0, 479, 479, 6);

  SurfaceHandle second;
  ASSERT_EQ(Create(240, 240, 0, kSurfaceShared, &second), 0);
  GraphicsPort other;
  other.Attach(&second);
  EXPECT_EQ(other.context()->target().PixelAt(100, 100), 6) << "the same pixels";
  // Pixel (0, 0) lies at the start of the buffer whatever the row length, so surfaces of different
  // widths can be compared there.
  other.context()->FillRect(0, 0, 9, 9, 3);
  EXPECT_EQ(port.context()->target().PixelAt(0, 0), 3);
}

TEST(GraphicsPort, ClipRectangleIsOrderedAndCutToTheTarget) {
  Canvas canvas(480, 480);
  // The x ends are swapped to 10..500 and then cut to 10..479; the y range -5..20 loses its
  // negative part.
  Rect rect{500, -5, 10, 20};
  canvas.port.SetClipRect(&rect);
  const Rect& clip = canvas.context().clip();
  EXPECT_EQ(clip.x1, 10);
  EXPECT_EQ(clip.y1, 0);
  EXPECT_EQ(clip.x2, 479);
  EXPECT_EQ(clip.y2, 20);
}

TEST(GraphicsPort, SavedStatesComeBackTenDeep) {
  Canvas canvas(20, 20);
  DrawingContext& context = canvas.context();
  // State k: pen grey k, clip starting at column k.
  for (int k = 1; k <= 11; ++k) {
    canvas.SetGrey(kSlotPen, k);
    Rect rect{static_cast<int16_t>(k), 0, 19, 19};
    canvas.port.SetClipRect(&rect);
    canvas.port.SaveState();
  }
  EXPECT_EQ(context.save_depth(), 10);  // the eleventh save had no effect
  // Pen 15 is in no saved state, so the first restore must visibly replace it with state 10, the
  // last one that was kept.
  canvas.SetGrey(kSlotPen, 15);
  for (int k = 10; k >= 1; --k) {
    canvas.port.RestoreState();
    EXPECT_EQ(context.colour(kSlotPen), k);
    EXPECT_EQ(context.clip().x1, k);
  }
  canvas.port.RestoreState();  // below depth 0: ignored
  EXPECT_EQ(context.colour(kSlotPen), 1);
  EXPECT_EQ(context.save_depth(), 0);
}

TEST(GraphicsPort, ColoursAreResolvedWhenSet) {
  Canvas canvas(4, 4);
  DisplayManager& display = TheDisplay();
  display.scheme = 0;
  canvas.port.SetColour(kSlotText, kColourDefaultText);  // palette 0
  canvas.port.SetColour(kSlotFill, kColourDefaultFill);  // palette 7
  canvas.port.SetColour(kSlotShadow, 100);               // outside the table: palette 0
  EXPECT_EQ(canvas.context().colour(kSlotText), 0);
  EXPECT_EQ(canvas.context().colour(kSlotFill), 11);
  EXPECT_EQ(canvas.context().colour(kSlotShadow), 0);
  display.scheme = 2;  // Night Viewing: default fill is palette 0
  // The scheme changed but the register still holds grey 11: a colour is looked up when it is set,
  // so a new scheme shows only after setting it again.
  EXPECT_EQ(canvas.context().colour(kSlotFill), 11);
  canvas.port.SetColour(kSlotFill, kColourDefaultFill);
  EXPECT_EQ(canvas.context().colour(kSlotFill), 0);
  display.scheme = 0;
  canvas.port.SetColourIndex(18, 15);  // no such register
  canvas.port.SetColourIndex(kSlotPatternOff, 255);
  EXPECT_EQ(canvas.context().colour(kSlotPatternOff), kGreyLeave);
}

TEST(GraphicsPort, UnboundPortIgnoresEveryCall) {
  GraphicsPort port;
  uint32_t size = 99;
  // An unbound port reports 2, unlike the 1 of a query on an empty handle, and still clears the
  // size.
  EXPECT_EQ(port.GetSize(&size), 2);
  EXPECT_EQ(size, 0u);
  Rect rect{0, 0, 5, 5};
  port.SetClipRect(&rect);
  port.SetColour(0, 7);
  port.DrawLine(0, 0, 100, 100, 8, false, false);
  port.BeginPolygon();
  port.AddPolygonVertex(1, 1);
  port.FillPolygon();
  port.Present();
  port.SaveState();
  EXPECT_EQ(port.context(), nullptr);
  EXPECT_FALSE(port.GetSurface());
}

TEST(GraphicsPort, SurfaceLivesWhileAPortHoldsIt) {
  uint32_t before = TheDisplay().surface_bytes;
  GraphicsPort port;
  {
    SurfaceHandle handle;
    ASSERT_EQ(Create(10, 10, 0, kSurfaceOwn, &handle), 0);
    // The port's reference is the only one left once this scope ends, and it keeps the 10 * 10 / 2
    // = 50 bytes counted.
    port.Attach(&handle);
  }
  uint32_t size = 0;
  EXPECT_EQ(port.GetSize(&size), 0);
  EXPECT_EQ(size, PackSize(10, 10));
  EXPECT_EQ(TheDisplay().surface_bytes - before, 50u);
  SurfaceHandle none;
  // Attaching an empty handle makes the port let go of its surface, which frees it.
  port.Attach(&none);
  EXPECT_EQ(TheDisplay().surface_bytes, before);
}

}  // namespace
