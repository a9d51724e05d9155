#include "ui/page_factory.h"

#include "pages/devices/bus_configuration_page.h"
#include "pages/devices/device_configuration_page.h"
#include "pages/devices/device_calibration_page.h"
#include "pages/devices/device_status_page.h"
#include "pages/devices/fuel_management_page.h"
#include "pages/devices/n2k_alarms_page.h"
#include "pages/devices/software_update_page.h"
#include "pages/settings/language_page.h"
#include "pages/settings/screen_page.h"
#include "pages/settings/sounds_page.h"
#include "pages/system_information_page.h"
#include "pages/contrast_test_page.h"
#include "pages/data/data_viewer_page.h"
#include "pages/overlay_data_shown_page.h"
#include "pages/test_sequencer.h"
#include "sonar/adjust_zone_alarm_page.h"
#include "sonar/chart_data_shown_page.h"
#include "sonar/custom_gauges_pane.h"
#include "sonar/depth_range_page.h"
#include "sonar/flasher_pane.h"
#include "sonar/gauge_pane.h"
#include "sonar/quick_adjust_popups.h"
#include "sonar/sonar_alarms_page.h"
#include "sonar/sonar_chart_limits_page.h"
#include "sonar/sonar_chart_pane.h"
#include "sonar/sonar_debug_page.h"
#include "sonar/sonar_features_page.h"
#include "sonar/sonar_simulator_page.h"
#include "sonar/sonar_test_page.h"
#include "sonar/temp_graph_pane.h"
#include "sonar/transducer_type_page.h"
#include "sonar/units_of_measure_page.h"
#include "sonar/water_calibration_pages.h"
#include "servers/alarm_popup.h"
#include "ui/menu_item_page.h"
#include "ui/menu_page.h"
#include "ui/pages_popup.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"

namespace {

RefPtr<Window> MakeBlankPage(const PageArguments& a) {
  return MakeRef<BlankPage>(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language);
}

constexpr PageClassRow Single(uint32_t group, uint32_t id, PageMaker make = nullptr, bool options = false) {
  return PageClassRow{group, id, id, false, options, make};
}

constexpr PageClassRow Range(uint32_t group, uint32_t first, uint32_t last, PageMaker make = nullptr,
                             bool options = false) {
  return PageClassRow{group, first, last, false, options, make};
}

constexpr PageClassRow AnyId(uint32_t group, PageMaker make = nullptr) {
  return PageClassRow{group, 0, 0, true, false, make};
}

// Every key of the system's pages; a row without a class makes nothing yet.
// The panes and the few pages the default layout and the test modes need
// are labelled stand-ins until their classes land.
constexpr PageClassRow kSystemRows[] = {
    Single(0, 0, &MakeBlankPage),  // the empty pane
    Single(0, 1, &MakeTestSequencer),          // factory test start page
    Single(0, 2, &MakeSoftwareUpdatePage),     // software update
    Single(0, 500, &MakeCustomGaugesPane),    // custom gauges
    Range(0, 1000, 1004, &MakeSonarChartPane),     // sonar chart panes
    Range(0, 1005, 1006, &MakeFlasherPane),        // flashers
    Single(0, 1007, &MakeTempGraphPane),           // temperature graph
    Range(0, 2000, 2003, &MakeGaugePane, true),     // gauge panes
    Single(1, 0, &MakeMenuPage),   // menu page
    Single(1, 1, &MakePagesPopup),  // PAGES popup
    Single(1, 5, &MakeScreenPage),  // screen
    Single(1, 6, &MakeSoundsPage),  // sounds
    Single(1, 7, &MakeSystemInformationPage),     // system information
    Single(1, 12, &MakeLanguagePage),  // language
    Single(1, 15, &MakeContrastTestPage),     // contrast test
    Single(1, 22, &MakeOverlayDataShownPage),  // overlay data shown
    Single(1, 29, &MakeDataViewerPage),       // data viewer
    Single(1, 42, &MakeDeviceConfigurationPage, true),  // device configuration
    Range(1, 43, 45, &MakeDeviceStatusPage, true),  // device status
    Single(1, 46, &MakeBusConfigurationPage),  // bus configuration
    Single(1, 47, &MakeFuelManagementPage),  // fuel management
    Single(1, 48, &MakeDeviceCalibrationPage, true),  // device calibration
    Single(1, 49, &MakeN2kAlarmsPage),  // NMEA 2000 alarms
    Single(1, 1000, &MakeUnitsOfMeasurePage),  // units of measure
    Single(1, 1001, &MakeSonarFeaturesPage),   // sonar features
    Single(1, 1002, &MakeChartDataShownPage),  // chart data shown
    Single(1, 1003, &MakeSensitivityPage),     // sensitivity
    Single(1, 1004, &MakeGraylinePage),        // grey line
    Single(1, 1005, &MakeDepthRangePage),      // depth range
    Single(1, 1006, &MakeChartSpeedPage),      // chart speed
    Single(1, 1007, &MakeSonarChartLimitsPage),  // sonar chart limits
    Single(1, 1008, &MakeKeelOffsetPage),      // keel offset
    Single(1, 1009, &MakeCalibrateSpeedPage),  // calibrate speed
    Single(1, 1010, &MakeSonarAlarmsPage),     // sonar alarms
    Single(1, 1012, &MakeAdjustZoneAlarmPage), // adjust zone alarm
    Single(1, 1014, &MakeSonarDebugPage),     // sonar debug
    Single(1, 1015, &MakeSonarTestPage),      // sonar test
    Single(1, 1016, &MakeTransducerTypePage),  // transducer type
    Single(1, 1017, &MakeSonarSimulatorPage),  // sonar simulator
    Single(1, 1018, &MakePingSpeedPage),       // ping speed
    AnyId(2, &MakeAlarmPopup),     // alarm popup
    AnyId(4, &MakeMenuItemPage),   // menu rows
};

constexpr int kAddedRowPlaces = 8;

struct AddedRows {
  PageClassRow rows[kAddedRowPlaces];
  bool used[kAddedRowPlaces];
};

AddedRows& Added() {
  static AddedRows added{};
  return added;
}

bool Serves(const PageClassRow& row, uint32_t group, uint32_t id) {
  return row.group == group && (row.any_id || (id >= row.first_id && id <= row.last_id));
}

}  // namespace

