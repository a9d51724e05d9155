/*
 * Fills the drawing context from the pane and the loaded settings.
 */
#include "nmea/data/overlay_context.h"

#include "geo/position_format_settings.h"

void OverlayContext::Setup(int new_language, const GraphicsPort& pane_port) {
  port = pane_port;
  language = static_cast<uint32_t>(new_language);
  LoadUnitSettings(&units);
  LoadTimeFormat(&time_format);
  PositionFormatSettings settings;
  LoadPositionFormatSettings(&settings);
  // Uses the `language` field, which must be set by now.
  position = MakePositionFormatContext(settings, language);
}
