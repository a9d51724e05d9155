// EventGenerator's start-up: the readiness handshake with the servers it
// needs, the stored state (item 86) and the Demo Mode flag (item 85), and
// applying the settings.

#include "foundation/settings_stream.h"
#include "graphics/display_api.h"
#include "kernel/kernel_lock.h"
#include "servers/audio.h"
#include "servers/audio_proxy.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/service_port.h"

namespace {

// Both sides are packed into one word, 16 bits each: 480 | 480 << 16 is 0x01E001E0.
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int32_t kScreenSurfaceKind = 4;  // the window's frame buffer
constexpr int32_t kScreenImageList = 0;
// The settings pair of the device manager and the internal sensors: no
// setting of this unit gives them other values.
constexpr int16_t kDeviceSettings[2] = {0, 0};

// Writes before marking, so that whoever reacts to the mark finds the new value.
void Store(uint32_t item, SettingsStream* stream) {
  DataStorage::WriteField(&item, 0, stream);
  DataStorage::MarkItemChanged(&item, 0);
}

}  // namespace

// A missing or unreadable item counts as off, and false is written back so that the next load
// finds a readable one. ReadBool runs only after ReadField has succeeded, and Failed is asked only
// after that read.
void LoadOperationFlag(uint8_t* out) {
  SettingsStream stream;
  bool flag = false;
  if (DataStorage::ReadField(&kDemoModeFlagItem, 0, &stream) == 0 && (stream.ReadBool(flag), !stream.Failed())) {
    *out = flag ? 1 : 0;
    return;
  }
  *out = 0;
  SettingsStream written;
  written.WriteBool(false);
  Store(kDemoModeFlagItem, &written);
}

// Reads into a local first, so a record that breaks off midway is not handed to the caller; the
// fallback is a default record, stored at once. The field order, F64 then I32, must match
// SaveStateRecord.
void LoadStateRecord(StateRecord* out) {
  SettingsStream stream;
  StateRecord stored;
  int32_t seconds = 0;
  if (DataStorage::ReadField(&kStateRecordItem, 0, &stream) == 0 &&
      (stream.ReadF64(stored.reserved).ReadI32(seconds), !stream.Failed())) {
    stored.operating_seconds = static_cast<uint32_t>(seconds);
    *out = stored;
    return;
  }
  *out = StateRecord{};
  SaveStateRecord(*out);
}

void SaveStateRecord(const StateRecord& state) {
  SettingsStream stream;
  // The seconds travel as a signed 32-bit value and are cast back on loading, so large counts
  // survive: 3000000000 is stored as -1294967296 and reads back as 3000000000.
  stream.WriteF64(state.reserved).WriteI32(static_cast<int32_t>(state.operating_seconds));
  Store(kStateRecordItem, &stream);
}

// The store is read before the mutex is taken, which is then held only for the copy.
void EventGenerator::LoadState() {
  live_data_.LoadWaterDistanceState();
  StateRecord state;
  LoadStateRecord(&state);
  MutexGuard guard(mutex_);
  state_ = state;
}

void EventGenerator::SaveState() {
  StateRecord state;
  {
    MutexGuard guard(mutex_);
    state = state_;
  }
  SaveStateRecord(state);
}

void EventGenerator::ApplyAudioSettings() {
  AudioSettings settings;
  LoadAudioSettings(&settings);
  AudioProxy().SetSettings(settings);  // keeps the copy here as well
  SoundOptions options;
  LoadSoundOptions(&options);
  SaveSoundOptions(&options);
}

// The sonar part waits until the mutex is released. Holds nest, so a caller already holding the
// mutex would keep it through that call; OnServerReady unlocks before calling this.
void EventGenerator::ReloadSettings() {
  {
    MutexGuard guard(mutex_);
    live_data_.LoadSettings();
    ApplyAudioSettings();
  }
  LiveData::ReapplySonarSettings();
}

void EventGenerator::PlayStartupTone() {
  RefPtr<ToneSequence> tone = MakeToneSequence();
  if (!tone || !tone->AddEnvelope(20, 1024, 20, 1024, 100)) return;
  int32_t handle = kNoPlayHandle;
  Audio::Instance().PlayToneSequence(tone, kPlayCutting, &handle);
}

RefPtr<GraphicsPort> EventGenerator::ScreenPort() {
  MutexGuard guard(mutex_);
  return screen_port_;
}

// The steps run under the mutex but for those that call into other servers
// (the settings and the sonar set-up), and the service port, which opens a
// device.
void EventGenerator::OnServerReady(uint32_t component) {
  mutex_.Lock();
  switch (component) {
    case kComponentAudio:
      audio_ready_ = 1;
      break;
    case kComponentDataStorage:
      mutex_.Unlock();
      LoadState();
      ReloadSettings();
      mutex_.Lock();
      // Set only once everything is loaded and the mutex is held again, so the checks below cannot
      // pass on settings that are still being read.
      store_ready_ = 1;
      // Keeps the devices from being started twice if the store reports ready again.
      if (!devices_started_) {
        devices_started_ = 1;
        device_manager_.Init(own_mailbox_, kDeviceSettings);
        internal_sensors_.SetSettings(own_mailbox_, kDeviceSettings);
      }
      break;
    case kComponentGraphics: {
      // Set even when no surface can be made; screen_port_ then keeps its old value, and
      // EnterDemoMode tests ScreenPort() before it touches the backlight.
      graphics_ready_ = 1;
      SurfaceHandle surface;
      const uint32_t size = kScreenSize;
      const int32_t kind = kScreenSurfaceKind;
      RefPtr<GraphicsPort> port = MakeRef<GraphicsPort>();
      if (port && CreateSurface(&size, 1, &kind, &surface) == 0) {
        port->Attach(&surface);
        port->SetImageList(kScreenImageList);
        screen_port_ = port;
      }
      break;
    }
    case kComponentSonar:
      sonar_ready_ = 1;
      break;
    case kComponentEventGenerator:
      self_ready_ = 1;
      break;
    default:
      break;
  }
  // The servers may report in any order. Each step waits for its flags and then clears one of
  // them, so reports from other servers do not repeat it; store_ready_ stays set because all three
  // steps depend on it.
  if (audio_ready_ && store_ready_) {
    audio_ready_ = 0;
    PlayStartupTone();
  }
  if (self_ready_ && store_ready_) {
    self_ready_ = 0;
    live_data_.LoadSettings();
  }
  const bool sonar_set_up = sonar_ready_ && store_ready_ && graphics_ready_;
  if (sonar_set_up) sonar_ready_ = 0;
  // Copied while the mutex is still held, for use after the unlock.
  const MailboxAddress own = own_mailbox_;
  mutex_.Unlock();
  if (sonar_set_up) {
    LiveData::ReapplySonarSettings();
    live_data_.SubscribeSonar(own);
    uint8_t flag = 0;
    LoadOperationFlag(&flag);
    {
      KernelLockGuard lock;
      operation_flag_ = flag;
    }
    // Runs after the flag is stored and with the mutex released, since the set-up calls into other
    // servers.
    if (flag) EnterDemoMode();
  }
  OpenServicePort(ServicePort::kBaud, ServicePort::kPort);
}
