#pragma once
// One data box of an overlay: which value it shows (a source key), how big
// (size class 1..4; 0 is not drawn) and how (digital text, dial or bar
// gauge), where, with which texts, and the gauge widget that draws it.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/data/data_item_gauge_kind.h"
#include "nmea/data/gauge_text_set.h"
#include "nmea/data_source_key.h"
#include "widgets/gauge_style.h"
#include "widgets/widget.h"

class SettingsStream;
class Stream;

// Display kinds of a box besides the dial and bar of GaugeDisplayKind.
constexpr uint32_t kDigitalDisplay = 0;
// Size classes 1..4 are drawn; the stored form may hold anything.
constexpr uint32_t kLargestSizeClass = 4;
constexpr uint32_t kLargestDisplayKind = kBarDisplay;
// Data id of Trim Tabs, which is always a bar pair.
constexpr uint32_t kTrimTabsItem = 75;

struct OverlayBox {
  // The empty box: the null device, no data item, nothing drawn.
  OverlayBox() = default;
  // A box of that value; Trim Tabs is always a bar, and an item with a
  // gauge kind gets that kind's preset style.
  OverlayBox(const DataSourceKey& source, uint32_t size, uint32_t kind, uint8_t hide, uint8_t caption,
             uint8_t framed, uint8_t from_default_list);

  DataSourceKey key;
  uint32_t size_class = 0;
  uint32_t display_kind = kDigitalDisplay;
  GaugeTextSet texts;
  // Pixels; width and height are measured when the box is prepared.
  int16_t x = 0;
  int16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  uint8_t default_box = 0;        // built with a default list; not stored
  uint8_t hide_when_missing = 0;  // no room at all while the value is missing
  uint8_t show_caption = 0;
  uint8_t frame = 0;
  uint8_t free_position = 0;      // placed by the user: only kept on the screen
  // How x and y relate to the box: its right edge, its bottom edge, or its
  // middle. Set from the corner the box is laid out in.
  uint8_t right_anchored = 0;
  uint8_t bottom_anchored = 0;
  uint8_t centred = 0;
  uint32_t needs_layout = 0;      // the box changed; the list is laid out again
  GaugeStyle style;
  RefPtr<Widget> gauge;           // GaugeElement or ProgressBar, made when first drawn
  int8_t corner = -1;             // where the last layout put it (0..3); not stored
};

// The stored form (texts, anchors, the default-box and needs-layout flags and
// the widget are not stored): u32 device id, u32 address, u16 data id, u8
// instance, u16 size class, u16 display kind, bool hide-when-missing, bool
// show-caption, u16 x, u16 y, bool free-position, u16 width, u16 height,
// bool frame, the gauge style.
Stream& WriteOverlayBox(Stream& stream, const OverlayBox& box);
// Reads into `box`; a size class above 4 or a display kind above 2 gives 0
// for both. Returns false when the stream could not supply the whole box
// (the stream is then failed).
bool ReadOverlayBox(SettingsStream& stream, OverlayBox& box);
