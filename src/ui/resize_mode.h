#pragma once
// The window-split resize mode: 1 while the user moves the border between
// the two windows of the current page with the arrow keys. The "Resize
// Window" menu row sets it; the key dispatcher of the windows reads it and
// clears it (ENT or EXIT released, PAGES, MENU). Read and written on the
// GroupManager task only.

#include <cstdint>

extern uint8_t resizeMode;
