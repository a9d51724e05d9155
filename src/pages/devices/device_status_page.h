#pragma once
// "Device Status" {1, 43}, {1, 44}, {1, 45}: why the NMEA 2000 bus or one of
// its devices needs attention, with a button to the page that fixes it. The
// page id picks the case: 43 the bus has not been configured ("Configure
// Bus" opens the bus configuration page), 44 a device is being configured
// (the button disabled; a dot more every eleventh redraw, and the page
// closes once the device's status is no longer "Configuring"), 45 a device
// has not been configured ("Setup Device" opens its configuration page). The
// device is named by the request's options.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "nmea/data_source_key.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class DeviceStatusPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kButton = 0,
    kTitle = 1,
    kDeviceName = 2,
    kStatusGroup = 3,
    kMessage = 4,
    kBusGroup = 5,
    kBusMessage = 6,
  };
  static constexpr int kWidgets = 7;

  // The page ids of the three cases.
  static constexpr uint32_t kUnconfiguredBusPage = 43;
  static constexpr uint32_t kConfiguringPage = 44;
  static constexpr uint32_t kUnconfiguredDevicePage = 45;
  // Redraws of page 44 between two dots.
  static constexpr int32_t kDrawsPerDot = 10;

  explicit DeviceStatusPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The case's title, texts and button.
  void Populate() override;
  // The page; on page 44 every eleventh redraw a dot more, and a device no
  // longer "Configuring" closes the page.
  void Draw() override;
  // ENT released on the button: the bus configuration page (43) or the
  // device's configuration page (44, 45), above this page.
  void OnButton(uint16_t widget) override;

  const DeviceKey& Device() const { return device_; }
  int32_t Status() const { return status_; }
  const String& Message() const { return message_; }

 private:
  void ShowMessage(int8_t label);
  void SetCaption(int8_t id, const String& text);
  void Hide(int8_t id);
  // The device's status in the bus list.
  int32_t ReadStatus() const;

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  String message_;
  int32_t draw_count_ = 0;
  DeviceKey device_;
  int32_t status_ = 0;
  uint32_t page_id_;
};

RefPtr<Window> MakeDeviceStatusPage(const PageArguments& arguments);
