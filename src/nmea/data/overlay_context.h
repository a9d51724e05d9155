#pragma once
// What the data boxes of an overlay are drawn with: the pane's graphics port,
// the language, the user's units, clock and position format, and the working
// area of the position box. A pane keeps one, constructs it empty and fills
// it with Setup whenever its settings may have changed.

#include <cstdint>

#include "foundation/string.h"
#include "foundation/time_format.h"
#include "foundation/unit_settings.h"
#include "geo/position_format_context.h"
#include "graphics/graphics_port.h"
#include "nmea/data_value.h"

struct OverlayContext {
  // No port bound, language 0, the empty position format (no format, no
  // datum, no local grid, no Loran-C chain), empty lines, the caption after
  // the value and outlined text.
  OverlayContext() = default;

  // Keeps the port and the language and loads the units, the clock format
  // and the position format with its grid row.
  void Setup(int language, const GraphicsPort& pane_port);

  GraphicsPort port;
  uint32_t language = 0;
  UnitSettings units;
  TimeFormat time_format;
  PositionFormatContext position;
  DataValue value;
  // The position box's two lines and their measured sizes.
  String line1;
  String line2;
  uint16_t line1_width = 0;
  uint16_t line1_height = 0;
  uint16_t line2_width = 0;
  uint16_t line2_height = 0;
  uint8_t caption_first = 0;  // "caption: value unit" instead of "value unit caption"
  uint8_t outlined = 1;       // texts drawn with an outline
};
