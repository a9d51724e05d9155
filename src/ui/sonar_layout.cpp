/*
 * Collects the three start-up notices and then writes the default layout, numbers the pages,
 * shares one drawing port and keeps the settings record in step with the store. Notify gathers the
 * notices in any order and calls Write when the set is complete. Window events run through
 * DispatchEvent under the dispatch mutex, which Notify also holds while it writes the layout.
 */
#include "ui/sonar_layout.h"

#include "foundation/settings_stream.h"
#include "graphics/builtin_images.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "nmea/data/sonar_layout_record.h"
#include "services/data_storage.h"
#include "ui/group_manager_proxy.h"
#include "ui/shared_image_server.h"
#include "ui/window.h"

SonarLayout& SonarLayout::Active() {
  // Never deleted, so references to it stay valid until the program ends.
  static SonarLayout* layout = new SonarLayout(1);
  return *layout;
}

SonarLayout& SonarLayout::Inactive() {
  static SonarLayout* layout = new SonarLayout(0);
  return *layout;
}

// ---- settings record ----

void SonarLayout::LoadSettings(SonarLayoutSettings* record) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kSonarLayoutItem, 0, &stream) == 0) {
    // Decoded into a local first, so a short record leaves no half-read values in *record.
    SonarLayoutSettings stored;
    stream >> stored;
    if (!stream.Failed()) {
      *record = stored;
      return;
    }
  }
  *record = SonarLayoutSettings();
  SettingsStream defaults;
  defaults << *record;
  DataStorage::WriteField(&kSonarLayoutItem, 0, &defaults);
}

void SonarLayout::SaveSettings(const SonarLayoutSettings* record) {
  SettingsStream stream;
  stream << *record;
  DataStorage::WriteField(&kSonarLayoutItem, 0, &stream);
  StoreSettings(record);
}

void SonarLayout::StoreSettings(const SonarLayoutSettings* record) {
  MutexGuard guard(dispatch_mutex_);
  settings_ = *record;
  DataStorage::MarkItemChanged(&kSonarLayoutItem, 0);
}

// ---- start-up ----

void SonarLayout::Notify(uint32_t notice, uint32_t a, uint32_t b) {
  if (!active_) return;
  MutexGuard guard(dispatch_mutex_);
  switch (notice) {
    case kNoticeStore:
      store_notice_ = 1;
      break;
    case kNoticeImages:
      images_notice_ = 1;
      RegisterBitmaps(0);
      break;
    case kNoticeLayout:
      layout_notice_ = 1;
      break;
    default:
      return;
  }
  // Only the layout flag is cleared. After 10, 6, 11 the write happens at 11; a repeated 6 or 10
  // then does nothing, while another 11 alone writes again.
  if (layout_notice_ && images_notice_ && store_notice_) {
    layout_notice_ = 0;
    // Write reaches StoreSettings, which locks dispatch_mutex_ again on this same thread, so the
    // mutex must allow nested locking by its owner.
    Write(0);
    GroupManagerProxy().ReloadLayout();
  }
}

void SonarLayoutNotify(uint32_t notice, uint32_t a, uint32_t b) { SonarLayout::Active().Notify(notice, a, b); }
void SonarLayoutWrite(uint8_t clear) { SonarLayout::Active().Write(clear); }
void SonarLayoutRewrite(uint8_t clear) { SonarLayout::Active().Write(clear); }
void RegisterBitmaps(uint32_t) { RegisterBuiltinImages(); }

void SonarLayoutTask(uint32_t instance) {
  SonarLayout& layout = instance == 0 ? SonarLayout::Active() : SonarLayout::Inactive();
  Mailbox mailbox;
  const MailboxAddress own = mailbox.Address();
  layout.SetAddress(&own);
  ComponentRegistry::Locate(23, own);
  if (layout.IsActive()) {
    for (uint32_t component : {kComponentDataStorage, kComponentGraphics, kComponentGroupManager}) {
      ComponentRegistry::Locate(component, own);
    }
  }
  ComponentRegistry::Subscribe(kComponentSonarLayout, ComponentRegistry::kServerPriority, own, {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    while (mailbox.Take(&mail) == 0 && mail) {
      if (mail->component_id == kComponentServer && mail->message_id == kProviderChanged) {
        const auto& notice = static_cast<const ProviderNotice&>(*mail);
        // The provider's component number doubles as the notice number.
        layout.Notify(notice.component_id_of_provider, 0, 0);
      }
      mail = nullptr;
    }
  }
}

uint32_t SonarLayout::RegisterPage(const RefPtr<Window>& page, CountedPtr<Window>* handle, WindowId* id) {
  if (!page || !page->available) return kNoPage;
  // The handle is made before a serial is drawn, so a failed registration uses up no id.
  if (SharedImageServer::MakeCountedHandle(&page, handle) != 0) return kNotRegistered;
  WindowId given;
  {
    // Keeps two tasks from drawing the same serial.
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
    // port_count_ is still 0 here, so the next call tries the allocation again.
    if (!ports_[0].port) return nullptr;
    port_count_ = 1;
    if (surface) ports_[0].port->Attach(surface);
    return ports_[0].port;
  }
  GraphicsPort& port = *ports_[0].port;
  // A null surface keeps the present binding, and the same surface is not attached twice.
  if (surface && port.GetSurface().get() != surface->get()) port.Attach(surface);
  return ports_[0].port;
}

void SonarLayout::DispatchEvent(const CountedPtr<Window>* window, uint32_t event, int32_t a, uint32_t b) {
  // This extra reference keeps the window alive until its handler returns, even if the handler
  // drops the last other one.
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
