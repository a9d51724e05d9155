/*
 * Checks how bezel finds keys from PC keys and from mouse points, and the sizes of the two
 * layouts. LayoutForProductType gives the layout that the lookups search. KeysForPcKey fills the
 * caller's array with the matching rows and returns their number, while KeyAt returns one key or
 * null.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "platform/bezel.h"

namespace {

struct PcKeyCase {
  int32_t pc_key;
  int32_t code;
};

TEST(BezelKeysTest, EveryPcKeyGivesItsFirmwareCodeInBothLayouts) {
  // Two PC keys may share a code: keypad minus and A both give zoom out, keypad plus and Z both
  // give zoom in.
  const PcKeyCase cases[] = {
      {SDLK_RETURN, bezel::kKeyEnter}, {SDLK_ESCAPE, bezel::kKeyExit},   {SDLK_F1, bezel::kKeyPages},
      {SDLK_F2, bezel::kKeyMenu},      {SDLK_F3, bezel::kKeyWaypoint},   {SDLK_END, bezel::kKeyPower},
      {SDLK_KP_MINUS, bezel::kKeyZoomOut}, {SDLK_a, bezel::kKeyZoomOut}, {SDLK_KP_PLUS, bezel::kKeyZoomIn},
      {SDLK_z, bezel::kKeyZoomIn},     {SDLK_UP, bezel::kKeyUp},         {SDLK_DOWN, bezel::kKeyDown},
      {SDLK_LEFT, bezel::kKeyLeft},    {SDLK_RIGHT, bezel::kKeyRight},
  };
  for (uint32_t type : {0u, 1u}) {
    const bezel::Layout& layout = bezel::LayoutForProductType(type);
    for (const PcKeyCase& c : cases) {
      // Room for four rows lets an unwanted second match show in the count. The array is not
      // initialised, so the count is asserted before rows[0] is read.
      const bezel::KeyButton* rows[4];
      ASSERT_EQ(bezel::KeysForPcKey(layout, c.pc_key, rows, 4), 1) << c.pc_key;
      EXPECT_EQ(rows[0]->code, c.code) << c.pc_key;
      EXPECT_EQ(rows[0]->second_code, -1);
    }
    const bezel::KeyButton* rows[4];
    EXPECT_EQ(bezel::KeysForPcKey(layout, SDLK_b, rows, 4), 0);
    // Zero is SDLK_UNKNOWN and must match no row.
    EXPECT_EQ(bezel::KeysForPcKey(layout, 0, rows, 4), 0);
  }
}

TEST(BezelKeysTest, LayoutsFollowTheProductType) {
  const bezel::Layout& a = bezel::LayoutForProductType(0);
  const bezel::Layout& b = bezel::LayoutForProductType(3);
  EXPECT_EQ(a.name, 'A');
  EXPECT_EQ(a.width, 945);
  EXPECT_EQ(a.height, 717);
  EXPECT_EQ(a.screen.x, 118);
  EXPECT_EQ(a.screen.y, 112);
  EXPECT_EQ(b.name, 'B');
  EXPECT_EQ(b.width, 1000);
  EXPECT_EQ(b.height, 800);
  // The sums are the first column and row past the screen, so its last pixel is (639, 610).
  EXPECT_EQ(b.screen.x + b.screen.w, 640);
  EXPECT_EQ(b.screen.y + b.screen.h, 611);
}

struct PointCase {
  int x, y;
  int32_t code;  // -1: no key
};

TEST(BezelKeysTest, MousePointsFindTheKeyUnderThem) {
  const bezel::Layout& a = bezel::LayoutForProductType(0);
  // The points at x 692 and 884 lie just outside the key columns: (883, 338) still finds zoom in,
  // (884, 300) finds nothing.
  const PointCase cases[] = {
      {700, 260, bezel::kKeyZoomOut}, {883, 338, bezel::kKeyZoomIn}, {740, 550, bezel::kKeyEnter},
      {800, 520, bezel::kKeyPower},   {790, 70, bezel::kKeyUp},      {790, 180, bezel::kKeyDown},
      {700, 130, bezel::kKeyLeft},    {880, 130, bezel::kKeyRight},  {300, 300, -1},
      {692, 260, -1},                 {884, 300, -1},
  };
  for (const PointCase& c : cases) {
    const bezel::KeyButton* key = bezel::KeyAt(a, c.x, c.y);
    if (c.code < 0) {
      EXPECT_EQ(key, nullptr) << c.x << "," << c.y;
    } else {
      // The assert ends the test before a null key is read.
      ASSERT_NE(key, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(key->code, c.code) << c.x << "," << c.y;
    }
  }
}

}  // namespace
