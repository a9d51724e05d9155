// EventGenerator's Demo Mode: the flag's mail, the set-up, and the page
// cycle of the tick.

#include "graphics/display_api.h"
#include "servers/alarms.h"
#include "servers/audio_proxy.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"
#include "ui/reset_options.h"

namespace {

constexpr AudioSettings kNormalSound{1, 1, 0, 1024};
constexpr AudioSettings kDemoSound{1, 1, 0, 128};
constexpr float kDemoRangeFeet = 60.0f;
constexpr uint32_t kSensitivityLevel = 2;

// The pages the cycle shows, {mode, window}.
constexpr uint32_t kDemoPages[][2] = {{2, 0}, {2, 5}};
constexpr uint32_t kDemoPageCount = 2;

// The result of the call is not looked at: preset starts at 0, which is what callers get if Sonar
// leaves it unwritten.
uint16_t ActivePreset() {
  uint32_t preset = 0;
  Sonar::Instance().GetActivePreset(&preset);
  return static_cast<uint16_t>(preset);
}

}  // namespace

// The old flag is tested before the new one is stored, so the restore runs only on a change from
// on to off. A nonzero flag is merely stored here, without running EnterDemoMode.
void EventGenerator::SetOperationFlag(uint8_t flag) {
  DataStorage::MarkItemChanged(&kDemoModeFlagItem, 0);
  if (OperationFlag() && flag == 0) {
    AudioProxy().SetSettings(kNormalSound);
    Sonar& sonar = Sonar::Instance();
    const uint16_t preset = ActivePreset();
    uint8_t on = 0, simulate_position = 0;
    int32_t chart = 0;
    // Read first because SetSimulatorSettings takes all three values at once: the simulator goes
    // off while its chart and position settings are passed back as they were.
    sonar.GetSimulatorSettings(&on, &chart, &simulate_position);
    sonar.SetSimulatorSettings(0, chart, simulate_position);
    SonarChartSettings defaults;
    GetDefaultChartSettings(preset, &defaults);
    sonar.SetChartSettings(preset, defaults);
    uint8_t limited = 0;
    sonar.AdjustSensitivity(&kSensitivityLevel, 0, 0, &limited);
    GroupManagerProxy().Redraw();
  }
  // Taken only for the store, after the calls into the audio, sonar and user interface servers, so
  // none of them runs inside this KernelLock.
  KernelLockGuard lock;
  operation_flag_ = flag;
}

void EventGenerator::EnterDemoMode() {
  Alarms::ClearKind(kAlarmDevice);
  GroupManagerProxy().CloseAllPopups();
  MailboxAddress own;
  {
    KernelLockGuard lock;
    own = own_mailbox_;
  }
  ResetOptions(own);
  if (ScreenPort()) SetBacklight(1);
  AudioProxy().SetSettings(kDemoSound);
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = ActivePreset();
  uint8_t on = 0, simulate_position = 0;
  int32_t chart = 0;
  sonar.GetSimulatorSettings(&on, &chart, &simulate_position);
  sonar.SetSimulatorSettings(1, chart, 1);
  SonarChartSettings settings;
  sonar.GetChartSettings(preset, &settings);
  settings.autoRange = 0;
  settings.lower = ExpandChartRange(0.0f, kDemoRangeFeet);
  sonar.SetChartSettings(preset, settings);
}

// The tick holds the mutex, and EnterDemoMode calls into other servers. The hold count is read
// before the first Unlock, since it falls with each one, and the same number of Locks follows: 2
// holds mean two Unlocks, the set-up, two Locks.
void EventGenerator::EnterDemoModeReleased() {
  const uint16_t holds = mutex_.HoldsOfRunningTask();
  for (uint16_t i = 0; i < holds; ++i) mutex_.Unlock();
  EnterDemoMode();
  for (uint16_t i = 0; i < holds; ++i) mutex_.Lock();
}

void DemoCycle::Step(EventGenerator& owner) {
  if (countdown_ == 0) {
    if (!owner.OperationFlag()) {
      countdown_ = kOffTicks;
    } else {
      countdown_ = kOnTicks;
      if (KeyActivityFlag) {
        KeyActivityFlag = 0;
        // From -4 the next steps count -3, -2, -1, 0, 1, 2, so the page changes on the sixth step
        // after this one, 120 s later if no other key is pressed.
        counter_ = kAfterKeyPress;
        reapply_ = 1;
      } else {
        // "Reaches 2" is 2 or more: the cycle starts at 2, so its first
        // step already changes the page.
        if (++counter_ >= kPagesEvery) {
          counter_ = 0;
          NextPage();
        }
        Alarms::RaiseWithText(kAlarmDemoMode, String());
        if (reapply_) {
          reapply_ = 0;
          owner.EnterDemoModeReleased();
        }
      }
    }
  }
  // Also runs on the tick that reloads the countdown, so a reload of 4000 puts exactly 4000 ticks
  // between two steps.
  --countdown_;
}

void DemoCycle::NextPage() {
  const bool every_page = GetProductType() == 0;
  // Ends because the table has an entry whose window is not 5. From index 0, type 0 moves to index
  // 1; another type passes over it and wraps back to index 0.
  do {
    page_index_ = (page_index_ + 1) % kDemoPageCount;
  } while (!every_page && kDemoPages[page_index_][1] == 5);
  GroupManagerProxy().ShowPage(kDemoPages[page_index_][0], kDemoPages[page_index_][1]);
}
