/*
 * Keeps two constant tables of front-panel keys and answers lookups on them. A caller picks a
 * layout by product type, then hands it to the searches by PC key or by point. Both searches give
 * out pointers into the constant tables, which stay valid for the whole run and are not to be
 * freed. The row order matters beyond these lookups, because the bezel painter pairs its pressed
 * flags with the rows by index.
 */
#include "platform/bezel.h"

#include <SDL2/SDL_keycode.h>

namespace bezel {
namespace {

// The arrow rects overlap at the rocker's corners; up and down have less area than left and right,
// and KeyAt decides by that.
constexpr KeyButton kLayoutAKeys[] = {
    {"ZOUT", "ZOUT", 1032, SDLK_KP_MINUS, SDLK_a, kKeyZoomOut, -1, {693, 255, 95, 84}},
    {"ZIN", "ZIN", 1031, SDLK_KP_PLUS, SDLK_z, kKeyZoomIn, -1, {789, 255, 95, 84}},
    {"PAGES", "PAGES", 1033, SDLK_F1, 0, kKeyPages, -1, {693, 340, 95, 84}},
    {"WAYPOINT", "WPT", 1038, SDLK_F3, 0, kKeyWaypoint, -1, {789, 340, 95, 84}},
    {"MENU", "MENU", 1034, SDLK_F2, 0, kKeyMenu, -1, {693, 425, 95, 84}},
    {"EXIT", "EXIT", 1036, SDLK_ESCAPE, 0, kKeyExit, -1, {789, 425, 95, 84}},
    {"ENTER", "ENT", 1035, SDLK_RETURN, SDLK_KP_ENTER, kKeyEnter, -1, {693, 510, 95, 84}},
    {"POWER", "PWR", 1037, SDLK_END, 0, kKeyPower, -1, {789, 510, 95, 84}},
    {"UPARROW", "", 1029, SDLK_UP, 0, kKeyUp, -1, {693, 64, 191, 34}},
    {"DOWNARROW", "", 1030, SDLK_DOWN, 0, kKeyDown, -1, {693, 153, 191, 34}},
    {"LEFTARROW", "", 1027, SDLK_LEFT, 0, kKeyLeft, -1, {693, 64, 55, 134}},
    {"RIGHTARROW", "", 1028, SDLK_RIGHT, 0, kKeyRight, -1, {829, 64, 55, 134}},
};

// Same keys, codes and row order as layout A with other rects, so a row index means the same key
// in both.
constexpr KeyButton kLayoutBKeys[] = {
    {"ZOUT", "ZOUT", 1032, SDLK_KP_MINUS, SDLK_a, kKeyZoomOut, -1, {727, 275, 94, 84}},
    {"ZIN", "ZIN", 1031, SDLK_KP_PLUS, SDLK_z, kKeyZoomIn, -1, {822, 275, 94, 84}},
    {"PAGES", "PAGES", 1033, SDLK_F1, 0, kKeyPages, -1, {727, 360, 94, 84}},
    {"WAYPOINT", "WPT", 1038, SDLK_F3, 0, kKeyWaypoint, -1, {822, 360, 94, 84}},
    {"MENU", "MENU", 1034, SDLK_F2, 0, kKeyMenu, -1, {727, 445, 94, 84}},
    {"EXIT", "EXIT", 1036, SDLK_ESCAPE, 0, kKeyExit, -1, {822, 445, 94, 84}},
    {"ENTER", "ENT", 1035, SDLK_RETURN, SDLK_KP_ENTER, kKeyEnter, -1, {727, 530, 94, 84}},
    {"POWER", "PWR", 1037, SDLK_END, 0, kKeyPower, -1, {822, 530, 94, 84}},
    {"UPARROW", "", 1029, SDLK_UP, 0, kKeyUp, -1, {727, 85, 191, 36}},
    {"DOWNARROW", "", 1030, SDLK_DOWN, 0, kKeyDown, -1, {727, 173, 191, 36}},
    {"LEFTARROW", "", 1027, SDLK_LEFT, 0, kKeyLeft, -1, {727, 85, 57, 135}},
    {"RIGHTARROW", "", 1028, SDLK_RIGHT, 0, kKeyRight, -1, {861, 85, 57, 135}},
};

constexpr Layout kLayoutA = {'A', 945, 717, {118, 112, 480, 480}, {693, 199, 210, 55}, kLayoutAKeys};
constexpr Layout kLayoutB = {'B', 1000, 800, {160, 131, 480, 480}, {727, 221, 192, 53}, kLayoutBKeys};

}  // namespace

const Layout& LayoutForProductType(uint32_t product_type) { return product_type == 0 ? kLayoutA : kLayoutB; }

int KeysForPcKey(const Layout& layout, int32_t pc_key, const KeyButton** out, int capacity) {
  int found = 0;
  for (const KeyButton& key : layout.keys) {
    // A pc_key of 0 is refused because 0 in second_pc_key means none; otherwise it would match
    // PAGES, MENU and the arrows.
    if (key.control_id != 0 && pc_key != 0 && (key.pc_key == pc_key || key.second_pc_key == pc_key) &&
        found < capacity) {
      out[found++] = &key;
    }
  }
  return found;
}

const KeyButton* KeyAt(const Layout& layout, int x, int y) {
  const KeyButton* best = nullptr;
  for (const KeyButton& key : layout.keys) {
    if (!key.rect.Contains(x, y)) continue;
    // At (700, 70) of layout A both UPARROW (191 x 34 = 6494) and LEFTARROW (55 x 134 = 7370)
    // contain the point, so up wins. Equal areas keep the earlier row.
    if (!best || key.rect.w * key.rect.h < best->rect.w * best->rect.h) best = &key;
  }
  return best;
}

// This text is not built from the key tables, so a changed PC key must be changed here too.
const char* KeyHelpText() {
  return "ENT\tEnter\n"
         "EXIT\tEsc\n"
         "PAGES\tF1\n"
         "MENU\tF2\n"
         "WPT\tF3\n"
         "ZOUT\t- (Number pad minus) or A\n"
         "ZIN\t+ (Number pad plus) or Z\n"
         "PWR\tEnd\n"
         "The arrow keys control the arrow rocker key.\n"
         "\n"
         "Ctrl+C\tScreen Copy\n"
         "Ctrl+H\tKey Help\n"
         "Ctrl+Q\tExit\n"
         "Right click\tmenu; double click: skin or plain window";
}

}  // namespace bezel
