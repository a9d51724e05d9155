#pragma once
// `SonarLayout`: the object behind the page factory and the default screen
// layout. It holds the factory's state (the shared port, the factory's
// address, the dispatch and page mutexes, the serial numbers of window ids)
// and registers the pages it makes; it writes the stored layout the unit
// starts with (sonar_layout_default.cpp: the menus, the Sonar mode and the
// two test groups) and keeps its settings record, item 26.
//
// Two objects exist; only the active one (`Active`) is used.
//
// Lock order, everywhere: the dispatch mutex, then the page mutex.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/stream_records.h"
#include "graphics/graphics_port.h"
#include "graphics/surface_handle.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "services/component_proxy.h"
#include "services/component_registry.h"
#include "ui/window_id.h"

class Window;

class SonarLayout {
 public:
  // Results of `RegisterPage` (and of the page factory).
  static constexpr uint32_t kPageMade = 0;
  static constexpr uint32_t kNoPage = 4;
  static constexpr uint32_t kNotRegistered = 5;

  // The notices of start-up (the servers GroupManager passes on).
  static constexpr uint32_t kNoticeStore = 6;
  static constexpr uint32_t kNoticeImages = 10;
  static constexpr uint32_t kNoticeLayout = 11;

  // The one layout the system uses, and the second, inactive one.
  static SonarLayout& Active();
  static SonarLayout& Inactive();

  explicit SonarLayout(uint8_t active) : active_(active) {}

  // Item 26, field 0; the all-zero record (written back) when missing or
  // short.
  static void LoadSettings(SonarLayoutSettings* record);
  // Writes item 26, then `StoreSettings`.
  void SaveSettings(const SonarLayoutSettings* record);
  // Copies the record into the object under the dispatch mutex and marks
  // item 26 changed.
  void StoreSettings(const SonarLayoutSettings* record);
  const SonarLayoutSettings& Settings() const { return settings_; }

  // A start-up notice (6 store, 10 images, 11 layout), on the active object
  // only: 10 registers the built-in images; once all three came, the default
  // layout is written and GroupManager asked to rebuild (mail 0).
  void Notify(uint32_t notice, uint32_t a, uint32_t b);
  // Writes the default layout in the stored language (clear 1: every stored
  // group deleted first). Store errors are ignored: what cannot be written
  // stays missing.
  void Write(uint8_t clear);
  uint8_t IsActive() const { return active_; }

  // A page whose `available` flag is clear is refused (4). Otherwise
  // *handle holds the page with a new use count (5 when that fails), and the
  // page's id and *id become {factory address, next serial}. 0 on success.
  uint32_t RegisterPage(const RefPtr<Window>& page, CountedPtr<Window>* handle, WindowId* id);

  // The one port every page draws through, bound to `surface` (created on
  // the first call).
  RefPtr<GraphicsPort> GetPort(const SurfaceHandle* surface);
  // Runs a window's dispatcher under the dispatch mutex (the window takes
  // the page mutex); nothing for an empty handle.
  void DispatchEvent(const CountedPtr<Window>* window, uint32_t event, int32_t a, uint32_t b);
  // The window's event notice, without the dispatch mutex.
  void NotifyDevice(const CountedPtr<Window>* window, uint32_t event);
  void SetAddress(const MailboxAddress* address);

  Mutex& DispatchMutex() { return dispatch_mutex_; }
  Mutex& PageMutex() { return page_mutex_; }
  MailboxAddress Address() const { return address_; }
  uint32_t NextSerial() const { return next_serial_; }

 private:
  struct PortEntry {
    RefPtr<GraphicsPort> port;
    SurfaceHandle surface;
  };

  SonarLayoutSettings settings_;
  PortEntry ports_[2];  // only the first is used
  int16_t port_count_ = 0;
  uint8_t active_ = 0;
  // Stays {0, 0}: the server that would set it never starts.
  MailboxAddress address_{0, 0};
  uint8_t layout_notice_ = 0;
  uint8_t images_notice_ = 0;
  uint8_t store_notice_ = 0;
  Mutex dispatch_mutex_;
  Mutex page_mutex_;
  uint32_t next_serial_ = 0;  // only grows
};

// The active layout's notice entry (GroupManager passes 10, 6, 11 once).
void SonarLayoutNotify(uint32_t notice, uint32_t a, uint32_t b);
// `SonarLayout::Write` on the active layout (clear 1: from scratch).
void SonarLayoutWrite(uint8_t clear);
void SonarLayoutRewrite(uint8_t clear);
// The built-in icon images into image list 0.
void RegisterBitmaps(uint32_t unused);

// The client handle of component 24; no mail is sent through it.
class SonarLayoutProxy : public ComponentProxy {
 public:
  SonarLayoutProxy() : ComponentProxy(kComponentSonarLayout) {}
};

// The server loop of component 24 that would take the start-up notices
// itself; nothing starts it (GroupManager forwards them), and it serves no
// mail. `instance` 0 is the active object, 1 the other.
void SonarLayoutTask(uint32_t instance);
