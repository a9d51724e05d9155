#include "ui/sonar_layout.h"

#include "kernel/kernel_lock.h"
#include "ui/shared_image_server.h"
#include "ui/window.h"

SonarLayout& SonarLayout::Active() {
  static SonarLayout* layout = new SonarLayout();
  return *layout;
}

uint32_t SonarLayout::RegisterPage(const RefPtr<Window>& page, CountedPtr<Window>* handle, WindowId* id) {
  if (!page || !page->available) return kNoPage;
  if (SharedImageServer::MakeCountedHandle(&page, handle) != 0) return kNotRegistered;
  WindowId given;
  {
    KernelLockGuard lock;
    given = WindowId{address_.slot, address_.generation, next_serial_++};
  }
  page->window_id = given;
  if (id) *id = given;
  return kPageMade;
}

RefPtr<GraphicsPort> SonarLayout::GetPort(const SurfaceHandle* surface) {
  if (port_count_ == 0) {
    ports_[0].port = MakeRef<GraphicsPort>();
    if (!ports_[0].port) return nullptr;
    port_count_ = 1;
    if (surface) ports_[0].port->Attach(surface);
    return ports_[0].port;
  }
  GraphicsPort& port = *ports_[0].port;
  if (surface && port.GetSurface().get() != surface->get()) port.Attach(surface);
  return ports_[0].port;
}

void SonarLayout::DispatchEvent(const CountedPtr<Window>* window, uint32_t event, int32_t a, uint32_t b) {
  RefPtr<Window> held(window ? window->get() : nullptr);
  if (!held) return;
  MutexGuard guard(dispatch_mutex_);
  held->HandleEvent(event, a, b);
}

void SonarLayout::NotifyDevice(const CountedPtr<Window>* window, uint32_t event) {
  RefPtr<Window> held(window ? window->get() : nullptr);
  if (held) held->NotifyDeviceDatabase(event);
}

void SonarLayout::SetAddress(const MailboxAddress* address) {
  MutexGuard guard(dispatch_mutex_);
  address_ = *address;
}
