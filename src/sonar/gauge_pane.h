#pragma once
// `GaugePane`: a pane that shows one live data value in large digits under
// the value's name. The page factory makes it for the pane ids 2000..2003
// with the data source of the page request:
//
//   2000  the value with its unit, in a sunken box
//   2001  the depth gauge: the depth and the Shallow and Deep alarm depths
//   2002  the value without the box
//   2003  the supply voltage, titled ": EXT" or ": BAT": as 2000, or a
//         battery symbol while the sampler has no valid sample
//
// It listens to events 1 (blink phase), 12, 8 and 2; event 2 (a new device
// or the first temperature report) and the settings notice look again for
// the bus device that now supplies the water speed, distance and
// temperature. The pane has no keys, MENU entries or settings of its own.

#include <cstdint>

#include "foundation/string.h"
#include "foundation/time_format.h"
#include "foundation/unit_settings.h"
#include "nmea/data/gauge_text_set.h"
#include "nmea/data_source_key.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class GaugePane : public Window {
 public:
  static constexpr uint32_t kValuePane = 2000;
  static constexpr uint32_t kDepthPane = 2001;
  static constexpr uint32_t kPlainValuePane = 2002;
  static constexpr uint32_t kVoltagePane = 2003;

  // `source` is the data value to show; null shows nothing ({null, 79, 0}).
  GaugePane(const PageArguments& arguments, const DataSourceKey* source);

  // The units and the time format, then the source refresh.
  void OnActivate() override;
  // Event 2 runs the source refresh.
  void OnDeviceDatabaseNotice(uint32_t event) override;
  void Draw() override;

  // Under the EventGenerator mutex: Water Speed (13) becomes item 73 of the
  // bus device that the fuel computation takes its water speed from, Water
  // Distance (12) moves to that device, and Water Temp (14) becomes the
  // water-temperature source the live data reports, unless it reports none.
  void RefreshSource();

  // The font of a value text: fitted to `width` from the font of its text
  // kind (from font 20 for "---"), at most `size_class` tall.
  static int32_t ValueFont(const String& value, int32_t kind_font, int32_t size_class, int32_t width);
  // The depth gauge's value box height T and the spacing S of its alarm
  // boxes for a pane h pixels high.
  struct DepthRows {
    int32_t value_height;
    int32_t spacing;
  };
  static DepthRows DepthGaugeRows(int32_t h);

  const DataSourceKey& Source() const { return source_; }
  const String& ShallowText() const { return shallow_text_; }
  const String& DeepText() const { return deep_text_; }

 private:
  // The title and the value and unit texts of this draw; false when the
  // source names no data item (the title stays, the texts stay empty).
  bool UpdateTexts(GaugeTextSet* texts, int32_t* start_font);
  // Panes 2000 and 2003 (with `boxed`) and 2002.
  void DrawValue(const GaugeTextSet& texts, int32_t start_font, bool boxed);
  void DrawDepthGauge(const GaugeTextSet& texts);
  // The alarm depths as texts in the depth unit; a sounding alarm's text
  // keeps its value during the blink's off phase.
  void RefreshAlarmTexts();

  String shallow_text_;
  String deep_text_;
  UnitSettings units_;
  TimeFormat time_format_;
  DataSourceKey source_;
  int16_t value_right_ = 0;
  int16_t left_margin_ = 0;
};

RefPtr<Window> MakeGaugePane(const PageArguments& arguments);
