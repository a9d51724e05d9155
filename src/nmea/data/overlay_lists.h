#pragma once
// The 13 stored overlay lists (settings item 84, one field per list): which
// list a pane shows, reading and writing them, the default lists built when
// nothing is stored, and the list that the overlay editing page works on.

#include <cstdint>

#include "nmea/data/overlay_box_array.h"

inline constexpr uint32_t kOverlayLayoutItem = 84;

// Pane ids that have lists of their own.
constexpr uint32_t kCustomGaugesPaneId = 500;
constexpr uint32_t kSonarChartPaneId = 1002;
constexpr uint32_t kFlasherPaneId = 1005;

// The list number (0..12) of a pane: by the layout group and the page within
// it that show the pane, and the pane's page id (its class id). Reads the
// sonar layout flag of settings item 26 for the pages of group 2, page 5.
int32_t OverlayInstanceFor(uint32_t layout_group, uint32_t page, uint32_t pane_id);

// Writes the list as field `list_number` of item 84.
void SaveOverlayLayout(int32_t list_number, const OverlayBoxArray* list);
// Reads field `list_number` of item 84 into *out; when it is missing or empty,
// builds the list's default boxes (not stored): the 200 kHz depth for lists
// 0, 1 and 5, both depths for list 2, and for lists 0, 1, 2, 5 and 6 a water
// temperature box when there is a water-temperature source.
void LoadOverlayLayout(OverlayBoxArray* out, int32_t list_number);

// The list of the pane whose MENU entries were collected last; null before
// any pane set one. The pane keeps the list alive while it is current.
OverlayBoxArray* CurrentOverlayList();
void SetCurrentOverlayList(OverlayBoxArray* list);
