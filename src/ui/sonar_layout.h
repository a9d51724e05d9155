#pragma once
// `SonarLayout`: the object behind the page factory. This part holds the
// factory's state (the shared port, the factory's address, the dispatch and
// page mutexes, the serial numbers of window ids) and registers the pages it
// makes; the layout tables and the start-up of GroupManager come later.
//
// Lock order, everywhere: the dispatch mutex, then the page mutex.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/graphics_port.h"
#include "graphics/surface_handle.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "ui/window_id.h"

class Window;

class SonarLayout {
 public:
  // Results of `RegisterPage` (and of the page factory).
  static constexpr uint32_t kPageMade = 0;
  static constexpr uint32_t kNoPage = 4;
  static constexpr uint32_t kNotRegistered = 5;

  // The one layout the system uses.
  static SonarLayout& Active();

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

  PortEntry ports_[2];  // only the first is used
  int16_t port_count_ = 0;
  // Stays {0, 0}: the server that would set it never starts.
  MailboxAddress address_{0, 0};
  Mutex dispatch_mutex_;
  Mutex page_mutex_;
  uint32_t next_serial_ = 0;  // only grows
};
