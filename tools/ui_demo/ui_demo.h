#pragma once
// What the two modes of ui_demo share: the demo page and popup, made by the
// page factory from rows this tool adds.

#include <cstdint>
#include <string>

inline constexpr uint32_t kDemoKey[2] = {1, 900};
inline constexpr uint32_t kDemoPopupKey[2] = {1, 901};

// Adds the factory rows of the demo page and the demo popup.
void AddDemoPageRows();

// The firmware in the emulator window with the demo page shown by
// GroupManager over the pane {0, pane_id} (0: a blank pane, and a popup is
// opened over the page: the system's page {1, popup_id}, with the empty
// options, or the demo popup for 0), until the program is to end.
[[noreturn]] void RunWindowMode(const char* program, uint32_t pane_id, uint32_t popup_id);

// The data overlay pages as PNG files in `folder` (ui_demo_data_pages.cpp):
// 0 when every frame was written.
int RunDataPages(const std::string& folder);

// The Software Update page's reprogramming mode with the image file at
// `image_path`, its frames as PNG files in `folder` (ui_demo_reprogram.cpp):
// 0 when every frame was written.
int RunReprogramming(const std::string& image_path, const std::string& folder);
