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