const PageClassRow* FindPageClass(uint32_t group, uint32_t id) {
  AddedRows& added = Added();
  for (int i = 0; i < kAddedRowPlaces; ++i) {
    if (added.used[i] && Serves(added.rows[i], group, id)) return &added.rows[i];
  }
  for (const PageClassRow& row : kSystemRows) {
    if (Serves(row, group, id)) return &row;
  }
  return nullptr;
}

bool AddPageClass(const PageClassRow& row) {
  AddedRows& added = Added();
  for (int i = 0; i < kAddedRowPlaces; ++i) {
    if (added.used[i]) continue;
    added.rows[i] = row;
    added.used[i] = true;
    return true;
  }
  return false;
}

void RemovePageClass(uint32_t group, uint32_t first_id) {
  AddedRows& added = Added();
  for (int i = 0; i < kAddedRowPlaces; ++i) {
    if (added.used[i] && added.rows[i].group == group && added.rows[i].first_id == first_id) added.used[i] = false;
  }
}

uint32_t PageFactory(const SurfaceHandle* surface, const uint32_t key[2], uint32_t position, uint32_t size,
                     uint32_t language, const MailboxAddress* parent, const DataSourceKey* options,
                     CountedPtr<Window>* page_out, uint8_t* focusable, uint8_t* selectable, uint8_t* opaque) {
  SonarLayout& layout = SonarLayout::Active();
  // Released after both mutexes: a refused page goes outside them.
  RefPtr<GraphicsPort> port;
  RefPtr<Window> page;
  MutexGuard dispatch(layout.DispatchMutex());
  MutexGuard pages(layout.PageMutex());
  port = layout.GetPort(surface);
  const PageClassRow* row = FindPageClass(key[0], key[1]);
  if (row && row->make) {
    const PageArguments arguments{key,  position, size,     parent, &layout.PageMutex(),
                                  port, &layout,  language, row->takes_options ? options : nullptr};
    page = row->make(arguments);
  }
  if (!page) return SonarLayout::kNoPage;
  *focusable = page->focusable;
  *selectable = page->selectable;
  *opaque = page->opaque;
  if (parent && *parent != MailboxAddress{0, 0}) page->has_parent = 1;
  uint32_t result = layout.RegisterPage(page, page_out, nullptr);
  // A page that is not handed out never joined the subscriber list and
  // must not try to leave it when it goes.
  if (result != SonarLayout::kPageMade) page->event_count = 0;
  return result;
}
