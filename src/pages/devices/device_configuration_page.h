#pragma once
// "Device Configuration" {1, 42}: one device of the NMEA 2000 bus list. It
// shows what the unit knows of the device and the values it reports, and
// sends the maker's own devices their configuration commands: an instance,
// a location (port, centre, starboard), a fluid type, a restore of their
// defaults and the GPS receiver's WAAS switch. A new name is kept in the bus
// list (settings item 107). Every change that goes to a device is asked
// about first; the device's status then becomes "Configuring". A hidden key
// sequence shows the factory's serial-number controls. The page reloads on
// event 2 (the bus device data changed).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "foundation/unit_settings.h"
#include "geo/position_format_context.h"
#include "nmea/data_source_key.h"
#include "nmea/growable_array.h"
#include "nmea/n2k/device_record.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class DeviceConfigurationPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kDeviceName = 0,
    kLocation = 1,
    kFluidType = 2,
    kSetActive = 3,
    kDisableWaas = 4,
    kAdvancedOptions = 5,
    kCalibrate = 6,
    kInstance = 7,
    kRestoreDefaults = 8,
    kDeviceData = 9,
    kSerialNumber = 10,
    kSendSerial = 11,
    kSerialMaximum = 12,
    kSerialNumberCaption = 13,
    kTitle = 14,
    kInformationGroup = 15,
    kAddressCaption = 16,
    kSerialCaption = 17,
    kAddressValue = 18,
    kSerialValue = 19,
    kSoftwareCaption = 20,
    kSoftwareValue = 21,
    kModelCaption = 22,
    kModelValue = 23,
    kInstanceCaption = 24,
    kInstanceValue = 25,
    kManufacturer = 26,
    kStatusCaption = 27,
    kStatusValue = 28,
  };
  static constexpr int kWidgets = 29;
  static constexpr uint32_t kPageKey[2] = {1, 42};
  // The largest serial number the factory mode sends (21 bits and one).
  static constexpr int32_t kMaxSerialNumber = 2097152;

  // Called with the opener after a location was sent and after a new name
  // was stored (the Bus Configuration page refills its list).
  using LocationChanged = void (*)(RefPtr<Window> opener);

  // The page factory's form: the null device.
  explicit DeviceConfigurationPage(const PageArguments& arguments);
  // A popup above `opener` for `device`.
  DeviceConfigurationPage(const RefPtr<Window>& opener, const DeviceKey& device, LocationChanged callback = nullptr);
  ~DeviceConfigurationPage() override;

  // The pending action runs on answer 1 ("Yes"); any other answer keeps it.
  void OnDialogResult(uint16_t button) override;
  // DOWN that lands on the data list starts scrolling its rows at once; UP
  // on its first row leaves it.
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  // The release in edit mode commits the edited name, location, fluid type
  // or instance first.
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  // Presses feed the serial-number key sequence; these keys never beep here.
  void OnKeyZoomIn(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  // 4 the WAAS switch, 9 the data list's row, 10 the serial number kept
  // within its range.
  void OnControlAction(uint16_t widget) override;
  // 5 advanced mode, 6 the Device Calibration page, 8 restore defaults
  // (asked first), 11 the serial number.
  void OnButton(uint16_t widget) override;
  // ENT on a row of the data list: the Data Information page for its value.
  void OnEditEnter(uint16_t widget) override;
  void CreateWidgets() override;
  void Populate() override;
  // The data list's rows read again, then the page.
  void Draw() override;
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // The device's record as last copied, shown in every control.
  void ShowDevice();
  const DeviceRecord& Device() const { return device_; }
  const DataSourceKey& SelectedValueKey() const { return selected_key_; }
  // The keys of the data list's rows, one per row.
  const GrowableArray<DataSourceKey>& RowKeys() const { return row_keys_; }
  uint8_t AdvancedMode() const { return advanced_; }
  uint8_t SerialMode() const { return serial_mode_; }
  uint32_t LocationCount() const { return location_count_; }

 private:
  using Action = void (DeviceConfigurationPage::*)(uint32_t unused);

  void FillLocationList();
  void FillDataList();
  void RefreshDataList();
  // The text of a value row: caption, ": ", value, " ", unit.
  String RowText(const DataValue& value);
  // The GPS receiver's position in the stored format, into line1_ and line2_.
  void FormatPosition();
  void SendInstance(uint8_t instance);
  void SendInstanceFromEntry(uint32_t unused);
  void SendLocation(uint32_t unused);
  void SendFluidType(uint32_t unused);
  void RestoreDefaults(uint32_t unused);
  void SendSerialNumber();
  void Ask(Action action, const String& question);
  // The edit that ENT or EXIT ends on the focused widget.
  void CommitEdit();
  void FeedSequence(uint32_t key_code);
  void SetStatusConfiguring();
  void NotifyOpener();
  void SetLabel(int8_t id, const String& text);
  void Show(int8_t id, bool shown);
  void Enable(int8_t id, bool enabled);
  // The focused widget is being edited (a notice must not overwrite it).
  bool Editing(int8_t id) const;

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  Action pending_ = nullptr;
  UnitSettings units_;
  PositionFormatContext position_;
  DeviceKey key_;
  DeviceRecord device_;
  int16_t fluid_home_[4] = {0, 0, 0, 0};
  int16_t selected_row_ = 0;
  uint8_t sequence_position_ = 0;
  uint8_t serial_mode_ = 0;
  uint8_t advanced_ = 0;
  uint8_t location_device_ = 0;
  uint32_t location_count_ = 1;
  LocationChanged callback_ = nullptr;
  RefPtr<Window> opener_;
  DataSourceKey selected_key_;
  // Past its end every row reads as the null device (data id 79).
  GrowableArray<DataSourceKey> row_keys_;
  String line1_;
  String line2_;
};

RefPtr<Window> MakeDeviceConfigurationPage(const PageArguments& arguments);
